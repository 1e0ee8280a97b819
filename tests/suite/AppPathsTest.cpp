// The storage folder and everything the app keeps in it are the owner's alone: another account
// on the same machine could read user.db and decrypt it with the key every installation shares.
#include "suite/AppPaths.h"

#include "Log.h"
#include "LogCapture.h"
#include "model/Transaction.h"
#include "suite/Config.h"
#include "suite/model/user/UserDB.h"
#include "suite/security/TvxApplicationMutex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
int modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// The process's file mode mask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : _previous(::umask(mask)) {}
    ~Umask() { ::umask(_previous); }

private:
    mode_t _previous;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
}  // namespace

// Before, the folder was made 0755 and user.db, its journal and config.xml 0644.
TEST(AppPathsModes, WhatTheAppMakesIsItsOwnersAlone)
{
    const Umask usual(022);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString storage = root.path() + "/data/jrvsuite/jrvnalve-DOV";
    AppPaths::setStorageFolder(storage);
    ASSERT_EQ(AppPaths::prepareStorageFolder(), AppPaths::StorageState::Ready);
    EXPECT_EQ(modeOf(storage), 0700);
    EXPECT_EQ(modeOf(root.path() + "/data/jrvsuite"), 0700) << "a folder made above it";
    EXPECT_EQ(modeOf(root.path() + "/data"), 0700);

    Config::it().value(Config::SKU);
    EXPECT_EQ(modeOf(storage + "/config.xml"), 0600);
    ASSERT_TRUE(TvxApplicationMutex::it().capture());
    EXPECT_EQ(modeOf(storage + "/mtx"), 0700);
    EXPECT_EQ(modeOf(storage + "/mtx/_1deri.mtx"), 0600);

    UserDB::it().install("DOV", "android_RN");
    EXPECT_EQ(modeOf(storage + "/user.db"), 0600);
    {
        // A commit leaves the write-ahead log (kept between transactions); the engine makes it
        // with the mode of its database file, and its index stays in memory.
        Transaction t(UserDB::it());
        ASSERT_TRUE(UserDB::it().commonPlainQuery("INSERT INTO app_setting VALUES ('x', 'y')"));
        t.commit();
    }
    ASSERT_TRUE(QFileInfo::exists(storage + "/user.db-wal"));
    EXPECT_EQ(modeOf(storage + "/user.db-wal"), 0600);
    EXPECT_FALSE(QFileInfo::exists(storage + "/user.db-shm"));
    EXPECT_FALSE(QFileInfo::exists(storage + "/user.db-journal"));

    const QString kept = UserDB::it().setAside();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(modeOf(kept), 0600);
    EXPECT_EQ(modeOf(kept + "-wal"), 0600);

    Log::it().setLogToFile(true);
    Log::it().error("AppPathsModes", "a line");
    Log::it().setLogToFile(false);
    EXPECT_EQ(modeOf(storage + "/logfile.txt"), 0600);
}

// A folder and files made before (or by hand) with wider modes are tightened at the start;
// a link is not followed, so what it points to keeps its mode.
TEST(AppPathsModes, WiderModesAreTightenedAtTheStart)
{
    const Umask usual(022);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString storage = root.path() + "/jrvnalve-DOV";
    ASSERT_TRUE(QDir().mkpath(storage + "/mtx"));
    const QStringList files{"user.db",
                            "user.db-wal",
                            "user.db-journal",
                            "config.xml",
                            "user-20240501-153012.db",
                            "user-20240501-153012.db-wal",
                            "mtx/_1deri.mtx"};
    for (const QString& name : files)
        ASSERT_TRUE(writeFile(storage + "/" + name, "bytes"));
    ASSERT_TRUE(QFile::setPermissions(storage + "/config.xml", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                                   | QFile::WriteGroup | QFile::ReadOther));
    const QString outside = root.path() + "/outside.txt";
    ASSERT_TRUE(writeFile(outside, "not the app's"));
    ASSERT_TRUE(QFile::link(outside, storage + "/a-link"));
    ASSERT_EQ(modeOf(storage), 0755);
    ASSERT_EQ(modeOf(storage + "/user.db"), 0644);

    AppPaths::setStorageFolder(storage);
    LogCapture log;
    ASSERT_EQ(AppPaths::prepareStorageFolder(), AppPaths::StorageState::Ready);
    EXPECT_EQ(modeOf(storage), 0700);
    EXPECT_EQ(modeOf(storage + "/mtx"), 0700);
    for (const QString& name : files)
        EXPECT_EQ(modeOf(storage + "/" + name), 0600) << name.toStdString();
    EXPECT_EQ(modeOf(outside), 0644);
    EXPECT_TRUE(log.contains("Took other accounts' access away from " + storage + "/user.db"));
    EXPECT_TRUE(QFile(storage + "/user.db").open(QIODevice::ReadOnly)) << "the owner keeps its access";
}
