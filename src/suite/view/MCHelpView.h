#pragma once
#include "suite/view/HelpView.h"

// The help screen of the build's app.
class MCHelpView : public HelpView {
    Q_OBJECT
public:
    explicit MCHelpView(IInputSink* data, QWidget* parent = nullptr) : HelpView(data, QStringLiteral("MC"), parent) {}
};
