#pragma once
#include "suite/view/StudyOuterView.h"

#include <QRect>
#include <optional>

// The study screen of review notes, with its two pages in its inner navigator.
class RNOuterView : public StudyOuterView {
    Q_OBJECT
public:
    explicit RNOuterView(IInputSink* data, QWidget* parent = nullptr);

    INavigator* navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button) override;

    // The clip: the card's columns over the screen's full height; none before the first resize.
    const std::optional<QRect>& clipBand() const { return _mask; }

protected:
    void onHasRotated() override;
    const JRVSuiteButtonIdentity* buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const override;

private:
    std::optional<QRect> _mask;
};
