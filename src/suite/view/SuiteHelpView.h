#pragma once
#include "suite/view/HelpView.h"

// The help screen of the build's app.
class SuiteHelpView : public HelpView {
    Q_OBJECT
public:
    explicit SuiteHelpView(IInputSink* data, QWidget* parent = nullptr)
        : HelpView(data, QStringLiteral("Suite"), parent)
    {
    }
};
