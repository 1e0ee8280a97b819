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
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteQuestionOrderIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"

namespace {
// Rows of the classes that list their constants with all(); `registry` names a shared registry.
template <typename T>
IdentityClassRow allRow(const QString& className, int count, const QString& registry = QString())
{
    IdentityClassRow row;
    row.className = className;
    row.constantCount = count;
    row.constants = [] { return asNamedIdentities(T::all()); };
    if (registry == QLatin1String("CommandIdentity"))
        row.lookup = [](const QString& name) -> const NamedIdentity* { return CommandIdentity::lookup(name); };
    row.registryGroup = registry.isEmpty() ? className : registry;
    return row;
}
}

QList<IdentityClassRow> identityClassRows()
{
    return {
        allRow<CommandIdentity>("CommandIdentity", 4, "CommandIdentity"),
        allRow<JRVSuiteCommandIdentity>("JRVSuiteCommandIdentity", 35, "CommandIdentity"),
        allRow<StandardAnimationIdentity>("StandardAnimationIdentity", 14),
        allRow<DirectionIdentity>("DirectionIdentity", 9),
        allRow<TideIdentity>("TideIdentity", 3),
        identityRow<AppErrorIdentity>("AppErrorIdentity", 23),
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
    };
}
