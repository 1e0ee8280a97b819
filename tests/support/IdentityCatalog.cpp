/*
 * Lists the identity classes the identity tests walk, one row each, with the number of constants
 * expected and the functions that list or look them up. The templates from the header turn each
 * class into plain functions returning NamedIdentity pointers, so a caller can walk unrelated
 * classes in one loop.
 */
#include "IdentityCatalog.h"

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

// Builds a new list on each call. The counts are written by hand and not taken from T::all(), so a
// constant added to a class needs its number changed here too.
QList<IdentityClassRow> identityClassRows()
{
    // A third argument of true fills lookup from the class's own static lookup(); without it
    // lookup stays empty. JRVSuiteCommandIdentity is looked up through CommandIdentity and carries
    // the registry group "CommandIdentity", the same as the first row, while every other row forms
    // a group under its own class name.
    return {
        // Navigation engine
        identityRow<CommandIdentity>("CommandIdentity", 4, true),
        identityRowInRegistryOf<JRVSuiteCommandIdentity, CommandIdentity>("JRVSuiteCommandIdentity", 35,
                                                                          "CommandIdentity"),
        identityRow<StandardAnimationIdentity>("StandardAnimationIdentity", 14),
        identityRow<DirectionIdentity>("DirectionIdentity", 9),
        identityRow<TideIdentity>("TideIdentity", 3),
        // Errors and application vocabularies
        identityRow<AppErrorIdentity>("AppErrorIdentity", 31),
        identityRow<JRVSuiteApplicationIdentity>("JRVSuiteApplicationIdentity", 5, true),
        identityRow<JRVSuiteDatabaseAppIdentity>("JRVSuiteDatabaseAppIdentity", 4),
        identityRow<JRVSuiteAppSettingIdentity>("JRVSuiteAppSettingIdentity", 17),
        identityRow<JRVSuiteAnswerChoiceIdentity>("JRVSuiteAnswerChoiceIdentity", 4),
        identityRow<JRVSuiteQuestionStateIdentity>("JRVSuiteQuestionStateIdentity", 5, true),
        identityRow<JRVSuiteQuestionOrderIdentity>("JRVSuiteQuestionOrderIdentity", 2),
        identityRow<JRVSuiteInstructionsIdentity>("JRVSuiteInstructionsIdentity", 6),
        identityRow<QuestionTypeIdentity>("QuestionTypeIdentity", 3),
        identityRow<FontSizeIdentity>("FontSizeIdentity", 5, true),
        identityRow<FontNameIdentity>("FontNameIdentity", 3),
        // Toolbars
        identityRow<JRVSuiteToolbarIdentity>("JRVSuiteToolbarIdentity", 20),
        identityRow<JRVSuiteToolbarStateIdentity>("JRVSuiteToolbarStateIdentity", 18),
        identityRow<JRVSuiteButtonIdentity>("JRVSuiteButtonIdentity", 32),
        identityRow<JRVSuiteLabelIdentity>("JRVSuiteLabelIdentity", 9),
        identityRow<JRVSuiteToolbarLabelIdentity>("JRVSuiteToolbarLabelIdentity", 10),
    };
}
