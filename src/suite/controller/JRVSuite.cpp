#include "JRVSuite.h"

#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "TestReset.h"
#include "controller/Animation.h"
#include "controller/INavigator.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/StateMachine.h"
#include "controller/ViewClass.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/InputStep.h"
#include "suite/controller/JRVSuiteProductionIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/controller/JRVSuiteTransitionTables.h"
#include "suite/controller/NetworkInterfaces.h"
#include "suite/controller/production/CloseAppProduction.h"
#include "suite/controller/production/CloseSetupProduction.h"
#include "suite/controller/production/FCAlternateFlipProduction.h"
#include "suite/controller/production/FCChapterCloseProduction.h"
#include "suite/controller/production/FCChapterSelectProduction.h"
#include "suite/controller/production/FCChapterUnselectProduction.h"
#include "suite/controller/production/FCCloseAnswerProduction.h"
#include "suite/controller/production/FCPreviousQuestionProduction.h"
#include "suite/controller/production/FCQuitSummaryProduction.h"
#include "suite/controller/production/FCShuffleProduction.h"
#include "suite/controller/production/FCSortProduction.h"
#include "suite/controller/production/FCStartProduction.h"
#include "suite/controller/production/FCWhatsNextProduction.h"
#include "suite/controller/production/FEAfterAnsweredProduction.h"
#include "suite/controller/production/FEAfterReviewedProduction.h"
#include "suite/controller/production/FEAnswerQuestionProduction.h"
#include "suite/controller/production/FEBeginReviewProduction.h"
#include "suite/controller/production/FECloseAnswerProduction.h"
#include "suite/controller/production/FECloseQuestionProduction.h"
#include "suite/controller/production/FEPreviousReviewedProduction.h"
#include "suite/controller/production/FEQuitSummaryProduction.h"
#include "suite/controller/production/FEStartProduction.h"
#include "suite/controller/production/MCAfterAnsweredProduction.h"
#include "suite/controller/production/MCAfterReviewedProduction.h"
#include "suite/controller/production/MCAnswerQuestionProduction.h"
#include "suite/controller/production/MCBeginReviewProduction.h"
#include "suite/controller/production/MCChapterCloseProduction.h"
#include "suite/controller/production/MCChapterSelectProduction.h"
#include "suite/controller/production/MCChapterUnselectProduction.h"
#include "suite/controller/production/MCCloseAnswerProduction.h"
#include "suite/controller/production/MCCloseQuestionProduction.h"
#include "suite/controller/production/MCPreviousReviewedProduction.h"
#include "suite/controller/production/MCQuitSummaryProduction.h"
#include "suite/controller/production/MCShuffleProduction.h"
#include "suite/controller/production/MCSortProduction.h"
#include "suite/controller/production/MCStartProduction.h"
#include "suite/controller/production/RNChapterCloseProduction.h"
#include "suite/controller/production/RNChapterSelectProduction.h"
#include "suite/controller/production/RNChapterUnselectProduction.h"
#include "suite/controller/production/RNFinishStudyProduction.h"
#include "suite/controller/production/RNPageBackwardProduction.h"
#include "suite/controller/production/RNPageForwardProduction.h"
#include "suite/controller/production/RNQuitSummaryProduction.h"
#include "suite/controller/production/RNStartProduction.h"
#include "suite/controller/production/RNWhatsNextProduction.h"
#include "suite/model/AppModel.h"
#include "suite/view/JRVSuiteViewIdentity.h"

#include <utility>

namespace {
JRVSuite::DriverFactory g_driverFactory;
}  // namespace

JRVSuite::DriverFactory JRVSuite::bindDriverFactory(DriverFactory factory)
{
    return TestReset::exchange(g_driverFactory, std::move(factory));
}

JRVSuite::JRVSuite(const JRVSuiteApplicationIdentity* appId, INavigator* navigator, QObject* parent)
    : QObject(parent), _appId(appId), _navigator(navigator)
{
    createCommonStateMachineParts();
    createSuiteStateMachineParts();
    createRNStateMachineParts();
    createFCStateMachineParts();
    createMCStateMachineParts();
    createFEStateMachineParts();
    _transitionMapCount = _transitionMaps.size();
    _transitionMaps.clear();
    createAnimations();

    Animation::setMainApp(this);
    Animation::setNavigator(navigator);

    const JRVSuiteStudyApp* app = JRVSuiteStudyApp::of(appId);
    const StateIdentity* initial = app ? app->states.launch : S::NONE;

    _stateMachine = new StateMachine(initial, _states, _productions, _animations, this);
    connect(_stateMachine, &StateMachine::push, this, &JRVSuite::pushInitialView, Qt::DirectConnection);
    connect(_stateMachine, &StateMachine::finished, this, &JRVSuite::onStateMachineFinished, Qt::DirectConnection);
    connect(_stateMachine, &StateMachine::exit, this, &JRVSuite::onExitApp, Qt::DirectConnection);

    std::optional<QList<BackTrack>> saved;
    if (appId) {
        AppModel& model = AppModel::it();
        saved = model.loadSavedPlace();
        // Only a stack that shows the study needs its model and content.db now; one that ends
        // on a launch screen leaves them to the next session's start.
        if (saved && !saved->isEmpty() && _sessionStates.contains(saved->last().state()))
            model.restoreStudy();
        _startupError = model.restoreError();
    }
    _stateMachine->start(checkedSavedStack(saved), viewClass(V::NONE));
    _step = new InputStep(*_stateMachine, navigator, this, viewClass(V::NONE), _sessionStates, _stateMachine->history(),
                          this);
    connect(_step, &InputStep::errorRaised, this, &JRVSuite::errorRaised, Qt::DirectConnection);
    connect(_step, &InputStep::closingError, this, &JRVSuite::closingError, Qt::DirectConnection);
}

