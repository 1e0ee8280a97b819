#pragma once
#include "view/SuiteView.h"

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
    // The name of the build's app in titles ("Review Notes", ...).
    static QString appTitle();

protected:
    void onWillAppear() override;
    // The title's resource key and arguments; none: the screen's own title.
    void setTitleKey(const QString& key, const QStringList& arguments = {});

private:
    const JRVSuiteToolbarStateIdentity* _state;
    QString _titleKey;
    QStringList _titleArguments;
};
