#pragma once

// The engine's file layer with a switch: while a RefusingFileWrites lives, every database the
// process opens goes through it, and while refusing() is on, each write to a main database
// file fails as a write the storage refused (journals are still written). That is the state a
// file reaches when it is made read-only under a running app, for any user and file system.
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
