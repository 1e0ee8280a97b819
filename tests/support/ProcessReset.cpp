/*
 * Returns process-wide state to a known start between test cases. captureStart() keeps the
 * built-in configuration defaults in a file-local pair, and resetCore() clears the hooks, drops
 * the single instances and then applies those defaults and the paths again. captureStart() must
 * run before the first resetCore(), otherwise Config is given two empty strings.
 */
#include "ProcessReset.h"

#include "Log.h"
#include "Resource.h"
#include "SingleInstanceReset.h"
#include "controller/Animation.h"
#include "controller/ViewClass.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/NetworkInterfaces.h"
#include "suite/model/AppModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/RandomSource.h"
#include "suite/model/content/AcronymSet.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/model/user/UserDB.h"
#include "suite/security/TvxApplicationMutex.h"

#include "ControllerHarness.h"

namespace {
QPair<QString, QString> g_builtIn;
}

namespace ProcessReset {

void captureStart()
{
    g_builtIn = Config::builtInDefaults();
}

void resetCore(const QString& storage)
{
    // What a case may have left running or designated.
    Animation::setMainApp(nullptr);
    Animation::setNavigator(nullptr);
    Animation::setInnerNavigator(nullptr);
    // The hooks go before any instance is dropped, so a callback that captured an ended case's
    // locals is not called by the drops below.
    JRVSuite::bindDriverFactory({});
    for (const ViewIdentity* key : ViewClass::keys())
        ViewClass::bind(key, {});
    FlowScreen::clearRules();
    RandomSource::set({});
    UserDB::setInstallStepHook({});
    UserDB::setClock({});
    UserDB::setPageLimit(0);
    NetworkInterfaces::setProvider({});

    // The models before the databases they read, the databases before the paths.
    SingleInstanceReset<RNModel>::drop();
    SingleInstanceReset<FCModel>::drop();
    SingleInstanceReset<MCModel>::drop();
    SingleInstanceReset<FEModel>::drop();
    SingleInstanceReset<AppModel>::drop();
    SingleInstanceReset<QuestionTypeSet>::drop();
    SingleInstanceReset<AcronymSet>::drop();
    SingleInstanceReset<ContentDB>::drop();
    SingleInstanceReset<UserDB>::drop();
    if (SingleInstance<TvxApplicationMutex>::exists())
        TvxApplicationMutex::it().release();
    SingleInstanceReset<TvxApplicationMutex>::drop();
    SingleInstanceReset<Config>::drop();
    SingleInstanceReset<Resource>::drop();
    // Log follows the other instances, so they can still write a line to it while they are being
    // destroyed.
    SingleInstanceReset<Log>::drop();

    // This replaces whatever a case set through ModelFixture::startApp().
    Config::setBuiltInDefaults(g_builtIn.first, g_builtIn.second);
    // The install folder is left empty, so a case that needs content sets its own, as
    // StudyFixture::openWith() does.
    AppPaths::setInstallFolder(QString());
    AppPaths::setShareRoot(QStringLiteral(JRV_TEST_SHARE_DIR));
    AppPaths::setStorageFolder(storage);
}

}  // namespace ProcessReset
