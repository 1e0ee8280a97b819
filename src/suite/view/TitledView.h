#pragma once
#include "view/SuiteView.h"

#include <functional>

class JRVSuite;

// A screen with a fixed toolbar state and title that paints the controller's background
// colour: the common ground of the session and information screens.
class TitledView : public SuiteView {
    Q_OBJECT
public:
    TitledView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state, QWidget* parent = nullptr);

    const JRVSuiteToolbarStateIdentity* toolbarState() const override { return _state; }
    QString getViewTitle() const override;

    // The controller, when the data is one (tests may hand a fake).
    JRVSuite* controller() const;
    // The product name in the help and about titles: the configured "baseProductName".
    static QString productName();
    // Whether the engine is busy with a screen change: a tap that changes a model first is
    // ignored then, since the engine would refuse the command that should follow it.
    bool isEngineBusy() const;

protected:
    void onWillAppear() override;
    // The title's resource key and arguments; none: the screen's own title.
    void setTitleKey(const QString& key, const QStringList& arguments = {});
    // Submits the command alone (no navigator, no information); the result is not needed.
    void submit(const CommandIdentity* command);
    // Runs a tap's handler behind the error boundary: an error is logged and shown.
    void handleTap(const char* handler, const std::function<void()>& fn);

private:
    const JRVSuiteToolbarStateIdentity* _state;
    QString _titleKey;
    QStringList _titleArguments;
};
