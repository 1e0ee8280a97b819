#include "MCOuterView.h"

#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "view/ViewNavigator.h"

using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using S = JRVSuiteStateIdentity;
using V = JRVSuiteViewIdentity;

MCOuterView::MCOuterView(IInputSink* data, QWidget* parent)
    : StudyOuterView(data, {S::MC_QUESTION, V::MC_QUESTION}, {S::MC_ANSWER, V::MC_ANSWER}, QStringLiteral("MCOuterView"), parent)
{
}

INavigator* MCOuterView::navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button)
{
    // An answer shows its answer card inside the screen.
    if (button == B::CHOICE_A || button == B::CHOICE_B || button == B::CHOICE_C || button == B::CHOICE_D)
        return innerNavigator();
    return nullptr;
}
