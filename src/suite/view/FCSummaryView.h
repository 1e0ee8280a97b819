#pragma once
#include "suite/view/PictureSummaryView.h"

// The summary of a study of flash cards.
class FCSummaryView : public PictureSummaryView {
    Q_OBJECT
public:
    explicit FCSummaryView(IInputSink* data, QWidget* parent = nullptr);
};
