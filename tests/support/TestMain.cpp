// Shared main of the test executables: one QCoreApplication (or QApplication for screen
// tests), the identities registered, and around every case a storage folder of its own and
// the process put back as it was (ProcessReset), so that the cases of one executable run in
// any order in one process as well as one per process under ctest.
#include "Identities.h"
#include "ProcessReset.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#ifdef JRV_TEST_GUI
#include "view/ViewIdentities.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

class CaseIsolation : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        reset();
        // The folder goes once nothing holds a file in it.
        _storage.reset();
    }

private:
    void reset()
    {
#ifdef JRV_TEST_GUI
        // Windows and alerts a case left open, before what they point at goes.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows.append(w);
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
        // An app that ran its exit sequence asked the application to quit; until the main loop
        // runs once more, every local event loop (QSignalSpy::wait, QTest's) ends at once.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        if (!_storage)
            _storage = std::make_unique<QTemporaryDir>();
        ProcessReset::resetCore(_storage->path());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QTemporaryDir> _storage;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Run directly (a debugger, an editor) as under ctest: off screen, at the dpi the
    // pictures assume. Either can still be set from outside.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    TestApplication app(argc, argv);
    if (!QTemporaryDir().isValid()) {
        fprintf(stderr, "cannot create a temporary storage folder\n");
        return 2;
    }
    QDir().mkpath(QStringLiteral(JRV_TEST_OUTPUT_DIR));
    registerIdentities();
#ifdef JRV_TEST_GUI
    registerViewIdentities();
#endif
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseIsolation);
    return RUN_ALL_TESTS();
}
