#pragma once

// The engine's file layer with a switch: while a RefusingFileWrites lives, every database the
// process opens goes through it, and while refusing() is on, each write to a database's own
// files (the file, its write-ahead log, its journal) fails as a write the storage refused
// (passing files such as a statement's journal are still written). That is the state the files
// reach when their storage turns read-only under a running app, for any user and file system.
// Connections must be opened after it is made and closed before it goes.
class RefusingFileWrites {
public:
    RefusingFileWrites();
    ~RefusingFileWrites();
    RefusingFileWrites(const RefusingFileWrites&) = delete;
    RefusingFileWrites& operator=(const RefusingFileWrites&) = delete;

    void setRefusing(bool refusing);
    bool refusing() const;
    // Writes refused so far.
    int refused() const;
};
