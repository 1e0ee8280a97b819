/*
 * Takes and gives up an exclusive hold on one guard file, with one capture() and release() pair
 * for Windows and another for the other platforms. The handle or descriptor kept in the object is
 * the whole state of the hold: owned() reads it, capture() sets it as its last step, and release()
 * resets it so that capture() can run again. A failed capture() keeps nothing open and leaves in
 * _heldElsewhere whether another holder was the reason.
 */
#include "TvxApplicationMutex.h"

#include "AccessGuard.h"
#include "Log.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {
// Its address alone matters: it() passes it to the constructor, and the unnamed namespace keeps
// other source files from naming it.
const struct PrivateLock {
} privateLock;
}

TvxApplicationMutex::TvxApplicationMutex(const void* lock)
{
    requireSingletonLock(lock, &privateLock, "TvxApplicationMutex");
}

TvxApplicationMutex& TvxApplicationMutex::it()
{
    return SingleInstance<TvxApplicationMutex>::get([] { return new TvxApplicationMutex(&privateLock); });
}

QString TvxApplicationMutex::filePath()
{
    if (_filePath.isEmpty())
        _filePath = QDir(AppPaths::storageFolder()).filePath(QStringLiteral("mtx/") + MUTEX_FILENAME);
    return _filePath;
}

bool TvxApplicationMutex::owned() const
{
#ifdef Q_OS_WIN
    return _handle != nullptr;
#else
    // 0 is a valid descriptor, so -1 stands for "not held" and the test includes 0.
    return _fd >= 0;
#endif
}

#ifdef Q_OS_WIN
bool TvxApplicationMutex::capture()
{
    if (owned())
        return true;
    _heldElsewhere = false;
    const QString path = filePath();
    AppPaths::makePrivateFolders(QFileInfo(path).absolutePath());
    // Share mode 0: no other process can open the file while this handle lives.
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), GENERIC_WRITE, 0, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Read before the log call, which may itself change the last error. A sharing violation is
        // the error that an exclusive handle elsewhere causes.
        _heldElsewhere = GetLastError() == ERROR_SHARING_VIOLATION;
        Log::it().warning(QStringLiteral("TvxApplicationMutex:capture"),
                          _heldElsewhere ? QStringLiteral("The guard is held elsewhere.")
                                         : QStringLiteral("Cannot open the guard file."));
        return false;
    }
    // OPEN_ALWAYS keeps old content; the file pointer is still at 0 here, so this cuts the file to
    // no length.
    SetEndOfFile(h);
    _handle = h;
    return true;
}

void TvxApplicationMutex::release()
{
    if (!owned())
        return;
    CloseHandle(static_cast<HANDLE>(_handle));
    _handle = nullptr;
}
#else
bool TvxApplicationMutex::capture()
{
    // Needed for more than speed: a second open() of the file would get a lock of its own, and
    // flock() would refuse it because of the first, even within one process.
    if (owned())
        return true;
    _heldElsewhere = false;
    const QString path = filePath();
    AppPaths::makePrivateFolders(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    // Opened without truncation: emptying a file that another instance holds would be
    // a write to its guard; the file is emptied only once the lock is ours.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::it().warning(QStringLiteral("TvxApplicationMutex:capture"),
                          QStringLiteral("Cannot open the guard file: ")
                              + QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // LOCK_NB makes a taken lock fail at once; without it the start would wait until the other
    // instance ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Copied first, since the calls below may overwrite errno.
        const int error = errno;
        _heldElsewhere = error == EWOULDBLOCK;
        Log::it().warning(QStringLiteral("TvxApplicationMutex:capture"),
                          _heldElsewhere ? QStringLiteral("The guard is held elsewhere.")
                                         : QStringLiteral("Cannot lock the guard file: ")
                                               + QString::fromLocal8Bit(std::strerror(error)));
        ::close(fd);
        return false;
    }
    if (::ftruncate(fd, 0) != 0) {
        // The lock is what guards; a file that cannot be emptied still guards.
        Log::it().warning(QStringLiteral("TvxApplicationMutex:capture"),
                          QStringLiteral("Cannot empty the guard file: ")
                              + QString::fromLocal8Bit(std::strerror(errno)));
    }
    _fd = fd;
    return true;
}

void TvxApplicationMutex::release()
{
    if (!owned())
        return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}
#endif
