#pragma once
#include "controller/IEngineView.h"
#include "view/ViewAspect.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class CommandIdentity;
class IInputSink;
class INavigator;
class IScreenData;
class JRVSuiteButtonIdentity;
class JRVSuiteToolbarEvent;
class JRVSuiteToolbarStateIdentity;
class SwipeClock;
class SwipeRecognizer;
class SwipeTypeIdentity;
class TvxTextField;
class ViewClass;

// Base of every screen and of the pages of an outer study screen. Its data is the
// controller. The navigator tells it when it is added, activated, being removed and
// deactivated; each hook runs at most once, in that order, and after
// deactivation the screen reacts to nothing. It answers the shell's toolbar questions,
// announces its toolbar state once it has appeared, feeds its touches to a swipe
// recognizer and lays itself out by aspect at every resize.
//
// Every hook runs behind an error boundary: an exception is logged and shown, and the
// app goes on.
class SuiteView : public QWidget, public IEngineView {
    Q_OBJECT
public:
    explicit SuiteView(IInputSink* data, QWidget* parent = nullptr);
    ~SuiteView() override;

    IInputSink* data() const { return _data; }
    // The data as the controller's screen side (toolbar events, background colour), or none.
    IScreenData* screenData() const;
    // The descriptor the screen was created from (set by the navigator).
    const ViewClass* viewClass() const { return _viewClass; }
    void setViewClass(const ViewClass* viewClass) { _viewClass = viewClass; }

    const QString& title() const { return _title; }
    void setTitle(const QString& title) { _title = title; }

    // --- what the shell and the engine ask ---------------------------------------
    virtual bool processingButton() const { return _processingButton; }
    virtual void setProcessingButton(bool value) { _processingButton = value; }
    virtual bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button);
    virtual bool isButtonVisible(const JRVSuiteButtonIdentity* button) const;
    virtual bool isButtonEnabled(const JRVSuiteButtonIdentity* button) const;
    virtual bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const;
    virtual INavigator* navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button);
    const ViewClass* nextView() const override { return nullptr; }
    virtual TvxTextField* tvxTextField() const { return nullptr; }
    // The one colour of a screen that shows nothing else, which a screen change draws in place
    // of a picture of it; invalid for every other screen.
    virtual QColor plainColor() const { return {}; }
    // The field a drag scrolls: the tapped field unless a page shows another one.
    virtual TvxTextField* scrollTextField() const { return tvxTextField(); }
    virtual bool supportSwipes() const { return false; }
    virtual QString getViewTitle() const { return _title; }
    // The id of the toolbar label that shows the screen's title (the app's label vocabulary
    // names it too); getLabelText answers it with getViewTitle().
    static inline const QString TITLE_LABEL = QStringLiteral("topLabel");
    virtual QString getLabelText(const QString& labelId) const;
    virtual const JRVSuiteToolbarStateIdentity* toolbarState() const { return nullptr; }
    // The state the screen will announce once it has appeared: its own, or for a screen that
    // shows pages, that of the page on top of its inner navigator.
    const JRVSuiteToolbarStateIdentity* arrivingToolbarState() const;

    // --- notifications from the navigator ----------------------------------------
    void notifyAdded();
    void notifyActivated();
    void notifyRemoving();
    void notifyDeactivated();
    bool hasAppeared() const { return _gotHasAppeared; }
    // Activated and not yet being removed.
    bool isActiveScreen() const { return _gotHasAppeared && !_gotWillDisappear; }
    bool isListening() const { return !_gotHasDisappeared; }
    // Runs an update-complete notice that is still waiting for its turn now, so that a picture
    // of the screen taken next shows what the notice does.
    void completePendingUpdate();

    // --- touches, from the pointer router (screen coordinates) ---------------------
    // Screens that pass the pointer on (outer study screens) extend these.
    virtual void pointerDown(const QPointF& p);
    virtual void pointerMove(const QPointF& p);
    virtual void pointerUp(const QPointF& p);
    virtual void pointerLeave(const QPointF& p);
    bool touchInProgress() const { return _lastKnownTouchPoint.has_value(); }

    // How far the shell's raised toolbar buttons reach up over the screen's bottom edge. A
    // screen that keeps clear of them lays its content out above; a change lays it out again.
    int bottomCover() const { return _bottomCover; }
    void setBottomCover(int pixels);

    // The clock of every recognizer made afterwards; tests drive their own. Not owned.
    // Gives the clock it replaced.
    static const SwipeClock* setSwipeClock(const SwipeClock* clock);

    // The gestures that call showDebugInfo().
    static const QList<const SwipeTypeIdentity*>& debugGesture();
    int debugGesturePosition() const { return _debugGesturePosition; }

protected:
    virtual void layoutComponents() {}
    virtual void onWillAppear() {}
    virtual void onHasAppeared();
    virtual void onWillDisappear() {}
    virtual void onHasDisappeared() {}
    virtual void onHasRotated() {}
    virtual void onSwipe(const SwipeTypeIdentity* gesture) { Q_UNUSED(gesture); }
    virtual void onUpdateComplete();
    virtual void showDebugInfo() {}

    // Sends the event to the controller, which hands it to the shell at once.
    void dispatchToolbarEvent(const JRVSuiteToolbarEvent& event);
    // The class name and the hook, for log lines: "BlankView:onWillAppear".
    QString location(const char* hook) const;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The screens whose content must stay in sight keep it clear of the raised buttons: their
    // aspects are laid out in the room above the cover. Launch and summary pictures, which
    // run to the edges, do not.
    void setKeepsClearOfToolbars(bool on) { _keepsClear = on; }
    // The size the content is laid out in: the whole screen, less the cover for a screen that
    // keeps clear of it.
    QSize contentRoom() const;

    QList<ViewAspect> _aspectsLayout;

private:
    void scheduleUpdateComplete();
    void runUpdateComplete();
    // The screen's own layout and its aspects, at a resize or a new cover.
    void relayout();
    void applyAspects();
    void endTouch(const QPointF& p);
    void setPointerListening(bool on);

    IInputSink* _data;
    const ViewClass* _viewClass = nullptr;
    QString _title;
    std::unique_ptr<SwipeRecognizer> _swipeRecognizer;
    int _debugGesturePosition = 0;
    std::optional<QPointF> _lastKnownTouchPoint;
    bool _gotWillAppear = false;
    bool _gotHasAppeared = false;
    bool _gotWillDisappear = false;
    bool _gotHasDisappeared = false;
    bool _processingButton = false;
    bool _updatePending = false;
    bool _pointerListening = false;
    bool _keepsClear = false;
    int _bottomCover = 0;
};
