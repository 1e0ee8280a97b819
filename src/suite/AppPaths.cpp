#include "AppPaths.h"

#include "TestReset.h"
#include "suite/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
QString g_storage;
QString g_install;
QString g_shareRoot;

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
    QDir().mkpath(g_storage);
    return g_storage;
}

void setStorageFolder(const QString& folder)
{
    TestReset::exchange(g_storage, folder);
}

bool prepareStorageFolder()
{
    const QString folder = storageFolder();
    if (!QFileInfo(folder).isDir())
        return false;
    // Made and removed at once; its name never meets one of the app's files.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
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
