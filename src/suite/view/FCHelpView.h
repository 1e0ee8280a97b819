#pragma once
#include "suite/view/HelpView.h"

// The help screen of the build's app.
class FCHelpView : public HelpView {
    Q_OBJECT
public:
    explicit FCHelpView(IInputSink* data, QWidget* parent = nullptr) : HelpView(data, QStringLiteral("FC"), parent) {}
};
