#include "App.h"

#include "AccessGuard.h"
#include "Alert.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "BuildSettings.h"
#include "EscapedError.h"
#include "Identities.h"
#include "JRVSplashScreen.h"
#include "Log.h"
#include "NoticeCheck.h"
#include "Resource.h"
#include "Tell.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "controller/StandardAnimationIdentity.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/UserDB.h"
#include "suite/security/TvxApplicationMutex.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/SuiteScreens.h"
#include "view/ErrorBoundary.h"
#include "view/ViewIdentities.h"
#include "view/ViewNavigator.h"
#include "view/animation/StandardAnimations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
const QString INIT_LOCATION = QStringLiteral("App:onInitialize");

// A returning person's files are opened on worker threads, their key derivations the slow
// part, while the main thread builds the window: user.db with every check of its opening
// (taken where the start installs it, which raises what the opening raised), content.db as
// the start does it.
void openFilesInBackground()
{
    if (!QFileInfo::exists(UserDB::it().filePath()))
        return;
    const JRVSuiteDatabaseAppIdentity* databaseType = AppModel::it().databaseType();
    if (!databaseType)
        return;
    ContentDB::it().openInBackground();
    UserDB::it().openInBackground(Config::it().value(Config::SKU), databaseType->name());
}
}  // namespace

App::Scheme App::schemeFor(const QString& sku)
{
    if (sku == Config::ZIRU)
        return {0x4D0808, 0xB31B1B, 0x8C1619};
    return {0x003057, 0x72A2D3, 0x024984};
}

int App::run(int argc, char** argv, const QString& appType)
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // Qt's device-independent pixel is 1/160 inch on phones; the layout's unit is 1/240 inch.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "0.6667");
#endif
#ifdef __GLIBC__
    // The pictures of a screen change (whole windows) are freed after every change: kept on
    // their own pages, they go back to the system then. The allocator's moving threshold
    // would otherwise take them from the heap after the first, which stays at its peak.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication application(argc, argv);
    registerIdentities();
    registerViewIdentities();
    return launch(appType);
}

int App::launch(const QString& appType)
{
    QApplication::setApplicationVersion(BuildSettings::version());
    // The exit sequence ends the app, not the last window closing (an alert may be the last).
    QApplication::setQuitOnLastWindowClosed(false);
    Config::setBuiltInDefaults(appType, BuildSettings::sku());

    auto fatalBeforeStart = [](const AppErrorIdentity* identity, const QString& path) {
        auto* app = new App();
        app->showForDevice();
        const AppError error(QStringLiteral("App:launch"), identity, {QDir::toNativeSeparators(path)});
        app->showFatalAndExit(error.message(), error.context());
        const int code = QApplication::exec();
        delete app;
        return code;
    };
    // Without its folder the app has neither a guard nor a place for the person's progress;
    // that is told, where a second copy is not.
    if (const AppPaths::StorageState storage = AppPaths::prepareStorageFolder();
        storage != AppPaths::StorageState::Ready)
        return fatalBeforeStart(storage == AppPaths::StorageState::Full ? AppErrorIdentity::STORAGE_FULL
                                                                        : AppErrorIdentity::STORAGE_FOLDER_UNUSABLE,
                                AppPaths::storageFolder());
    // Before any window, the launch image included: a second instance shows nothing. A guard
    // that cannot be taken for any other reason is told.
    if (!TvxApplicationMutex::it().capture()) {
        if (TvxApplicationMutex::it().heldElsewhere())
            return 0;
        return fatalBeforeStart(AppErrorIdentity::GUARD_UNUSABLE, TvxApplicationMutex::it().filePath());
    }
    openFilesInBackground();

    auto* splash = new JRVSplashScreen();
    splash->show();
    auto* app = new App();
    app->showForDevice();
    QTimer::singleShot(0, app, [app, splash] {
        app->onInitialize();
        splash->closeWhenShown(app);
    });
    const int code = QApplication::exec();
    // An opening the start never took ends before the window goes.
    UserDB::closeAtExit();
    // Widgets go only after the loop: the exit may start deep inside a press.
    delete app;
    if (SingleInstance<ContentDB>::exists())
        ContentDB::it().dropBackgroundOpen();
    TvxApplicationMutex::it().release();
    return code;
}

App::App(QWidget* parent) : QWidget(parent), _content(new QWidget(this)), _scheme(schemeFor(QString()))
{
    setObjectName(QStringLiteral("App"));
    setWindowTitle(QCoreApplication::applicationName());
    setMinimumSize(200, 240);
    setBackground(INITIAL_BACKGROUND);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(_content);

    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _toolbars = new AppToolbars(_content, this);
    _navigator = new ViewNavigator(_content);
    _navigator->setObjectName(QStringLiteral("viewNavigator"));
    column->addWidget(_toolbars->topToolbar());
    column->addWidget(_navigator, 1);
    column->addWidget(_toolbars->bottomToolbar());
    _toolbars->setNavigator(_navigator);
    connect(_toolbars, &AppToolbars::bottomCoverChanged, _navigator, &ViewNavigator::setBottomCover);
    _toolbars->setKeyWindow(this);
    _toolbars->setExitHandler([this] { applicationExit(); });
}

