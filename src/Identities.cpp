/*
 * Creates the constants of the identity classes by calling each class's registerAll() in one fixed
 * order. Until its class is registered, a constant is a null pointer, so code that reads one
 * earlier, a later class's constructor included, would get null rather than an error.
 */
#include "Identities.h"

#include "AppErrorIdentity.h"
#include "CommandIdentity.h"
#include "controller/DirectionIdentity.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/TideIdentity.h"
#include "suite/FontNameIdentity.h"
#include "suite/FontSizeIdentity.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteLabelIdentity.h"
#include "suite/JRVSuiteQuestionOrderIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarIdentity.h"
#include "suite/JRVSuiteToolbarLabelIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/controller/JRVSuiteProductionIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/user/MetaDataIdentity.h"
#include "suite/view/JRVSuiteViewIdentity.h"

// Each identity class adds its registerAll() call here, below the classes it uses.
void registerIdentities()
{
    static bool done = false;
    if (done)
        return;
    // Set before the calls, so that a nested call made during registration returns at once instead
    // of starting the list again.
    done = true;

    // Engine inputs and commands (one registry), animation keys
    CommandIdentity::registerAll();
    // Must follow CommandIdentity. In a NameRegistry a later constant replaces an earlier one of
    // the same name, so a command named "<auto>" would take the place of AUTO_FORWARD in look-ups,
    // though the AUTO_FORWARD pointer itself would stay as it was.
    JRVSuiteCommandIdentity::registerAll();
    StandardAnimationIdentity::registerAll();
    DirectionIdentity::registerAll();
    TideIdentity::registerAll();

    // Errors and application vocabularies
    AppErrorIdentity::registerAll();
    JRVSuiteDatabaseAppIdentity::registerAll();
    JRVSuiteAppSettingIdentity::registerAll();
    JRVSuiteAnswerChoiceIdentity::registerAll();
    JRVSuiteQuestionStateIdentity::registerAll();
    JRVSuiteQuestionOrderIdentity::registerAll();
    JRVSuiteInstructionsIdentity::registerAll();
    QuestionTypeIdentity::registerAll();
    JRVSuiteApplicationIdentity::registerAll();
    FontSizeIdentity::registerAll();
    FontNameIdentity::registerAll();

    // Progress records
    MetaDataIdentity::registerAll();

    // Toolbar vocabularies
    JRVSuiteToolbarIdentity::registerAll();
    JRVSuiteToolbarStateIdentity::registerAll();
    JRVSuiteButtonIdentity::registerAll();
    JRVSuiteLabelIdentity::registerAll();
    JRVSuiteToolbarLabelIdentity::registerAll();

    // Navigation tables: states (one registry with StateIdentity), productions, screens
    JRVSuiteStateIdentity::registerAll();
    // A new class that takes states or productions as constructor arguments belongs after these
    // lines, since the pointers are copied at the moment of the call.
    JRVSuiteProductionIdentity::registerAll();
    JRVSuiteViewIdentity::registerAll();
}
