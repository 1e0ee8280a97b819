#include "AppPaths.h"

#include "Log.h"
#include "TestReset.h"
#include "suite/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString g_storage;
QString g_install;
QString g_shareRoot;

const QString PREPARE_LOCATION = QStringLiteral("AppPaths:prepareStorageFolder");

#ifndef Q_OS_WIN
AppPaths::StorageState stateOf(int error)
{
    return error == ENOSPC || error == EDQUOT ? AppPaths::StorageState::Full : AppPaths::StorageState::Unusable;
}

// 0 when the folder stands afterwards, else the system's error number of what failed.
int makeFolders(const QByteArray& path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = makeFolders(path.left(slash)))
            return error;
    }
    if (::mkdir(path.constData(), 0700) == 0)
        return 0;
    const int error = errno;
    return error == EEXIST && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : error;
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath()));
}
#endif

// Another account that can read the files could decrypt the person's progress with the key
// every installation shares: the folder and what the app keeps in it are the owner's alone.
void keepPrivate(const QString& folder)
{
    const QDir dir(folder);
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList paths{folder};
    for (const QFileInfo& entry : dir.entryInfoList(all)) {
        paths << entry.filePath();
        if (entry.fileName() == QLatin1String("mtx") && entry.isDir() && !entry.isSymLink())
            for (const QFileInfo& inner : QDir(entry.filePath()).entryInfoList(all))
                paths << inner.filePath();
    }
    for (const QString& path : paths) {
        if (!AppPaths::makePrivate(path))
            Log::it().warning(PREPARE_LOCATION, QStringLiteral("Cannot take other accounts' access away from ")
                                                    + QDir::toNativeSeparators(path));
    }
}

// The reason of a failure goes to the log line.
AppPaths::StorageState probeWrite(const QString& folder, QString* reason)
{
    // Made and removed at once; its name never meets one of the app's files.
    const QString pattern = QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX"));
#ifdef Q_OS_WIN
    QTemporaryFile probe(pattern);
    const bool written = probe.open() && probe.write("x", 1) == 1 && probe.flush();
    *reason = probe.errorString();
    return written ? AppPaths::StorageState::Ready : AppPaths::StorageState::Unusable;
#else
    QByteArray name = QFile::encodeName(pattern);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    bool written = false;
    int error = errno;
    if (fd >= 0) {
        written = ::write(fd, "x", 1) == 1;
        error = errno;
        ::close(fd);
        ::unlink(name.constData());
    }
    if (written)
        return AppPaths::StorageState::Ready;
    *reason = QString::fromLocal8Bit(std::strerror(error));
    return stateOf(error);
#endif
}

QString shareRoot()
{
    if (!g_shareRoot.isEmpty())
        return g_shareRoot;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share"));
}
}  // namespace

namespace AppPaths {

QString storageFolder()
{
    if (g_storage.isEmpty()) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const auto [appType, sku] = Config::builtInDefaults();
        const QString leaf = appType + QLatin1Char('-') + sku;
        g_storage = QDir(base).filePath(QStringLiteral("jrvsuite/") + leaf);
    }
    makePrivateFolders(g_storage);
    return g_storage;
}

void setStorageFolder(const QString& folder)
{
    TestReset::exchange(g_storage, folder);
}

StorageState prepareStorageFolder()
{
    const QString folder = storageFolder();
#ifdef Q_OS_WIN
    if (!QFileInfo(folder).isDir())
        return StorageState::Unusable;
#else
    // Made again to learn why it cannot be: a full file system has no room for a new folder.
    if (const int error = makeFolders(nativePath(folder))) {
        Log::it().error(PREPARE_LOCATION, QDir::toNativeSeparators(folder) + QStringLiteral(": ")
                                              + QString::fromLocal8Bit(std::strerror(error)));
        return stateOf(error);
    }
#endif
    keepPrivate(folder);
    QString reason;
    const StorageState state = probeWrite(folder, &reason);
    if (state != StorageState::Ready)
        Log::it().error(PREPARE_LOCATION, QStringLiteral("A file cannot be written in ")
                                              + QDir::toNativeSeparators(folder) + QStringLiteral(": ") + reason);
    return state;
}

bool makePrivateFolders(const QString& folder)
{
#ifdef Q_OS_WIN
    return QDir().mkpath(folder);
#else
    return makeFolders(nativePath(folder)) == 0;
#endif
}

bool makePrivate(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // A link is left alone: what it points to is not the app's to change.
    if (::lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode) || (st.st_mode & 077) == 0)
        return true;
    if (::chmod(native.constData(), st.st_mode & 0700) != 0)
        return false;
    Log::it().normal(PREPARE_LOCATION,
                     QStringLiteral("Took other accounts' access away from ") + QDir::toNativeSeparators(path));
    return true;
#endif
}

QString installFolder()
{
    if (!g_install.isEmpty())
        return g_install;
    return installFolderFor(Config::builtInDefaults().first);
}

void setInstallFolder(const QString& folder)
{
    TestReset::exchange(g_install, folder);
}

QString installFolderFor(const QString& appType)
{
    return QDir(shareRoot()).filePath(appType);
}

void setShareRoot(const QString& root)
{
    TestReset::exchange(g_shareRoot, root);
}

}  // namespace AppPaths