App::~App()
{
    // The database may outlive this window (tests make several in one process).
    if (SingleInstance<UserDB>::exists())
        UserDB::it().setDamageListener({});
}

void App::showForDevice()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    showFullScreen();
#else
    QSize size(AppToolbars::DESIGN_WIDTH, AppToolbars::DESIGN_HEIGHT);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // A phone-sized portrait window that still fits a small desktop.
        const QSize avail = screen->availableSize();
        if (avail.height() > 0 && avail.height() < size.height() + 40)
            size = QSize(AppToolbars::DESIGN_WIDTH * (avail.height() - 40) / AppToolbars::DESIGN_HEIGHT,
                         avail.height() - 40);
    }
    resize(size);
    show();
#endif
}

void App::onInitialize()
{
    if (_initialized)
        return;
    _initialized = true;
    runStartStep([this] { initialize(); });
}

void App::runStartStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        const EscapedError error = EscapedError::describe(std::current_exception(), INIT_LOCATION);
        if (error.identity == AppErrorIdentity::USER_DB_DAMAGED) {
            if (!error.detail.isEmpty())
                Log::it().error(error.location, error.logText());
            offerSetAside();
            return;
        }
        Log::it().fatal(error.location, error.logText());
        showFatalAndExit(error.message, error.location, true);
    }
}

void App::initialize()
{
    Tell::it().setMainApp(this);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ErrorBoundary::setPresenter([this](const QString& message, const QString& location) {
        // Logged by the boundary. Under a fatal alert nothing else is shown: the app is closing.
        if (!_ending)
            Tell::it().error(message, location, Tell::Logging::Already);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
        // Before the guard goes: no second copy may open the file while its log is written back.
        UserDB::closeAtExit();
        TvxApplicationMutex::it().release();
    });
    _toolbars->listenToKeys();

    // Taken already before the window (launch()); a second capture in one process holds it.
    if (!TvxApplicationMutex::it().capture()) {
        applicationExit();
        return;
    }
    Log::it().setLevel(Log::ALL);
    _toolbars->defineToolbars();
    _toolbars->defineToolbarSets();

    const QString sku = Config::it().value(Config::SKU);
    _scheme = schemeFor(sku);
    _toolbars->setColors(QColor(_scheme.toolbarDark), QColor(_scheme.toolbarLight));
    startWithUserData();
}

void App::startWithUserData()
{
    // Installing opens and checks the file as well: a second opening would derive the key
    // again for nothing (a first start derives it once, for the new file and its opening).
    // A returning person's was started on a worker before the window (launch()); it is taken here.
    if (const JRVSuiteDatabaseAppIdentity* databaseType = AppModel::it().databaseType()) {
        // A returning person may resume a study: content.db's key is derived on a worker
        // thread meanwhile, and waited for only when the study is shown (or started).
        if (QFileInfo::exists(UserDB::it().filePath()))
            ContentDB::it().openInBackground();
        UserDB::it().install(Config::it().value(Config::SKU), databaseType->name());
        UserDB::it().setDamageListener([this] { onUserDataDamaged(); });
    }

    // The screens and the drivers before the controller: it builds its tables from them and
    // asks for its first screen while it is being made (the navigator builds it later).
    SuiteScreens::bindAll();
    JRVSuite::bindDriverFactory(
        [](const StandardAnimationIdentity* key) { return StandardAnimations::createDriver(key); });
    _controller = new JRVSuite(AppModel::it().appType(), _navigator, this);
    connect(_controller, &JRVSuite::changeToolbar, this, &App::onToolbarEvent, Qt::DirectConnection);
    connect(_controller, &JRVSuite::pressButton, this, &App::onToolbarEvent, Qt::DirectConnection);
    connect(_controller, &JRVSuite::exit, this, &App::onExitApp, Qt::DirectConnection);
    connect(_controller, &JRVSuite::errorRaised, this, &App::onControllerError);
    connect(_controller, &JRVSuite::closingError, this,
            [this](const QString& location, const QString& message) { showFatalAndExit(message, location); });
    _toolbars->setController(_controller);

    setBackground(_scheme.background);
    _controller->setBackgroundColor(int(_scheme.background & 0xFFFFFF));
    _navigator->setEditionColor(QColor(_scheme.background));

    if (!_controller->startupError().isEmpty())
        Tell::it().error(_controller->startupError(), INIT_LOCATION);

    sendNoticeCheck();
}