JRVSuite::~JRVSuite()
{
    if (Animation::mainApp() == this)
        Animation::setMainApp(nullptr);
}

void JRVSuite::registerView(const JRVSuiteViewIdentity* key)
{
    _view.insert(key, ViewClass::of(key));
}

void JRVSuite::registerProduction(const ProductionIdentity* key, IProduction* production)
{
    _ownedProductions.emplace_back(production);
    _productions.insert(key, production);
}

void JRVSuite::defineState(const StateIdentity* state, const JRVSuiteViewIdentity* screen, bool needsSession)
{
    _states.append(State(state, _transitionMaps.value(state), viewClass(screen)));
    if (needsSession)
        _sessionStates.insert(state);
}

void JRVSuite::createCommonStateMachineParts()
{
    registerView(V::NONE);
    registerView(V::CONTACT_US);
    registerProduction(P::CLOSE_APP, new CloseAppProduction);
    registerProduction(P::CLOSE_SETUP, new CloseSetupProduction);
    JRVSuiteTransitionTables::defineCommonStateTransitions(_transitionMaps);
    defineState(S::CONTACT_US, V::CONTACT_US);
}

void JRVSuite::createSuiteStateMachineParts()
{
    createStateMachineParts(JRVSuiteStudyApp::suite(), nullptr, &JRVSuiteTransitionTables::defineSuiteStateTransitions);
}

void JRVSuite::createRNStateMachineParts()
{
    createStateMachineParts(JRVSuiteStudyApp::reviewNotes(), &JRVSuite::createRNProductions,
                            &JRVSuiteTransitionTables::defineRNStateTransitions);
}

void JRVSuite::createFCStateMachineParts()
{
    createStateMachineParts(JRVSuiteStudyApp::flashCards(), &JRVSuite::createFCProductions,
                            &JRVSuiteTransitionTables::defineFCStateTransitions);
}

void JRVSuite::createMCStateMachineParts()
{
    createStateMachineParts(JRVSuiteStudyApp::multipleChoice(), &JRVSuite::createMCProductions,
                            &JRVSuiteTransitionTables::defineMCStateTransitions);
}

void JRVSuite::createFEStateMachineParts()
{
    createStateMachineParts(JRVSuiteStudyApp::finalExam(), &JRVSuite::createFEProductions,
                            &JRVSuiteTransitionTables::defineFEStateTransitions);
}

void JRVSuite::createStateMachineParts(const JRVSuiteStudyApp& app, void (JRVSuite::*createProductions)(),
                                       void (*defineTransitions)(TransitionMaps&))
{
    if (!app.isBuiltFor(_appId))
        return;
    for (const JRVSuiteViewIdentity* key : app.screens())
        registerView(key);
    if (createProductions)
        (this->*createProductions)();
    defineTransitions(_transitionMaps);
    // Their screens and maps are built in the suite as well, where no state holds them.
    if (app.runsAloneIn(_appId))
        for (const JRVSuiteStudyApp::StateScreen& s : app.launchStates)
            defineState(s.state, s.screen);
    for (const JRVSuiteStudyApp::StateScreen& s : app.sessionStates)
        defineState(s.state, s.screen, true);
}

void JRVSuite::createRNProductions()
{
    registerProduction(P::RN_START, new RNStartProduction);
    registerProduction(P::RN_CH_CLOSE, new RNChapterCloseProduction);
    registerProduction(P::RN_CH_SELECT, new RNChapterSelectProduction);
    registerProduction(P::RN_CH_UNSELECT, new RNChapterUnselectProduction);
    registerProduction(P::RN_PAGE_BACKWARD, new RNPageBackwardProduction);
    registerProduction(P::RN_PAGE_FORWARD, new RNPageForwardProduction);
    registerProduction(P::RN_WHATS_NEXT, new RNWhatsNextProduction);
    registerProduction(P::RN_FINISH_STUDY, new RNFinishStudyProduction);
    registerProduction(P::RN_QUIT_SUMMARY, new RNQuitSummaryProduction);
}

