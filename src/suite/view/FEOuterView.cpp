#include "FEOuterView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "view/ViewNavigator.h"

using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using S = JRVSuiteStateIdentity;
using V = JRVSuiteViewIdentity;

FEOuterView::FEOuterView(IInputSink* data, QWidget* parent)
    : StudyOuterView(data, {S::FE_QUESTION, V::FE_QUESTION}, {S::FE_ANSWER, V::FE_ANSWER}, QStringLiteral("FEOuterView"), parent)
{
}

INavigator* FEOuterView::navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button)
{
    // With immediate answers an answer shows its answer card inside the screen.
    const bool choice = button == B::CHOICE_A || button == B::CHOICE_B || button == B::CHOICE_C || button == B::CHOICE_D;
    if (!choice || command != C::NEXT)
        return nullptr;
    return AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER) == QLatin1String("true")
               ? innerNavigator()
               : nullptr;
}