void App::offerSetAside()
{
    const QString location = QStringLiteral("App:offerSetAside");
    const QString file = QDir::toNativeSeparators(QFileInfo(UserDB::it().filePath()).absoluteFilePath());
    Alert* choice = Tell::it().choose(Resource::it().getString(QStringLiteral("error.userDBDamagedChoice"), {file}),
                                      location, QStringLiteral("error.userDBDamagedSetAside"),
                                      QStringLiteral("button.quit"));
    // After the popup has gone: the start-up goes on (or the app ends) outside its signal.
    connect(choice, &QDialog::accepted, this, [this, location, file] {
        QTimer::singleShot(0, this, [this, location, file] {
            if (UserDB::it().setAside().isEmpty()) {
                showFatalAndExit(Resource::it().getString(QStringLiteral("error.userDBSetAsideFailed"), {file}),
                                 location);
                return;
            }
            runStartStep([this] { startWithUserData(); });
        });
    });
    // Quitting leaves the file as it is.
    connect(choice, &QDialog::rejected, this,
            [this] { QTimer::singleShot(0, this, [this] { applicationExit(EXIT_FAILED); }); });
}

void App::onUserDataDamaged()
{
    if (_ending)
        return;
    // Shown once the statement that found it has been dealt with; nothing more is written.
    _ending = true;
    QTimer::singleShot(0, this, [this] {
        const AppError error(QStringLiteral("App:onUserDataDamaged"), AppErrorIdentity::USER_DB_DAMAGED,
                             {QDir::toNativeSeparators(QFileInfo(UserDB::it().filePath()).absoluteFilePath())});
        showFatalAndExit(error.message(), error.context());
    });
}

void App::showFatalAndExit(const QString& message, const QString& location, bool alreadyLogged)
{
    _ending = true;
    Tell::it().setMainApp(this);
    Tell::it().fatal(message, location, alreadyLogged ? Tell::Logging::Already : Tell::Logging::Log);
    QPointer<Alert> alert = Tell::it().lastPopup();
    if (!alert) {
        QTimer::singleShot(0, this, [this] { applicationExit(EXIT_FAILED); });
        return;
    }
    connect(alert, &QDialog::finished, this,
            [this] { QTimer::singleShot(0, this, [this] { applicationExit(EXIT_FAILED); }); });
}

void App::setBackground(QRgb color)
{
    _backgroundColor = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(color));
    setPalette(pal);
    setAutoFillBackground(true);
}

void App::onToolbarEvent(const JRVSuiteToolbarEvent& event)
{
    ErrorBoundary::run(QStringLiteral("App:onToolbarEvent"), [&] { _toolbars->toolbarEvent(event); });
}

void App::onControllerError(const QString& location, const QString& message)
{
    // The controller has logged it, with the input and the state it met.
    if (!_ending)
        Tell::it().error(message, location, Tell::Logging::Already);
}

void App::sendNoticeCheck()
{
    try {
        if (!_notice) {
            _notice = new NoticeCheck(this);
            connect(_notice, &NoticeCheck::noticeReceived, this,
                    [](const QString& notice) { Tell::it().normal(notice, QStringLiteral("App:httpUpdateResult")); });
            connect(_notice, &NoticeCheck::failed, this, [](const QString& description) {
                Log::it().warning(QStringLiteral("App:httpFault"), description);
            });
        }
        const QString regUrl = Config::it().value(Config::REG_URL);
        if (!_notice->send(regUrl, QString::number(BuildSettings::buildNumber())))
            Log::it().warning(QStringLiteral("App:httpFault"),
                              QStringLiteral("The notice address is not an https address"));
    } catch (const AppError&) {
        // The notice is a courtesy; a failure to prepare it is not the user's concern.
    }
}

void App::onExitApp()
{
    applicationExit();
}

void App::applicationExit(int code)
{
    if (_inExitSequence || _exited)
        return;
    _inExitSequence = true;
    const bool vetoed = !onApplicationExiting();
    _inExitSequence = false;
    if (vetoed)
        return;
    _exited = true;
    _exitCode = code;
    TvxApplicationMutex::it().release();
    emit exited();
    QCoreApplication::exit(code);
}

bool App::onApplicationExiting()
{
    // The other windows (alerts) first, the main window last, and stop at the first veto:
    // a veto never leaves a process without its main window that still holds the guard.
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            windows.append(w);
    if (isVisible())
        windows.append(this);
    for (QWidget* w : windows) {
        QPointer<QWidget> guard(w);
        if (guard && !guard->close())
            return false;
    }
    return true;
}

void App::closeEvent(QCloseEvent* event)
{
    if (_inExitSequence || _exited) {
        event->accept();
        return;
    }
    // The window's close button ends the app through the exit sequence, after this event.
    event->ignore();
    QTimer::singleShot(0, this,
                       [this] { ErrorBoundary::run(QStringLiteral("App:closeEvent"), [this] { applicationExit(); }); });
}

void App::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Tell::it().reposition();
}
