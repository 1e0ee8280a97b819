#pragma once
#include "view/SuiteView.h"

#include <QPointer>
#include <QRectF>

class StateIdentity;
class SwipeTypeIdentity;
class ViewIdentity;
class ViewNavigator;

// An outer study screen: an inner navigator that shows one of two pages (note pages, card
// faces, question and answer cards). Its first page follows the engine's current state when
// the screen is built; the screen announces no toolbar state of its own and answers the
// shell's toolbar questions from the page it shows.
//
// The inner navigator is the card area, centred and capped on large screens. Taps look up the
// acronym under the finger in the page's text, and a drag anywhere on the screen scrolls it.
class StudyOuterView : public SuiteView {
    Q_OBJECT
public:
    // The largest card area (width times height) that fills the whole screen. Past it both
    // sides shrink by the ratio of the areas, so the card area becomes MAX_PRODUCT² / area.
    static constexpr double MAX_PRODUCT = 1500000;
    // The card area of a screen of that size.
    static QRectF cardArea(const QSizeF& screen);

    struct Page {
        const StateIdentity* state;
        const ViewIdentity* key;
    };

    ViewNavigator* innerNavigator() const { return _inner; }
    // The page on top of the inner navigator, built and in place; none before that.
    SuiteView* activePage() const;

    // The page class that is not showing; the first page's when none shows.
    const ViewClass* nextView() const override;

    bool processingButton() const override;
    // The page's flag and the screen's own.
    void setProcessingButton(bool value) override;
    bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button) override;
    bool isButtonVisible(const JRVSuiteButtonIdentity* button) const override;
    bool isButtonEnabled(const JRVSuiteButtonIdentity* button) const override;
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const override;
    QString getViewTitle() const override;
    QString getLabelText(const QString& labelId) const override;
    bool supportSwipes() const override { return true; }

    static bool isLeftward(const SwipeTypeIdentity* gesture);
    static bool isRightward(const SwipeTypeIdentity* gesture);

    // Drag forwarding: every press, move and release of a touch on the screen also goes to
    // the page's text field; leaving the screen ends the drag as a release.
    void pointerDown(const QPointF& p) override;
    void pointerMove(const QPointF& p) override;
    void pointerUp(const QPointF& p) override;
    void pointerLeave(const QPointF& p) override;
    bool isDragging() const { return _dragging; }

protected:
    // Sizes and centres the card area.
    void onHasRotated() override;
    // A tap looks up an acronym in the page's text; the other gestures press the button of
    // buttonForSwipe.
    // A recognised swipe becomes a press of a toolbar button in the page's toolbar state,
    // handled by the shell like a tap; none: the swipe does nothing.
    void onSwipe(const SwipeTypeIdentity* gesture) override;
    virtual const JRVSuiteButtonIdentity* buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const = 0;

    // first and second: the two pages and the states that start on each.
    StudyOuterView(IInputSink* data, const Page& first, const Page& second, const QString& className,
                   QWidget* parent = nullptr);

private:
    // The page's text field for drags, or none.
    TvxTextField* pageField() const;
    void endDrag(const QPointF& p);

    Page _first;
    Page _second;
    ViewNavigator* _inner;
    bool _dragging = false;
};
