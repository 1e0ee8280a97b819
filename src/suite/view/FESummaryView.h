#pragma once
#include "suite/view/TitledView.h"

// The summary of a study of final exam; no toolbar shows on it.
class FESummaryView : public TitledView {
    Q_OBJECT
public:
    explicit FESummaryView(IInputSink* data, QWidget* parent = nullptr);
};