void JRVSuite::createFCProductions()
{
    registerProduction(P::FC_START, new FCStartProduction);
    registerProduction(P::FC_CH_CLOSE, new FCChapterCloseProduction);
    registerProduction(P::FC_CH_SELECT, new FCChapterSelectProduction);
    registerProduction(P::FC_CH_UNSELECT, new FCChapterUnselectProduction);
    registerProduction(P::FC_SHUFFLE, new FCShuffleProduction);
    registerProduction(P::FC_SORT, new FCSortProduction);
    registerProduction(P::FC_PREVIOUS_QUESTION, new FCPreviousQuestionProduction);
    registerProduction(P::FC_CLOSE_ANSWER, new FCCloseAnswerProduction);
    registerProduction(P::FC_FLIP_ALTERNATE, new FCAlternateFlipProduction);
    registerProduction(P::FC_WHATS_NEXT, new FCWhatsNextProduction);
    registerProduction(P::FC_QUIT_SUMMARY, new FCQuitSummaryProduction);
}

void JRVSuite::createMCProductions()
{
    registerProduction(P::MC_START, new MCStartProduction);
    registerProduction(P::MC_CH_CLOSE, new MCChapterCloseProduction);
    registerProduction(P::MC_CH_SELECT, new MCChapterSelectProduction);
    registerProduction(P::MC_CH_UNSELECT, new MCChapterUnselectProduction);
    registerProduction(P::MC_SHUFFLE, new MCShuffleProduction);
    registerProduction(P::MC_SORT, new MCSortProduction);
    registerProduction(P::MC_CLOSE_QUESTION, new MCCloseQuestionProduction);
    registerProduction(P::MC_ANSWER_QUESTION, new MCAnswerQuestionProduction);
    registerProduction(P::MC_CLOSE_ANSWER, new MCCloseAnswerProduction);
    registerProduction(P::MC_AFTER_ANSWERED, new MCAfterAnsweredProduction);
    registerProduction(P::MC_AFTER_REVIEWED, new MCAfterReviewedProduction);
    registerProduction(P::MC_PREVIOUS_REVIEWED, new MCPreviousReviewedProduction);
    registerProduction(P::MC_BEGIN_REVIEW, new MCBeginReviewProduction);
    registerProduction(P::MC_QUIT_SUMMARY, new MCQuitSummaryProduction);
}

void JRVSuite::createFEProductions()
{
    registerProduction(P::FE_START, new FEStartProduction);
    registerProduction(P::FE_CLOSE_QUESTION, new FECloseQuestionProduction);
    registerProduction(P::FE_ANSWER_QUESTION, new FEAnswerQuestionProduction);
    registerProduction(P::FE_CLOSE_ANSWER, new FECloseAnswerProduction);
    registerProduction(P::FE_AFTER_ANSWERED, new FEAfterAnsweredProduction);
    registerProduction(P::FE_AFTER_REVIEWED, new FEAfterReviewedProduction);
    registerProduction(P::FE_BEGIN_REVIEW, new FEBeginReviewProduction);
    registerProduction(P::FE_QUIT_SUMMARY, new FEQuitSummaryProduction);
    registerProduction(P::FE_PREVIOUS_REVIEWED, new FEPreviousReviewedProduction);
}

void JRVSuite::createAnimations()
{
    for (const StandardAnimationIdentity* key : StandardAnimationIdentity::all()) {
        Animation* driver = g_driverFactory ? g_driverFactory(key) : nullptr;
        if (!driver)
            continue;
        driver->setParent(this);
        _animations.insert(key, driver);
    }
}

Animation* JRVSuite::driver(const StandardAnimationIdentity* key) const
{
    return _animations.value(key, nullptr);
}

std::optional<QList<BackTrack>> JRVSuite::checkedSavedStack(std::optional<QList<BackTrack>> stack) const
{
    // A study screen needs its session: without one the stack cannot be shown as saved.
    if (stack && !stack->isEmpty() && _sessionStates.contains(stack->last().state()) && AppModel::it().sessionId() == 0)
        return std::nullopt;
    return stack;
}

bool JRVSuite::submitInput(const CommandIdentity* command, INavigator* navigator, const QVariant& info)
{
    return _step->submit(command, navigator, info);
}

bool JRVSuite::isInternetConnection() const
{
    // Any active interface but the loopback: on a desktop the connection is as often wired
    // as wireless, and a phone's is wifi or mobile.
    for (const NetworkInterfaces::Interface& nic : NetworkInterfaces::list()) {
        if (nic.active && nic.name.toLower() != QLatin1String("loopback"))
            return true;
    }
    return false;
}

void JRVSuite::dispatchToolbarEvent(const JRVSuiteToolbarEvent& event)
{
    if (event.type() == JRVSuiteToolbarEvent::PRESS_BUTTON)
        emit pressButton(event);
    else
        emit changeToolbar(event);
}

void JRVSuite::pushInitialView(const ViewEvent& event)
{
    if (_navigator && event.viewClass())
        _navigator->pushView(event.viewClass(), this);
}

void JRVSuite::onStateMachineFinished()
{
    _step->chainEnded();
}

void JRVSuite::onExitApp()
{
    emit exit();
}
