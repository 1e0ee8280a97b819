#pragma once
#include <QString>

// Where the app keeps its private data (config.xml, user.db, the guard) and where it
// finds the files it was installed with (content.db). Tests point both at folders of their own.
// The app type and edition are Config's built-in defaults (Config::setBuiltInDefaults).
namespace AppPaths {
// One folder per app type and edition under the platform's per-user data folder.
QString storageFolder();
void setStorageFolder(const QString& folder);

enum class StorageState {
    Ready,
    // A file where the folder or one above it should be, a folder that refuses writes.
    Unusable,
    // The file system that holds the folder has no space (or quota) left.
    Full,
};
// Makes the storage folder when it is missing, takes every other account's access away from
// it and from what the app keeps in it, and proves that a byte can be written in it.
StorageState prepareStorageFolder();
// Makes the folder and every missing folder above it, each one its owner's alone (0700);
// true when the folder stands afterwards.
bool makePrivateFolders(const QString& folder);
// Takes group and other access away from the file or folder (never through a link); false when
// it had some and they could not be taken.
bool makePrivate(const QString& path);

// <prefix>/share/<appType>, beside the bin/ folder of the executable, in the build tree and installed.
QString installFolder();
void setInstallFolder(const QString& folder);
QString installFolderFor(const QString& appType);
void setShareRoot(const QString& shareRoot);
}
