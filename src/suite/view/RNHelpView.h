#pragma once
#include "suite/view/HelpView.h"

// The help screen of the build's app.
class RNHelpView : public HelpView {
    Q_OBJECT
public:
    explicit RNHelpView(IInputSink* data, QWidget* parent = nullptr) : HelpView(data, QStringLiteral("RN"), parent) {}
};
