#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class AppToolbars;
class JRVSuite;
class JRVSuiteToolbarEvent;
class NoticeCheck;
class ViewNavigator;

// The application window and its life: the single-instance guard, the two toolbar areas
// around the main navigator, the user database, the one controller, the start-up notice
// check, and the exit sequence that closes the windows and gives the guard up.
class App : public QWidget {
    Q_OBJECT
public:
    // The colours of an edition: toolbar dark and light, and the screens' background.
    struct Scheme {
        QRgb toolbarDark;
        QRgb toolbarLight;
        QRgb background;
    };
    static Scheme schemeFor(const QString& sku);

    // The layout is authored for a 480 x 800 screen at 240 dpi (AppToolbars::DESIGN_WIDTH
    // and DESIGN_HEIGHT); one design unit is at most one device-independent pixel of the
    // window: a smaller window shrinks the toolbars, and the screens fit the room they get.
    static constexpr QRgb INITIAL_BACKGROUND = 0x222222;

    // Starts the app of the given type in the edition the build was configured for: takes
    // the guard before any window (a second instance shows nothing and ends at once), shows
    // the launch image, then the window, and runs the start-up inside the event loop.
    static int run(int argc, char** argv, const QString& appType);

    explicit App(QWidget* parent = nullptr);
    ~App() override;

    // The start-up; runs once, on the event loop. A fatal error during it is shown as an
    // alert, and the app exits when the alert is dismissed.
    void onInitialize();
    // The exit sequence: closes every window (a window may veto), then releases the guard
    // and ends the event loop. Nothing is saved here.
    void applicationExit();
    void onExitApp();

    // Shows the window as the device expects: full screen on a phone or tablet, a
    // phone-sized portrait window that can be resized and turned on a desktop.
    void showForDevice();

    ViewNavigator* viewNavigator() const { return _navigator; }
    AppToolbars* toolbars() const { return _toolbars; }
    JRVSuite* controller() const { return _controller; }
    const Scheme& scheme() const { return _scheme; }
    QRgb backgroundColor() const { return _backgroundColor; }
    bool isExiting() const { return _exited; }

signals:
    // The exit sequence ran to its end (the guard is released).
    void exited();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initialize();
    void showFatalAndExit(const QString& message, const QString& location);
    void setBackground(QRgb color);
    void onToolbarEvent(const JRVSuiteToolbarEvent& event);
    void onControllerError(const QString& location, const QString& message);
    void sendNoticeCheck();
    bool onApplicationExiting();

    QWidget* _content;
    AppToolbars* _toolbars;
    ViewNavigator* _navigator;
    JRVSuite* _controller = nullptr;
    NoticeCheck* _notice = nullptr;
    Scheme _scheme;
    QRgb _backgroundColor = INITIAL_BACKGROUND;
    bool _initialized = false;
    bool _inExitSequence = false;
    bool _exited = false;
};
