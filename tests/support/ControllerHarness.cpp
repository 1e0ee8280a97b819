/*
 * Drives a real JRVSuite controller with fake screens, navigators and animation drivers, so a flow
 * can be tested without drawing or waiting. A press goes to the active FlowScreen, which may
 * refuse it or name its inner navigator, and then to the controller's submitInput. settle()
 * afterwards pumps events, pending screens and drivers until nothing moves. The rules that change
 * a screen's answers are shared by all harnesses in the process and last until clearRules(), which
 * the harness destructor calls. A saved stack has to be written before start() if the controller
 * is to find it when it is created.
 */
#include "ControllerHarness.h"

#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "TestPaths.h"
#include "controller/Animation.h"
#include "controller/StateMachine.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/JRVSuiteViewIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <gtest/gtest.h>

namespace {
QHash<const JRVSuiteViewIdentity*, FlowScreen::NavigatorRule> g_navigatorRules;
QHash<const JRVSuiteViewIdentity*, FlowScreen::AcceptRule> g_acceptRules;
QHash<const JRVSuiteViewIdentity*, FlowScreen::AppearRule> g_appearRules;

// An empty rule just removes the entry, so lookups fall back to the default behaviour. The caller
// gets the former rule back, or an empty one if there was none, and can pass it in again to
// restore it.
template <typename Rule>
Rule replaceRule(QHash<const JRVSuiteViewIdentity*, Rule>& rules, const JRVSuiteViewIdentity* key, Rule rule)
{
    Rule replaced = rules.take(key);
    if (rule)
        rules.insert(key, std::move(rule));
    return replaced;
}

// Gives null for a missing view class or a key of another kind; looking up null in the rule tables
// then simply finds no rule.
const JRVSuiteViewIdentity* keyOf(const ViewClass* viewClass)
{
    return viewClass ? dynamic_cast<const JRVSuiteViewIdentity*>(viewClass->key()) : nullptr;
}

QString databaseAppName(const QString& appType)
{
    if (appType == QLatin1String("jrvsuite"))
        return QStringLiteral("android_suite");
    if (appType == QLatin1String("jrvnalve"))
        return QStringLiteral("android_RN");
    if (appType == QLatin1String("jrvbresk"))
        return QStringLiteral("android_SA");
    // Every other type falls through to here, the final exam edition included.
    return QStringLiteral("android_MC");
}
}  // namespace

FlowScreen::FlowScreen(const ViewClass* viewClass, JRVSuite* controller)
    : FakeView(viewClass, controller), _controller(controller)
{
    const JRVSuiteViewIdentity* key = keyOf(viewClass);
    // The state at the moment of building decides which page the outer view opens on. In
    // RN_EVEN_NOTE, for example, the inner navigator starts with the even page; in a state that is
    // neither page's, it starts empty.
    const StateIdentity* state = controller ? controller->stateMachine().currentState() : nullptr;
    const JRVSuiteViewIdentity* first = nullptr;
    if (key == V::RN_OUTER_VIEW) {
        _pageA = ViewClass::of(V::RN_ODD_NOTE);
        _pageB = ViewClass::of(V::RN_EVEN_NOTE);
        first = state == S::RN_ODD_NOTE ? V::RN_ODD_NOTE : state == S::RN_EVEN_NOTE ? V::RN_EVEN_NOTE : nullptr;
    } else if (key == V::FC_OUTER_VIEW) {
        _pageA = ViewClass::of(V::FC_QUESTION);
        _pageB = ViewClass::of(V::FC_ANSWER);
        first = state == S::FC_QUESTION ? V::FC_QUESTION : state == S::FC_ANSWER ? V::FC_ANSWER : nullptr;
    } else if (key == V::MC_OUTER_VIEW) {
        _pageA = ViewClass::of(V::MC_QUESTION);
        _pageB = ViewClass::of(V::MC_ANSWER);
        first = state == S::MC_QUESTION ? V::MC_QUESTION : state == S::MC_ANSWER ? V::MC_ANSWER : nullptr;
    } else if (key == V::FE_OUTER_VIEW) {
        _pageA = ViewClass::of(V::FE_QUESTION);
        _pageB = ViewClass::of(V::FE_ANSWER);
        first = state == S::FE_QUESTION ? V::FE_QUESTION : state == S::FE_ANSWER ? V::FE_ANSWER : nullptr;
    }
    // Only the four outer views set _pageA, so other screens, the pages among them, keep a null
    // _inner.
    if (_pageA) {
        _inner = new FakeNavigator(this);
        if (first)
            _inner->pushView(ViewClass::of(first), controller);
    }
    // Runs last, so the rule sees the pages and the inner navigator already in place.
    if (const auto rule = g_appearRules.value(key))
        rule(*this);
}

