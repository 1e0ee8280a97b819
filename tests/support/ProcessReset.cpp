/*
 * Undoes what earlier cases registered, then sets the paths last, so that the undoing cannot
 * overwrite them.
 */
#include "ProcessReset.h"

#include "TestReset.h"
#include "suite/AppPaths.h"

#include "ControllerHarness.h"

namespace ProcessReset {

void resetCore(const QString& storage)
{
    TestReset::runAll();
    FlowScreen::clearRules();
    AppPaths::setShareRoot(QStringLiteral(JRV_TEST_SHARE_DIR));
    AppPaths::setStorageFolder(storage);
}

}  // namespace ProcessReset
