#include "RNOuterView.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/RNModel.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "view/ViewNavigator.h"

RNOuterView::RNOuterView(IInputSink* data, QWidget* parent)
    : StudyOuterView(data, {S::RN_ODD_NOTE, V::RN_ODD_NOTE}, {S::RN_EVEN_NOTE, V::RN_EVEN_NOTE},
                     QStringLiteral("RNOuterView"), parent)
{
}

void RNOuterView::onHasRotated()
{
    StudyOuterView::onHasRotated();
    // Nothing shows beside the card, over the whole height: the page turn stays in its column.
    const QRectF card = cardArea(QSizeF(size()));
    _mask = QRect(qRound(card.x()), 0, qRound(card.width()), height());
    setMask(QRegion(*_mask));
}

INavigator* RNOuterView::navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity*)
{
    // The page turns inside the screen up to the last note; past it the change is the
    // screen's own (the summary).
    if (command != C::NEXT && command != C::PREV)
        return nullptr;
    try {
        const RNModel& model = RNModel::it();
        const int index = model.currentQuestionIndex();
        const int count = model.sessionQuestionCount();
        return index >= 0 && index <= count - 2 ? innerNavigator() : nullptr;
    } catch (const std::exception&) {
        return nullptr;  // no reading: nothing to turn inside
    }
}

const JRVSuiteButtonIdentity* RNOuterView::buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const
{
    Q_UNUSED(page);
    if (isLeftward(gesture))
        return B::NEXT;
    if (isRightward(gesture))
        return B::PREVIOUS;
    return nullptr;
}
