#pragma once
#include "suite/view/TitledView.h"

// The summary of a study of multiple choice; no toolbar shows on it.
class MCSummaryView : public TitledView {
    Q_OBJECT
public:
    explicit MCSummaryView(IInputSink* data, QWidget* parent = nullptr);
};
