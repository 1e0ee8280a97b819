/*
 * Carries a screen through its life, its layout and its touches. The notify methods move it
 * forward through four one-way flags, which the layout and touch code consult, so a late resize or
 * timer does nothing after deactivation. A resize lays the screen out at once and leaves one
 * update notice for the next turn of the event loop. Pointer events reach the recognizer as deltas
 * between points, and the end of a touch yields the gesture for onSwipe. Subclass hooks are called
 * through the error boundary, so one that throws does not stop the steps after it.
 */
#include "SuiteView.h"

#include "Resource.h"
#include "TestReset.h"
#include "controller/IInputSink.h"
#include "controller/IScreenData.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "view/ErrorBoundary.h"
#include "view/PointerRouter.h"
#include "view/SwipeRecognizer.h"
#include "view/SwipeTypeIdentity.h"
#include "view/ViewNavigator.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {
// Shared by all screens; while it is null, a recognizer uses a monotonic clock of its own.
const SwipeClock* g_swipeClock = nullptr;
}

SuiteView::SuiteView(IInputSink* data, QWidget* parent) : QWidget(parent), _data(data)
{
    setAutoFillBackground(false);
}

SuiteView::~SuiteView()
{
    // Does nothing when removal or deactivation has already stopped the listening.
    setPointerListening(false);
}

const SwipeClock* SuiteView::setSwipeClock(const SwipeClock* clock)
{
    return TestReset::exchange(g_swipeClock, clock);
}

const QList<const SwipeTypeIdentity*>& SuiteView::debugGesture()
{
    static const QList<const SwipeTypeIdentity*> sequence{SwipeTypeIdentity::UP, SwipeTypeIdentity::UP,
                                                          SwipeTypeIdentity::DOWN, SwipeTypeIdentity::DOWN,
                                                          SwipeTypeIdentity::TAP};
    return sequence;
}

QString SuiteView::location(const char* hook) const
{
    QString name = QString::fromLatin1(metaObject()->className());
    // Cuts any namespace: "A::BlankView" becomes "BlankView". Without a colon lastIndexOf gives
    // -1, so mid(0) keeps the whole name.
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    return name + QLatin1Char(':') + QLatin1String(hook);
}

// --- queries ---------------------------------------------------------------------------

bool SuiteView::isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity*)
{
    // Identities are compared by address. A screen without a toolbar state accepts nothing, since
    // null never passes.
    return state != nullptr && state == toolbarState();
}

bool SuiteView::isButtonVisible(const JRVSuiteButtonIdentity*) const
{
    return true;
}

bool SuiteView::isButtonEnabled(const JRVSuiteButtonIdentity*) const
{
    // All buttons are disabled together while one is being processed.
    return !processingButton();
}

bool SuiteView::includeHiddenButtonInLayout(const JRVSuiteButtonIdentity*) const
{
    return false;
}

INavigator* SuiteView::navigatorToUse(const CommandIdentity*, const JRVSuiteButtonIdentity*)
{
    return nullptr;
}

QString SuiteView::getLabelText(const QString& labelId) const
{
    if (labelId == TITLE_LABEL)
        return getViewTitle();
    return Resource::it().getString(QStringLiteral("toolbar.") + labelId);
}

// --- lifecycle -------------------------------------------------------------------------

void SuiteView::notifyAdded()
{
    if (_gotHasDisappeared || _gotWillAppear)
        return;
    // Set before the hook runs, so a nested call from inside the hook returns at the check above.
    _gotWillAppear = true;
    ErrorBoundary::run(location("onWillAppear"), [this] { onWillAppear(); });
    scheduleUpdateComplete();
}

void SuiteView::notifyActivated()
{
    if (_gotHasDisappeared || _gotHasAppeared)
        return;
    _gotHasAppeared = true;
    ErrorBoundary::run(location("onHasAppeared"), [this] { onHasAppeared(); });
    if (_gotHasDisappeared)
        return;  // the announcement may have led to a change away from this screen
    // Stays false if supportSwipes throws, so the screen then takes no touches.
    bool swipes = false;
    ErrorBoundary::run(location("supportSwipes"), [this, &swipes] { swipes = supportSwipes(); });
    // The hook may already have started the removal, which switches listening off; switching it on
    // here would undo that.
    if (swipes && !_gotWillDisappear)
        setPointerListening(true);
    // Pages of inner navigators appear once their outer screen has.
    for (ViewNavigator* inner : findChildren<ViewNavigator*>())
        if (inner->hostScreen() == this)
            inner->hostActivated();
}

