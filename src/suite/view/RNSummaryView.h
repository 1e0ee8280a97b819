#pragma once
#include "suite/view/TitledView.h"

// The summary of a study of review notes; no toolbar shows on it.
class RNSummaryView : public TitledView {
    Q_OBJECT
public:
    explicit RNSummaryView(IInputSink* data, QWidget* parent = nullptr);
};
