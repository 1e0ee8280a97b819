#pragma once
#include <QString>

// Where the app keeps its private data (config.xml, user.db, the guard) and where it
// finds the files it was installed with (content.db). Tests point both at folders of their own.
// The app type and edition are Config's built-in defaults (Config::setBuiltInDefaults).
namespace AppPaths {
// One folder per app type and edition under the platform's per-user data folder.
QString storageFolder();
void setStorageFolder(const QString& folder);

// <prefix>/share/<appType>, beside the bin/ folder of the executable, in the build tree and installed.
QString installFolder();
void setInstallFolder(const QString& folder);
QString installFolderFor(const QString& appType);
void setShareRoot(const QString& shareRoot);
}
