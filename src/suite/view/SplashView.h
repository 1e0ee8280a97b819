#pragma once
#include "view/LayoutAlignment.h"
#include "view/SuiteView.h"

class Artwork;

// The launch screen: background, decoration, logo, frame and the app's title over the
// whole screen, laid out for portrait and for landscape. Never shown by itself; each build
// shows one variant, which hands in its decoration and title.
class SplashView : public SuiteView {
    Q_OBJECT
public:
    explicit SplashView(IInputSink* data, QWidget* parent = nullptr);

    const JRVSuiteToolbarStateIdentity* toolbarState() const override;
    bool isButtonVisible(const JRVSuiteButtonIdentity*) const override { return true; }
    bool isButtonEnabled(const JRVSuiteButtonIdentity*) const override { return true; }

    QWidget* backgroundLayer() const { return _backgroundComponent; }
    QWidget* decorationLayer() const { return _chevsComponent; }
    QWidget* logoLayer() const { return _logoComponent; }
    QWidget* frameLayer() const { return _frameComponent; }
    QWidget* appTitleLayer() const { return _appTitleComponent; }
    QWidget* maskLayer() const { return _myMask; }

protected:
    void layoutComponents() override;

    // The variant's elements; each goes into its place in the stack of layers.
    void backgroundComponent(QWidget* c);
    void chevsComponent(QWidget* c);
    void logoComponent(QWidget* c);
    void frameComponent(QWidget* c);
    void appTitleComponent(QWidget* c);

    const LayoutAlignment titleAlignment{0.5, 0.5, 0.5, 0.5};
    const LayoutAlignment chevronAlignment{0.5, 0.5, 0.5, 0.5};
    const LayoutAlignment logoPortraitAlignment{0.5, 0.05, 0.5, 0};
    const LayoutAlignment logoLandscapeAlignment{0.1, 0.05, 0, 0};

private:
    void restack();

    // Covers the screen: nothing drawn outside it shows (a widget clips its children).
    QWidget* _myMask;
    QWidget* _backgroundComponent = nullptr;
    QWidget* _chevsComponent = nullptr;
    QWidget* _logoComponent = nullptr;
    QWidget* _frameComponent = nullptr;
    QWidget* _appTitleComponent = nullptr;
};