FlowScreen* FlowScreen::activePage() const
{
    return _inner ? qobject_cast<FlowScreen*>(_inner->activeScreen()) : nullptr;
}

FlowScreen::~FlowScreen() = default;

const ViewClass* FlowScreen::nextView() const
{
    if (!_inner)
        return nullptr;
    // The two pages alternate: with _pageA on top the next is _pageB, and with anything else on
    // top, or nothing, it is _pageA.
    return _inner->activeViewClass() == _pageA ? _pageB : _pageA;
}

bool FlowScreen::isOKToProcess(const JRVSuiteButtonIdentity* button) const
{
    const auto rule = g_acceptRules.value(keyOf(viewClass()));
    return rule ? rule(*this, button) : true;
}

INavigator* FlowScreen::navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button) const
{
    const JRVSuiteViewIdentity* key = keyOf(viewClass());
    // A rule replaces the defaults below completely; if it returns null, they are not tried.
    if (const auto rule = g_navigatorRules.value(key))
        return rule(*this, command, button);
    // Flipping a card and choosing an answer swap the page inside the outer view, so these presses
    // go to the inner navigator. Other presses name none.
    if (key == V::FC_OUTER_VIEW && button == B::FLIP && (command == C::NEXT || command == C::PREV))
        return _inner;
    if (key == V::MC_OUTER_VIEW
        && (button == B::CHOICE_A || button == B::CHOICE_B || button == B::CHOICE_C || button == B::CHOICE_D))
        return _inner;
    return nullptr;
}

FlowScreen::NavigatorRule FlowScreen::setNavigatorRule(const JRVSuiteViewIdentity* key, NavigatorRule rule)
{
    return replaceRule(g_navigatorRules, key, std::move(rule));
}

FlowScreen::AcceptRule FlowScreen::setAcceptRule(const JRVSuiteViewIdentity* key, AcceptRule rule)
{
    return replaceRule(g_acceptRules, key, std::move(rule));
}

FlowScreen::AppearRule FlowScreen::setAppearRule(const JRVSuiteViewIdentity* key, AppearRule rule)
{
    return replaceRule(g_appearRules, key, std::move(rule));
}

void FlowScreen::clearRules()
{
    g_navigatorRules.clear();
    g_acceptRules.clear();
    g_appearRules.clear();
}

ControllerHarness::ControllerHarness(const QString& appType, const QString& sku) : _appType(appType)
{
    Config::setBuiltInDefaults(appType, sku);
    const QString perEdition = QDir(TestPaths::contentDir()).filePath(sku + QLatin1Char('/') + appType);
    // Content made for this SKU and application type wins; without such a folder the application's
    // usual install folder is used.
    AppPaths::setInstallFolder(QDir(perEdition).exists() ? perEdition : AppPaths::installFolderFor(appType));
    // As the shell does: installing opens and checks the file.
    if (JRVSuiteApplicationIdentity::lookup(appType))
        UserDB::it().install(sku, databaseAppName(appType));
    for (const JRVSuiteViewIdentity* key : JRVSuiteViewIdentity::all()) {
        // Binding all view identities makes the controller's screens FlowScreens. A sink that is
        // not a JRVSuite becomes a null controller, which the FlowScreen constructor accepts.
        ViewClass::bind(key, [key](IInputSink* data) -> QObject* {
            return new FlowScreen(ViewClass::of(key), dynamic_cast<JRVSuite*>(data));
        });
    }
    // The drivers are recorded so that settle() can pump them. The factory captures this harness,
    // so it must be replaced before the harness is gone.
    _replacedFactory = JRVSuite::bindDriverFactory([this](const StandardAnimationIdentity*) {
        auto* driver = new FakeAnimation(0);
        _drivers.append(driver);
        return driver;
    });
    _navigator = std::make_unique<FakeNavigator>();
}

ControllerHarness::~ControllerHarness()
{
    // The controller goes first, while the factory and the rules it may still use are in place.
    _controller.reset();
    JRVSuite::bindDriverFactory(std::move(_replacedFactory));
    FlowScreen::clearRules();
}

