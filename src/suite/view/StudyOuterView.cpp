/*
 * Hosts two pages in an inner navigator and stands between them and the shell. The constructor
 * picks the first page from the engine's state; questions from the shell then go to the page on
 * top, or to SuiteView while there is none. Pointer events go to the base class and also to the
 * page's text field, with _dragging pairing each press with one release. Recognised gestures end
 * in onSwipe(). The page is looked up afresh on each call, since it can change in between.
 */
#include "StudyOuterView.h"

#include "Log.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "controller/ViewClass.h"
#include "suite/controller/JRVSuite.h"
#include "view/SwipeTypeIdentity.h"
#include "view/TvxTextField.h"
#include "view/UILayout.h"
#include "view/ViewNavigator.h"

#include <QtMath>

StudyOuterView::StudyOuterView(IInputSink* data, const Page& first, const Page& second, const QString& className,
                               QWidget* parent)
    : SuiteView(data, parent), _first(first), _second(second), _inner(new ViewNavigator(this))
{
    _inner->setObjectName(QStringLiteral("innerNavigator"));
    // Around the card the screen shows what lies behind it.
    setAutoFillBackground(false);

    // If the sink is not a JRVSuite, or the engine has no current state, state is null: no page is
    // pushed, the navigator stays empty and the error names the state as "none".
    auto* controller = dynamic_cast<JRVSuite*>(data);
    const StateIdentity* state = controller ? controller->stateMachine().currentState() : nullptr;
    if (state && state == _first.state)
        _inner->pushView(ViewClass::of(_first.key), data);
    else if (state && state == _second.state)
        _inner->pushView(ViewClass::of(_second.key), data);
    else
        Log::it().error(className,
                        QStringLiteral("Unhandled state: ") + (state ? state->name() : QStringLiteral("none")));
}

// One factor for both sides keeps the proportions. A screen of 2000 by 1000 has an area of
// 2000000, so the factor is 0.75 and the card 1500 by 750, placed at (250, 125). At 1000 by 800
// the card is the whole screen.
QRectF StudyOuterView::cardArea(const QSizeF& screen)
{
    const double p = screen.width() * screen.height();
    QSizeF card = screen;
    if (p > MAX_PRODUCT)
        card = screen * (MAX_PRODUCT / p);
    return QRectF(QPointF((screen.width() - card.width()) / 2, (screen.height() - card.height()) / 2), card);
}

void StudyOuterView::onHasRotated()
{
    // The inner cover is the part of the card below the top of the covered strip. On a 2000 by
    // 1000 screen the card ends at 875; with a cover of 200 the strip starts at 800, which leaves
    // 75 for the navigator.
    const QRectF card = cardArea(QSizeF(size()));
    // The raised buttons reach over the card only where it comes down to them.
    _inner->setBottomCover(qCeil(card.bottom() - (height() - bottomCover())));
    UILayout::setExactGeometry(_inner, card);
}

SuiteView* StudyOuterView::activePage() const
{
    return _inner->activeScreen();
}

const ViewClass* StudyOuterView::nextView() const
{
    const ViewClass* first = ViewClass::of(_first.key);
    return _inner->activeViewClass() == first ? ViewClass::of(_second.key) : first;
}

bool StudyOuterView::processingButton() const
{
    SuiteView* page = activePage();
    return page ? page->processingButton() : SuiteView::processingButton();
}

// The screen's own flag is written as well, because processingButton() falls back on it when no
// page shows.
void StudyOuterView::setProcessingButton(bool value)
{
    if (SuiteView* page = activePage())
        page->setProcessingButton(value);
    SuiteView::setProcessingButton(value);
}

// The page's answer replaces the base class's and is not combined with it; the same holds for the
// questions that follow.
bool StudyOuterView::isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button)
{
    SuiteView* page = activePage();
    return page ? page->isOKToProcess(state, button) : SuiteView::isOKToProcess(state, button);
}

bool StudyOuterView::isButtonVisible(const JRVSuiteButtonIdentity* button) const
{
    SuiteView* page = activePage();
    return page ? page->isButtonVisible(button) : SuiteView::isButtonVisible(button);
}

