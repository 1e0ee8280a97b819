/*
 * Ties the question and answer pages to their states and decides what a flip or a swipe does on
 * them. A swipe is translated into a toolbar button according to the page it was made on.
 */
#include "FCOuterView.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/view/FCAnswerView.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "view/SwipeTypeIdentity.h"
#include "view/ViewNavigator.h"

FCOuterView::FCOuterView(IInputSink* data, QWidget* parent)
    : StudyOuterView(data, {S::FC_QUESTION, V::FC_QUESTION}, {S::FC_ANSWER, V::FC_ANSWER},
                     QStringLiteral("FCOuterView"), parent)
{
}

INavigator* FCOuterView::navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button)
{
    // A flip turns the card over inside the screen.
    if (button == B::FLIP && (command == C::NEXT || command == C::PREV))
        return innerNavigator();
    return nullptr;
}

const JRVSuiteButtonIdentity* FCOuterView::buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const
{
    // The answer page reads the upward diagonals as marks, up-left for the red X and up-right for
    // the check mark, while sideways and downward diagonals flip. Any other page, a null one
    // included, falls through to the question's rules below.
    if (qobject_cast<FCAnswerView*>(page)) {
        if (gesture == Gesture::LEFT || gesture == Gesture::DOWN_LEFT || gesture == Gesture::RIGHT
            || gesture == Gesture::DOWN_RIGHT)
            return B::FLIP;
        if (gesture == Gesture::UP_LEFT)
            return B::RED_X;
        if (gesture == Gesture::UP_RIGHT)
            return B::CHECKMARK;
        return nullptr;
    }
    if (isLeftward(gesture))
        return B::FLIP;
    if (isRightward(gesture))
        return B::PREVIOUS;
    return nullptr;
}
