#pragma once
#include "suite/view/HelpView.h"

// The help screen of the build's app.
class FEHelpView : public HelpView {
    Q_OBJECT
public:
    explicit FEHelpView(IInputSink* data, QWidget* parent = nullptr) : HelpView(data, QStringLiteral("FE"), parent) {}
};
