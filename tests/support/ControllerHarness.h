#pragma once
// Runs the real controller, engine, productions and models on a temporary user.db and the
// sample content, with fake screens, a fake main navigator and fake drivers that complete
// when the harness pumps them. A press takes the shell's road: the active screen's
// isOKToProcess and navigatorToUse, then submitInput.
#include "EngineDoubles.h"
#include "QtPrinters.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class CommandIdentity;
class JRVSuite;
class JRVSuiteButtonIdentity;
class JRVSuiteViewIdentity;
class StandardAnimationIdentity;

// A screen of the harness. Outer study screens build an inner navigator with the first page
// chosen by the engine's current state and answer the other page as nextView.
class FlowScreen : public FakeView {
    Q_OBJECT
public:
    FlowScreen(const ViewClass* viewClass, JRVSuite* controller);
    ~FlowScreen() override;

    JRVSuite* controller() const { return _controller; }
    FakeNavigator* innerNavigator() const { return _inner; }
    const ViewClass* nextView() const override;

    // What the shell asks before it submits a press.
    bool isOKToProcess(const JRVSuiteButtonIdentity* button) const;
    INavigator* navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button) const;

    // Per-key overrides of the two questions, for flows whose screens answer by the models.
    using NavigatorRule =
        std::function<INavigator*(const FlowScreen&, const CommandIdentity*, const JRVSuiteButtonIdentity*)>;
    using AcceptRule = std::function<bool(const FlowScreen&, const JRVSuiteButtonIdentity*)>;
    // Each setter gives the rule it replaced (empty: none); clearRules drops them all.
    static NavigatorRule setNavigatorRule(const JRVSuiteViewIdentity* key, NavigatorRule rule);
    static AcceptRule setAcceptRule(const JRVSuiteViewIdentity* key, AcceptRule rule);
    // What a screen of the key does to the models as it is about to appear (run once, when
    // the harness builds it).
    using AppearRule = std::function<void(FlowScreen&)>;
    static AppearRule setAppearRule(const JRVSuiteViewIdentity* key, AppearRule rule);
    static void clearRules();

    // The active page of the inner navigator, once built.
    FlowScreen* activePage() const;
    // A page that shows its instructions page in place of its content.
    bool showsInstructions() const { return _showsInstructions; }
    void setShowsInstructions(bool on) { _showsInstructions = on; }

private:
    JRVSuite* _controller;
    FakeNavigator* _inner = nullptr;
    const ViewClass* _pageA = nullptr;
    const ViewClass* _pageB = nullptr;
    bool _showsInstructions = false;
};

class ControllerHarness {
public:
    // Prepares the app type's configuration, install folder and user.db; the controller is
    // built on first use (or by start()), so a test can write a saved stack before.
    explicit ControllerHarness(const QString& appType, const QString& sku = QStringLiteral("DOV"));
    ~ControllerHarness();

    // Writes app_state rows ("state|command", bottom first) as a previous run would have.
    void writeSavedStack(const QStringList& rows);
    void start();
    JRVSuite& controller();
    FakeNavigator& navigator() { return *_navigator; }

    // The shell's road for a toolbar press or key.
    bool press(const CommandIdentity* command, const JRVSuiteButtonIdentity* button = nullptr,
               const QVariant& info = QVariant());
    // The same press, but the drivers are not pumped afterwards: the step stops where its
    // screen changes begin, before the chain that they end.
    bool pressAndHold(const CommandIdentity* command, const JRVSuiteButtonIdentity* button = nullptr,
                      const QVariant& info = QVariant());
    // A screen's own submit (no navigator, no information).
    bool submit(const CommandIdentity* command);
    // Pumps the drivers and builds pending screens until nothing moves.
    void settle();

    QString stateName() const;
    // The main navigator's active screen key name, with the inner page after a slash
    // ("MC Outer View/MC Answer").
    QString activeScreen() const;
    FlowScreen* activeFlowScreen() const;
    // The stored app_state rows as "state|command", bottom first.
    QStringList savedStack() const;
    QStringList historyNames() const;
    bool isBusy() const;
    const QList<FakeAnimation*>& drivers() const { return _drivers; }

private:
    QString _appType;
    std::unique_ptr<FakeNavigator> _navigator;
    std::unique_ptr<JRVSuite> _controller;
    QList<FakeAnimation*> _drivers;
    std::function<Animation*(const StandardAnimationIdentity*)> _replacedFactory;
};
