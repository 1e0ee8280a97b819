#include "suite/security/TvxApplicationMutex.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Another holder of the guard file, as a second instance would be: its own open file.
bool otherHolderCanLock(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // LOCK_NB makes a taken lock fail at once instead of blocking the test. If the lock is won,
    // closing the descriptor gives it back.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}
}

TEST(TvxApplicationMutex, CaptureHoldsAnExclusiveLockUntilRelease)
{
    TvxApplicationMutex& guard = TvxApplicationMutex::it();
    const QString path = guard.filePath();
    EXPECT_EQ(path, QDir(AppPaths::storageFolder()).filePath("mtx/_1deri.mtx"));
    EXPECT_FALSE(guard.owned());
    guard.release();  // nothing held: nothing happens

    ASSERT_TRUE(guard.capture());
    EXPECT_TRUE(guard.owned());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(otherHolderCanLock(path));
    EXPECT_TRUE(guard.capture());  // held already: true, still one lock
    EXPECT_FALSE(otherHolderCanLock(path));

    guard.release();
    EXPECT_FALSE(guard.owned());
    EXPECT_TRUE(QFileInfo::exists(path));  // the file stays
    EXPECT_TRUE(otherHolderCanLock(path));
    EXPECT_TRUE(guard.capture());
}

TEST(TvxApplicationMutex, ExistingContentIsEmptiedOnlyOnceTheLockIsTaken)
{
    TvxApplicationMutex& guard = TvxApplicationMutex::it();
    const QString path = guard.filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left over");
    stale.close();
    ASSERT_TRUE(guard.capture());
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(TvxApplicationMutex, HeldByAnotherProcessFailsAndAKilledHolderLeavesNoStaleLock)
{
    TvxApplicationMutex& guard = TvxApplicationMutex::it();
    const QString path = guard.filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other instance: take the lock, say so, then wait to be killed.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT, 0600);
        const char ok = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, 'y');

    EXPECT_FALSE(guard.capture());
    EXPECT_FALSE(guard.owned());
    EXPECT_TRUE(guard.heldElsewhere()) << "another copy runs";

    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(guard.capture());
    EXPECT_TRUE(guard.owned());
}

// A guard that no other copy holds but that cannot be opened was taken for a second copy, so
// the app ended in silence; it is told apart now.
TEST(TvxApplicationMutex, AGuardThatCannotBeOpenedIsNotHeldElsewhere)
{
    TvxApplicationMutex& guard = TvxApplicationMutex::it();
    const QString path = guard.filePath();
    for (const bool mtxIsAFile : {true, false}) {
        SCOPED_TRACE(mtxIsAFile ? "mtx a file" : "the guard file a folder");
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        QFile::remove(QFileInfo(path).absolutePath());
        if (mtxIsAFile) {
            QFile blocker(QFileInfo(path).absolutePath());
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        EXPECT_FALSE(guard.capture());
        EXPECT_FALSE(guard.owned());
        EXPECT_FALSE(guard.heldElsewhere());
    }
}
