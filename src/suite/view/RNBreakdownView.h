#pragma once
#include "suite/view/TitledView.h"

// The breakdown of review notes: which questions to study, and in which order.
class RNBreakdownView : public TitledView {
    Q_OBJECT
public:
    explicit RNBreakdownView(IInputSink* data, QWidget* parent = nullptr);
};
