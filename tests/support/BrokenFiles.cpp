/*
 * Damages files byte by byte and locks paths against change, so that tests can meet storage that
 * fails. The free functions each open the path, act once and report failure through their return
 * value. Unwritable spans a scope instead: it locks on construction, probes whether the lock
 * really works, and unlocks on destruction.
 */
#include "BrokenFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <unistd.h>

namespace BrokenFiles {
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

bool damagePage(const QString& path, int page, int pageSize)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(page) * pageSize))
        return false;
    // Pages count from 0, so page 2 of 2048 bytes starts at byte 4096. A page cut short by the end
    // of the file is refused before anything is written.
    QByteArray bytes = f.read(pageSize);
    if (bytes.size() != pageSize)
        return false;
    for (char& b : bytes)
        b = char(~b);
    // The read moved the position past the page, so seek back to overwrite the same bytes.
    return f.seek(qint64(page) * pageSize) && f.write(bytes) == pageSize;
}

bool truncateTo(const QString& path, qint64 size)
{
    return QFile::resize(path, size);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

namespace {
bool runChattr(const QString& flag, const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("chattr"), {flag, path});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Proves the refusal: the permission bits alone do not stop root.
bool refusesChanges(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        QTemporaryFile probe(QDir(path).filePath(QStringLiteral("probe-XXXXXX")));
        return !probe.open();
    }
    QFile f(path);
    return !f.open(QIODevice::ReadWrite);
}
}  // namespace

Unwritable::Unwritable(QString path) : _path(std::move(path))
{
    if (geteuid() == 0)
        _immutable = runChattr(QStringLiteral("+i"), _path);
    else
        QFile::setPermissions(_path, QFileInfo(_path).isDir() ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    _holds = refusesChanges(_path);
}

Unwritable::~Unwritable()
{
    // Undo by the same means that locked it, since permission bits do not lift the immutable flag.
    if (_immutable)
        runChattr(QStringLiteral("-i"), _path);
    else
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner
                                         | (QFileInfo(_path).isDir() ? QFile::ExeOwner : QFile::Permissions()));
}
}  // namespace BrokenFiles
