#pragma once
#include "suite/view/OrderedBreakdownView.h"

// The breakdown of flash cards: the good pile, the bad pile, the unseen cards or all of them,
// in order or shuffled.
class FCBreakdownView : public OrderedBreakdownView {
    Q_OBJECT
public:
    explicit FCBreakdownView(IInputSink* data, QWidget* parent = nullptr);

    // The leading spaces of the good and bad pile captions, more for a longer count, so that
    // the caption clears the pile's emblem.
    static QString getPadding(int n);
};
