#pragma once
#include "controller/BackTrack.h"
#include "controller/IInputSink.h"
#include "controller/IScreenData.h"
#include "controller/State.h"
#include "controller/ViewEvent.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

class Animation;
class AnimationIdentity;
class ProductionIdentity;
class IProduction;
class INavigator;
class InputStep;
class JRVSuiteApplicationIdentity;
struct JRVSuiteStudyApp;
class JRVSuiteToolbarEvent;
class JRVSuiteViewIdentity;
class StandardAnimationIdentity;
class StateMachine;
class ViewClass;

// The application controller: builds the navigation tables of the app type, owns the engine,
// hands every input to its step (InputStep: the save when a chain ends, the errors that
// escape), and relays the engine's exit and the step's errors. It is the data of every screen
// and the object on which screens raise their toolbar events for the shell.
class JRVSuite : public QObject, public IInputSink, public IScreenData {
    Q_OBJECT
public:
    // Builds one animation driver for a key; the view code binds the real drivers, tests fakes.
    using DriverFactory = std::function<Animation*(const StandardAnimationIdentity* key)>;
    static DriverFactory bindDriverFactory(DriverFactory factory);

    // Builds the tables of the app type and starts the engine on the saved stack.
    JRVSuite(const JRVSuiteApplicationIdentity* appId, INavigator* navigator, QObject* parent = nullptr);
    ~JRVSuite() override;

    bool submitInput(const CommandIdentity* command, INavigator* navigator = nullptr,
                     const QVariant& info = QVariant()) override;

    StateMachine& stateMachine() const { return *_stateMachine; }
    const JRVSuiteApplicationIdentity* appId() const { return _appId; }
    int backgroundColor() const override { return _backgroundColor; }
    void setBackgroundColor(int color) { _backgroundColor = color; }
    bool isInternetConnection() const override;
    // The error that restoring the saved session met at start-up (shown by the shell), or "".
    const QString& startupError() const { return _startupError; }

    // The screen class registered under the key, or nullptr when the app type has none.
    const ViewClass* viewClass(const JRVSuiteViewIdentity* key) const { return _view.value(key, nullptr); }
    int registeredViewCount() const { return _view.size(); }
    // The states handed to the engine, in definition order.
    const QList<State>& states() const { return _states; }
    int productionCount() const { return _productions.size(); }
    int transitionMapCount() const { return _transitionMapCount; }
    // The driver of an animation key (every key has one).
    Animation* driver(const StandardAnimationIdentity* key) const;

    // Dispatches a toolbar event for the shell (screens call this).
    void dispatchToolbarEvent(const JRVSuiteToolbarEvent& event) override;

    void onExitApp();

signals:
    void changeToolbar(const JRVSuiteToolbarEvent& event);
    void pressButton(const JRVSuiteToolbarEvent& event);
    void exit();
    // An error escaped a step, or its save failed; logged already, the shell shows it. The app
    // stays usable.
    void errorRaised(const QString& location, const QString& message);
    // A failure the app cannot go on from; the shell shows it and the app closes.
    void closingError(const QString& location, const QString& message);

private:
    using TransitionMaps = QHash<const StateIdentity*, State::Transitions>;

    void createCommonStateMachineParts();
    void createSuiteStateMachineParts();
    void createRNStateMachineParts();
    void createFCStateMachineParts();
    void createMCStateMachineParts();
    void createFEStateMachineParts();
    // One table group: built when the app type holds the app, in the order screens, productions,
    // transition maps, states.
    void createStateMachineParts(const JRVSuiteStudyApp& app, void (JRVSuite::*createProductions)(),
                                 void (*defineTransitions)(TransitionMaps&));

    void registerView(const JRVSuiteViewIdentity* key);
    void registerProduction(const ProductionIdentity* key, IProduction* production);
    void defineState(const StateIdentity* state, const JRVSuiteViewIdentity* screen, bool needsSession = false);
    void createRNProductions();
    void createFCProductions();
    void createMCProductions();
    void createFEProductions();
    void createAnimations();

    void pushInitialView(const ViewEvent& event);
    void onStateMachineFinished();
    std::optional<QList<BackTrack>> checkedSavedStack(std::optional<QList<BackTrack>> stack) const;

    const JRVSuiteApplicationIdentity* _appId;
    INavigator* _navigator;
    QHash<const JRVSuiteViewIdentity*, const ViewClass*> _view;
    QList<State> _states;
    QHash<const ProductionIdentity*, IProduction*> _productions;
    std::vector<std::unique_ptr<IProduction>> _ownedProductions;
    TransitionMaps _transitionMaps;
    int _transitionMapCount = 0;
    QHash<const AnimationIdentity*, Animation*> _animations;
    StateMachine* _stateMachine = nullptr;
    int _backgroundColor = 0;

    // States that only make sense inside a study session (a restored stack may not end on one
    // without its session).
    QSet<const StateIdentity*> _sessionStates;
    // The life of each outermost input: its step, its save and its errors.
    InputStep* _step = nullptr;
    QString _startupError;
};