void SuiteView::notifyRemoving()
{
    if (_gotHasDisappeared || _gotWillDisappear)
        return;
    _gotWillDisappear = true;
    ErrorBoundary::run(location("onWillDisappear"), [this] { onWillDisappear(); });
    setPointerListening(false);
    // Abandons a touch in progress: with no last point, a release that still arrives gives no
    // swipe.
    _lastKnownTouchPoint.reset();
    for (ViewNavigator* inner : findChildren<ViewNavigator*>())
        if (inner->hostScreen() == this)
            inner->hostRemoving();
}

void SuiteView::notifyDeactivated()
{
    if (_gotHasDisappeared)
        return;
    _gotHasDisappeared = true;
    ErrorBoundary::run(location("onHasDisappeared"), [this] { onHasDisappeared(); });
    // Covers a screen that is deactivated without notifyRemoving; otherwise it is already off.
    setPointerListening(false);
    for (ViewNavigator* inner : findChildren<ViewNavigator*>())
        if (inner->hostScreen() == this)
            inner->hostDeactivated();
}

void SuiteView::onHasAppeared()
{
    // A screen without a state of its own announces nothing here.
    if (const JRVSuiteToolbarStateIdentity* state = toolbarState())
        dispatchToolbarEvent(JRVSuiteToolbarEvent(state));
}

const JRVSuiteToolbarStateIdentity* SuiteView::arrivingToolbarState() const
{
    if (const JRVSuiteToolbarStateIdentity* state = toolbarState())
        return state;
    // Asks the active page in turn, so the search goes down through nested navigators until a
    // state is found or no page is left.
    for (ViewNavigator* inner : findChildren<ViewNavigator*>())
        if (inner->hostScreen() == this)
            if (SuiteView* page = inner->activeScreen())
                return page->arrivingToolbarState();
    return nullptr;
}

IScreenData* SuiteView::screenData() const
{
    return dynamic_cast<IScreenData*>(_data);
}

void SuiteView::dispatchToolbarEvent(const JRVSuiteToolbarEvent& event)
{
    if (IScreenData* target = screenData())
        target->dispatchToolbarEvent(event);
}

// --- layout ----------------------------------------------------------------------------

void SuiteView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void SuiteView::setBottomCover(int pixels)
{
    pixels = std::max(0, pixels);
    // An unchanged cover costs no layout. Negative values count as 0.
    if (pixels == _bottomCover)
        return;
    _bottomCover = pixels;
    // Without a size there is nothing to lay out yet; the first resize will use the stored cover.
    if (!size().isEmpty())
        relayout();
}

QSize SuiteView::contentRoom() const
{
    // With a height of 600 and a cover of 80, a screen that keeps clear gets 520. A cover taller
    // than the screen gives 0, never a negative height.
    return _keepsClear ? QSize(width(), std::max(0, height() - _bottomCover)) : size();
}

void SuiteView::relayout()
{
    if (_gotHasDisappeared)
        return;
    // The hook comes first, so it can change the aspects before they are applied. Both share one
    // boundary: if the hook throws, the aspects are not applied this time.
    ErrorBoundary::run(location("onHasRotated"), [this] {
        onHasRotated();
        applyAspects();
    });
    scheduleUpdateComplete();
}

void SuiteView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    scheduleUpdateComplete();
}

void SuiteView::applyAspects()
{
    // While the list is empty, layoutComponents runs again at every relayout, so an override that
    // adds no aspects must stand repeated calls.
    if (_aspectsLayout.isEmpty()) {
        layoutComponents();
        // A screen that built its aspects just now shows them at once.
        if (_aspectsLayout.isEmpty())
            return;
    }
    const QSize room = contentRoom();
    ViewAspect::apply(_aspectsLayout, room.width(), room.height());
}

