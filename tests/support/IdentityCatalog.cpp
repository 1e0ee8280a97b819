#include "IdentityCatalog.h"

#include "AppErrorIdentity.h"
#include "suite/FontNameIdentity.h"
#include "suite/FontSizeIdentity.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteQuestionOrderIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"

QList<IdentityClassRow> identityClassRows()
{
    return {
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
