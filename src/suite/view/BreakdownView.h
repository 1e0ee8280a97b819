#pragma once
#include "suite/view/TitledView.h"

// The common ground of the three breakdowns. Coming back from a study, a breakdown ends it
// and opens a new session of the app on the same chapters, so the next study starts afresh.
class BreakdownView : public TitledView {
    Q_OBJECT
public:
    explicit BreakdownView(IInputSink* data, QWidget* parent = nullptr);

protected:
    void onWillAppear() override;
};
