/*
 * Hosts the question and answer pages, each paired with its state, and decides which navigator a
 * choice uses and which button a swipe stands for.
 */
#include "FEOuterView.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"
#include "suite/view/FEAnswerView.h"
#include "suite/view/FEQuestionView.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "view/ViewNavigator.h"

FEOuterView::FEOuterView(IInputSink* data, QWidget* parent)
    : StudyOuterView(data, {S::FE_QUESTION, V::FE_QUESTION}, {S::FE_ANSWER, V::FE_ANSWER},
                     QStringLiteral("FEOuterView"), parent)
{
}

// Pointer comparison picks out the four choices. CHOICE_B with NEXT gives the inner navigator when
// the setting is exactly "true"; any other value, command or button gives null.
INavigator* FEOuterView::navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button)
{
    // With immediate answers an answer shows its answer card inside the screen.
    const bool choice = button == B::CHOICE_A || button == B::CHOICE_B || button == B::CHOICE_C
                        || button == B::CHOICE_D;
    if (!choice || command != C::NEXT)
        return nullptr;
    return AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER) == QLatin1String("true")
               ? innerNavigator()
               : nullptr;
}

// The page's type decides. On an answer, left means Next and right means Previous only in a
// review; on a question, only a left swipe over the instructions counts.
const JRVSuiteButtonIdentity* FEOuterView::buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const
{
    if (qobject_cast<FEAnswerView*>(page)) {
        if (isLeftward(gesture))
            return B::NEXT;
        // Whether or not Previous shows: in a review a swipe back always asks for it.
        if (isRightward(gesture) && FEModel::it().isInReview())
            return B::PREVIOUS;
        return nullptr;
    }
    auto* question = qobject_cast<FEQuestionView*>(page);
    // The cast gives null for a null page or another type, so this test must come first.
    return question && question->showsInstructions() && isLeftward(gesture) ? B::NEXT : nullptr;
}
