#pragma once
#include "view/SuiteView.h"

#include <QPointer>

class StateIdentity;
class SwipeTypeIdentity;
class ViewIdentity;
class ViewNavigator;

// An outer study screen: an inner navigator that shows one of two pages (note pages, card
// faces, question and answer cards). Its first page follows the engine's current state when
// the screen is built; the screen announces no toolbar state of its own and answers the
// shell's toolbar questions from the page it shows.
class StudyOuterView : public SuiteView {
    Q_OBJECT
public:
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
    bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button) override;
    bool isButtonVisible(const JRVSuiteButtonIdentity* button) const override;
    bool isButtonEnabled(const JRVSuiteButtonIdentity* button) const override;
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const override;
    QString getViewTitle() const override;
    QString getLabelText(const QString& labelId) const override;
    bool supportSwipes() const override { return true; }

    static bool isLeftward(const SwipeTypeIdentity* gesture);
    static bool isRightward(const SwipeTypeIdentity* gesture);

protected:
    // A recognised swipe becomes a press of a toolbar button in the page's toolbar state,
    // handled by the shell like a tap; none: the swipe does nothing.
    void onSwipe(const SwipeTypeIdentity* gesture) override;
    virtual const JRVSuiteButtonIdentity* buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const = 0;

    // first and second: the two pages and the states that start on each.
    StudyOuterView(IInputSink* data, const Page& first, const Page& second, const QString& className,
                   QWidget* parent = nullptr);

private:
    Page _first;
    Page _second;
    ViewNavigator* _inner;
};
