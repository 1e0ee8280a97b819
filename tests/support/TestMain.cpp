// Shared main of the test executables: one QCoreApplication (or QApplication for screen
// tests), the identities registered, and a storage folder of its own for every process.
#include "Identities.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef JRV_TEST_GUI
#include "view/ViewIdentities.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    QTemporaryDir storage;
    if (!storage.isValid()) {
        fprintf(stderr, "cannot create a temporary storage folder\n");
        return 2;
    }
    AppPaths::setStorageFolder(storage.path());
    AppPaths::setShareRoot(QStringLiteral(JRV_TEST_SHARE_DIR));
    QDir().mkpath(QStringLiteral(JRV_TEST_OUTPUT_DIR));
    registerIdentities();
#ifdef JRV_TEST_GUI
    registerViewIdentities();
#endif
    return RUN_ALL_TESTS();
}
