#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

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

    // The process's exit code: 0 for a normal exit (and for a second copy, which ends at once),
    // EXIT_FAILED after every fatal alert and when the person quits rather than set a damaged
    // progress file aside.
    static constexpr int EXIT_FAILED = 1;

    // Starts the app of the given type in the edition the build was configured for, in an
    // application object of its own; gives the exit code.
    static int run(int argc, char** argv, const QString& appType);
    // The same inside the process's application object: makes and tests the storage folder
    // (a fatal alert when it cannot be used), takes the guard before any other window (a
    // second instance shows nothing and ends at once), shows the launch image, then the
    // window, and runs the start-up inside the event loop until the exit sequence ends it.
    static int launch(const QString& appType);

    explicit App(QWidget* parent = nullptr);
    ~App() override;

    // The start-up; runs once, on the event loop. A fatal error during it is shown as an
    // alert, and the app exits when the alert is dismissed.
    void onInitialize();
    // The exit sequence: closes every window (a window may veto), then releases the guard
    // and ends the event loop with the code. Nothing is saved here.
    void applicationExit(int code = 0);
    void onExitApp();
    // The code the exit sequence ended the event loop with.
    int exitCode() const { return _exitCode; }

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
    // The part of the start-up from the user database on; runs again after a damaged file was
    // set aside.
    void startWithUserData();
    // Runs a part of the start-up: an error it raises is a fatal alert, or for a damaged
    // user.db the offer to set it aside.
    void runStartStep(const std::function<void()>& step);
    void offerSetAside();
    void onUserDataDamaged();
    // alreadyLogged: the caller has written the error's one log line itself.
    void showFatalAndExit(const QString& message, const QString& location, bool alreadyLogged = false);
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
    // A fatal alert is up (or on its way): other errors are logged, not shown over it.
    bool _ending = false;
    int _exitCode = 0;
};
