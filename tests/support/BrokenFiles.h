#pragma once
#include <QByteArray>
#include <QString>

// Files and folders broken on purpose, as a person's device may hold them.
namespace BrokenFiles {
// The SHA-256 of the file's bytes; empty when it cannot be read.
QByteArray digest(const QString& path);
// Turns every byte of one page (of the given size) upside down.
bool damagePage(const QString& path, int page, int pageSize = 2048);
bool truncateTo(const QString& path, qint64 size);
// Fills the file (made or replaced) with the bytes.
bool writeBytes(const QString& path, const QByteArray& bytes);

// A file or folder that refuses every change while it lives, also to a process that runs as
// root (where the permission bits are not enough, the file is made immutable).
class Unwritable {
public:
    explicit Unwritable(QString path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    // False when the file could not be made so (then a test has nothing to show).
    bool holds() const { return _holds; }

private:
    QString _path;
    bool _immutable = false;
    bool _holds = false;
};
}  // namespace BrokenFiles
