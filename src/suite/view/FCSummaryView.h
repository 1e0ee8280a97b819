#pragma once
#include "suite/view/TitledView.h"

// The summary of a study of flash cards; no toolbar shows on it.
class FCSummaryView : public TitledView {
    Q_OBJECT
public:
    explicit FCSummaryView(IInputSink* data, QWidget* parent = nullptr);
};