void SuiteView::scheduleUpdateComplete()
{
    // Comes after the children have rebuilt on the same resize: Qt resizes them at once,
    // the update notice waits for the next turn. Several resizes give one notice.
    if (_updatePending || _gotHasDisappeared)
        return;
    _updatePending = true;
    QPointer<SuiteView> self(this);
    QTimer::singleShot(0, this, [self] {
        // completePendingUpdate may have run the notice before the timer fires; the cleared flag
        // then keeps it from running twice.
        if (self && self->_updatePending)
            self->runUpdateComplete();
    });
}

void SuiteView::completePendingUpdate()
{
    if (_updatePending)
        runUpdateComplete();
}

void SuiteView::runUpdateComplete()
{
    // Cleared before the hook, so a layout change made inside it can schedule a further notice.
    _updatePending = false;
    if (_gotHasDisappeared)
        return;
    ErrorBoundary::run(location("onUpdateComplete"), [this] { onUpdateComplete(); });
}

void SuiteView::onUpdateComplete()
{
    if (_aspectsLayout.isEmpty())
        layoutComponents();
}

// --- touches ---------------------------------------------------------------------------

void SuiteView::setPointerListening(bool on)
{
    // Keeps the add and remove calls to the router paired, however often the notifications ask for
    // the same state.
    if (on == _pointerListening)
        return;
    _pointerListening = on;
    if (on)
        PointerRouter::it().add(this);
    else
        PointerRouter::it().remove(this);
}

void SuiteView::pointerDown(const QPointF& p)
{
    if (!_pointerListening)
        return;
    // Made at the first touch and kept for later ones, so a clock set after that does not reach
    // this screen.
    if (!_swipeRecognizer)
        _swipeRecognizer = std::make_unique<SwipeRecognizer>(g_swipeClock);
    _lastKnownTouchPoint = p;
    _swipeRecognizer->touchDown(p, this);
}

void SuiteView::pointerMove(const QPointF& p)
{
    // A move counts only after a press, which also guarantees that the recognizer exists.
    if (!_pointerListening || !_lastKnownTouchPoint)
        return;
    // The recognizer takes steps, not positions: from (10,10) to (14,9) it gets (4,-1).
    const QPointF delta = p - *_lastKnownTouchPoint;
    _lastKnownTouchPoint = p;
    _swipeRecognizer->touchMove(delta);
}

void SuiteView::pointerUp(const QPointF& p)
{
    endTouch(p);
}

void SuiteView::pointerLeave(const QPointF& p)
{
    endTouch(p);
}

void SuiteView::endTouch(const QPointF& p)
{
    // The first release or leave ends the touch; a second one finds no last point and is ignored.
    if (!_pointerListening || !_lastKnownTouchPoint)
        return;
    const QPointF delta = p - *_lastKnownTouchPoint;
    _lastKnownTouchPoint = p;
    const SwipeTypeIdentity* gesture = _swipeRecognizer->touchUp(delta);
    // Reset before the hooks run, so touchInProgress() is already false inside onSwipe.
    _lastKnownTouchPoint.reset();

    const QList<const SwipeTypeIdentity*>& sequence = debugGesture();
    bool showDebug = false;
    if (_debugGesturePosition >= 0 && _debugGesturePosition < sequence.size()) {
        if (gesture == sequence[_debugGesturePosition]) {
            // The position is the number of gestures matched so far. After UP, UP, DOWN, DOWN it
            // is 4; a TAP makes it 5, the length of the sequence, so it returns to 0 and the debug
            // information is shown.
            if (++_debugGesturePosition == sequence.size()) {
                _debugGesturePosition = 0;
                showDebug = true;
            }
        } else {
            // The gesture that breaks the sequence is not counted as a new first one: after UP,
            // UP, a third UP leaves the position at 0.
            _debugGesturePosition = 0;
        }
    }
    // The swipe may end in a change that drops this screen: it is deleted later, never here.
    if (showDebug)
        ErrorBoundary::run(location("showDebugInfo"), [this] { showDebugInfo(); });
    // Called for every finished touch, also for the one that completed the debug sequence.
    ErrorBoundary::run(location("onSwipe"), [this, gesture] { onSwipe(gesture); });
}
