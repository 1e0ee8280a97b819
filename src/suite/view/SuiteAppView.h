#pragma once
#include "suite/view/TitledView.h"

class CommandIdentity;
class JRVSuiteApplicationIdentity;

// The suite's app-selection screen. A tile starts a new session of its app (the final exam
// also builds its exam) and sends the app's start command.
class SuiteAppView : public TitledView {
    Q_OBJECT
public:
    explicit SuiteAppView(IInputSink* data, QWidget* parent = nullptr);

    void btnNalve_clickHandler();
    void btnBresk_clickHandler();
    void btnOsket_clickHandler();
    void btnTemric_clickHandler();

private:
    void startApp(const char* handler, const JRVSuiteApplicationIdentity* app, const CommandIdentity* command);
};