void ControllerHarness::writeSavedStack(const QStringList& rows)
{
    UserDB& db = UserDB::it();
    db.commonPlainQuery(QStringLiteral("DELETE FROM app_state"));
    int ordinal = 0;
    for (const QString& row : rows) {
        // A row reads "state|command" and its place in the list becomes the ordinal, from 0.
        // Without a bar the command is bound as an empty value.
        const QStringList parts = row.split(QLatin1Char('|'));
        SqlStatement insert(QStringLiteral("INSERT INTO app_state (ordinal, state, command) VALUES (:o, :s, :c)"));
        insert.bind(QStringLiteral(":o"), ordinal++);
        insert.bind(QStringLiteral(":s"), parts.value(0));
        insert.bind(QStringLiteral(":c"), parts.value(1));
        EXPECT_TRUE(db.commonPreparedQuery(insert).has_value());
    }
}

void ControllerHarness::start()
{
    // Repeated calls do nothing, so the methods that need a controller can call this freely and a
    // test may leave it out.
    if (_controller)
        return;
    _controller = std::make_unique<JRVSuite>(JRVSuiteApplicationIdentity::lookup(_appType), _navigator.get());
    settle();
}

JRVSuite& ControllerHarness::controller()
{
    start();
    return *_controller;
}

FlowScreen* ControllerHarness::activeFlowScreen() const
{
    return qobject_cast<FlowScreen*>(_navigator->activeScreen());
}

bool ControllerHarness::press(const CommandIdentity* command, const JRVSuiteButtonIdentity* button,
                              const QVariant& info)
{
    const bool handled = pressAndHold(command, button, info);
    settle();
    return handled;
}

// Settles before the press but not after it, so a test can look at the controller while the
// transition is still under way; press() adds the final settle. A refused press returns false
// without reaching the controller.
bool ControllerHarness::pressAndHold(const CommandIdentity* command, const JRVSuiteButtonIdentity* button,
                                     const QVariant& info)
{
    start();
    settle();
    FlowScreen* screen = activeFlowScreen();
    if (screen && !screen->isOKToProcess(button))
        return false;
    INavigator* navigator = screen ? screen->navigatorToUse(command, button) : nullptr;
    return _controller->submitInput(command, navigator, info);
}

bool ControllerHarness::submit(const CommandIdentity* command)
{
    start();
    // Goes straight to the controller, past the active screen's accept and navigator rules.
    const bool handled = _controller->submitInput(command);
    settle();
    return handled;
}

void ControllerHarness::settle()
{
    // Each round can create work for the next: an event may ask for a screen, and a finished
    // driver may start another step. The limit turns an endless animation into a test failure
    // instead of a hang.
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::processEvents();
        _navigator->buildPending();
        if (FlowScreen* screen = activeFlowScreen())
            if (screen->innerNavigator())
                screen->innerNavigator()->buildPending();
        bool moved = false;
        for (FakeAnimation* driver : _drivers)
            moved = driver->pump() || moved;
        if (!moved)
            return;
    }
    ADD_FAILURE() << "the drivers never came to rest";
}

QString ControllerHarness::stateName() const
{
    const StateIdentity* state = _controller ? _controller->stateMachine().currentState() : nullptr;
    return state ? state->name() : QString();
}

// Gives the top view's name, followed by a slash and the inner page's name when one is showing;
// empty when the navigator has no view.
QString ControllerHarness::activeScreen() const
{
    const ViewClass* top = _navigator->activeViewClass();
    if (!top)
        return QString();
    QString name = top->name();
    if (FlowScreen* screen = activeFlowScreen())
        if (FakeNavigator* inner = screen->innerNavigator())
            if (const ViewClass* page = inner->activeViewClass())
                name += QLatin1Char('/') + page->name();
    return name;
}

// Uses the row form that writeSavedStack() takes, so what was written and what the controller
// saved compare directly.
QStringList ControllerHarness::savedStack() const
{
    QStringList rows;
    const auto result = UserDB::it().commonPlainQuery(
        QStringLiteral("SELECT state, command FROM app_state ORDER BY ordinal"));
    if (result)
        for (const SqlRow& row : result->rows)
            rows << row.toString(QStringLiteral("state")) + QLatin1Char('|') + row.toString(QStringLiteral("command"));
    return rows;
}

QStringList ControllerHarness::historyNames() const
{
    QStringList rows;
    // Before start() there is no history and the list stays empty. An entry lacking its state or
    // input shows "?" in that place, which keeps the two-part form.
    if (_controller)
        for (const BackTrack& entry : _controller->stateMachine().history())
            rows << (entry.state() ? entry.state()->name() : QStringLiteral("?")) + QLatin1Char('|')
                        + (entry.input() ? entry.input()->name() : QStringLiteral("?"));
    return rows;
}

bool ControllerHarness::isBusy() const
{
    return _controller && _controller->stateMachine().isInProgress();
}
