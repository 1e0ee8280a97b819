#pragma once
#include "suite/view/PictureSummaryView.h"

// The summary of a study of review notes.
class RNSummaryView : public PictureSummaryView {
    Q_OBJECT
public:
    explicit RNSummaryView(IInputSink* data, QWidget* parent = nullptr);
};