bool StudyOuterView::isButtonEnabled(const JRVSuiteButtonIdentity* button) const
{
    SuiteView* page = activePage();
    return page ? page->isButtonEnabled(button) : SuiteView::isButtonEnabled(button);
}

bool StudyOuterView::includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const
{
    SuiteView* page = activePage();
    return page ? page->includeHiddenButtonInLayout(button) : SuiteView::includeHiddenButtonInLayout(button);
}

QString StudyOuterView::getViewTitle() const
{
    SuiteView* page = activePage();
    return page ? page->getViewTitle() : SuiteView::getViewTitle();
}

QString StudyOuterView::getLabelText(const QString& labelId) const
{
    SuiteView* page = activePage();
    return page ? page->getLabelText(labelId) : SuiteView::getLabelText(labelId);
}

// Diagonals count by their sideways part. A tap or a straight up or down swipe is neither leftward
// nor rightward.
bool StudyOuterView::isLeftward(const SwipeTypeIdentity* g)
{
    return g == SwipeTypeIdentity::LEFT || g == SwipeTypeIdentity::UP_LEFT || g == SwipeTypeIdentity::DOWN_LEFT;
}

bool StudyOuterView::isRightward(const SwipeTypeIdentity* g)
{
    return g == SwipeTypeIdentity::RIGHT || g == SwipeTypeIdentity::UP_RIGHT || g == SwipeTypeIdentity::DOWN_RIGHT;
}

// Drags use the page's scrollTextField(), while a tap in onSwipe() uses tvxTextField(). Either may
// be null, and then the field's part is skipped.
TvxTextField* StudyOuterView::pageField() const
{
    SuiteView* page = activePage();
    return page ? page->scrollTextField() : nullptr;
}

void StudyOuterView::pointerDown(const QPointF& p)
{
    SuiteView::pointerDown(p);
    // A second press during a drag reaches the base class but not the field, which would otherwise
    // get two presses for one release.
    if (_dragging)
        return;
    // Set even when the page has no field, so isDragging() tells of the touch and not of the
    // scrolling. The field gets global positions because its own coordinates differ from this
    // screen's.
    _dragging = true;
    if (TvxTextField* field = pageField())
        field->mouseDownHandler(mapToGlobal(p));
}

void StudyOuterView::pointerMove(const QPointF& p)
{
    SuiteView::pointerMove(p);
    // Moves without a press, such as a hovering mouse, do not scroll the text.
    if (!_dragging)
        return;
    if (TvxTextField* field = pageField())
        field->mouseMoveHandler(mapToGlobal(p));
}

void StudyOuterView::pointerUp(const QPointF& p)
{
    // The field learns of the release before a tap asks it what lies under it.
    endDrag(p);
    SuiteView::pointerUp(p);
}

void StudyOuterView::pointerLeave(const QPointF& p)
{
    // A release that arrives after the leave finds _dragging false and is not sent to the field
    // again.
    endDrag(p);
    SuiteView::pointerLeave(p);
}

void StudyOuterView::endDrag(const QPointF& p)
{
    if (!_dragging)
        return;
    // Cleared before the field is told, so a call that comes back here during the release ends at
    // the check above.
    _dragging = false;
    if (TvxTextField* field = pageField())
        field->mouseUpHandler(mapToGlobal(p));
}

void StudyOuterView::onSwipe(const SwipeTypeIdentity* gesture)
{
    SuiteView* page = activePage();
    // While the page is not the active screen every gesture is dropped, taps included.
    if (!page || !page->isActiveScreen())
        return;
    // A tap ends here even when the page has no text field, so buttonForSwipe() is never asked
    // about one.
    if (gesture == SwipeTypeIdentity::TAP) {
        if (TvxTextField* field = page->tvxTextField())
            field->tapHandler();
        return;
    }
    // The event carries the page's toolbar state, since this screen announces none of its own.
    if (const JRVSuiteButtonIdentity* button = buttonForSwipe(gesture, page))
        dispatchToolbarEvent(JRVSuiteToolbarEvent(page->toolbarState(), JRVSuiteToolbarEvent::PRESS_BUTTON, button));
}
