/*
 * Hosts the question and answer pages, each paired with its state, and maps choices to a navigator
 * and swipes to buttons.
 */
#include "MCOuterView.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/MCModel.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "suite/view/MCAnswerView.h"
#include "suite/view/MCQuestionView.h"
#include "view/ViewNavigator.h"

MCOuterView::MCOuterView(IInputSink* data, QWidget* parent)
    : StudyOuterView(data, {S::MC_QUESTION, V::MC_QUESTION}, {S::MC_ANSWER, V::MC_ANSWER},
                     QStringLiteral("MCOuterView"), parent)
{
}

// Both the command and the button must match: CHOICE_A with NEXT or NEXT_REVIEW gives the inner
// navigator, while B::NEXT with the same command gives null.
INavigator* MCOuterView::navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button)
{
    // An answer shows its answer card inside the screen.
    if (command != C::NEXT && command != C::NEXT_REVIEW)
        return nullptr;
    if (button == B::CHOICE_A || button == B::CHOICE_B || button == B::CHOICE_C || button == B::CHOICE_D)
        return innerNavigator();
    return nullptr;
}

// On an answer, left means Next and right means Previous only in a review. On a question, a left
// swipe means Next only while the instructions show; other pages give null.
const JRVSuiteButtonIdentity* MCOuterView::buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const
{
    if (qobject_cast<MCAnswerView*>(page)) {
        if (isLeftward(gesture))
            return B::NEXT;
        // Whether or not Previous shows: in a review a swipe back always asks for it.
        if (isRightward(gesture) && MCModel::it().isInReview())
            return B::PREVIOUS;
        return nullptr;
    }
    auto* question = qobject_cast<MCQuestionView*>(page);
    return question && question->showsInstructions() && isLeftward(gesture) ? B::NEXT : nullptr;
}
