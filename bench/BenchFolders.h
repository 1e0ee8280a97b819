#pragma once
// The app's storage and install folders of one benchmark run, in fresh temporary folders that
// go with the run.
#include "suite/AppPaths.h"

#include <QTemporaryDir>
#include <cstdio>

struct BenchFolders {
    QTemporaryDir storage;
    QTemporaryDir install;

    // Points the app at both folders; false, with a message, when one could not be made.
    bool use()
    {
        if (!storage.isValid() || !install.isValid()) {
            std::fprintf(stderr, "cannot create temporary folders\n");
            return false;
        }
        AppPaths::setStorageFolder(storage.path());
        AppPaths::setInstallFolder(install.path());
        return true;
    }
};
