#include "JRVSuite.h"

#include "AppError.h"
#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "Log.h"
#include "Resource.h"
#include "TestReset.h"
#include "controller/Animation.h"
#include "controller/INavigator.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/StateMachine.h"
#include "controller/ViewClass.h"
#include "model/DatabaseError.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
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
#include "suite/model/user/UserDB.h"
#include "suite/view/JRVSuiteViewIdentity.h"

#include <QFileInfo>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <utility>

namespace {
JRVSuite::DriverFactory g_driverFactory;
const QString SUBMIT_LOCATION = QStringLiteral("JRVSuite:submitInput");

QString nameOf(const NamedIdentity* identity)
{
    return identity ? identity->name() : QStringLiteral("none");
}

// The exception's class as written in the source ("std::runtime_error").
QString kindOf(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && readable ? readable.get() : mangled);
}

// The extra information of an input: an answer letter by its name, text as it stands.
QString describe(const QVariant& info)
{
    if (info.metaType() == QMetaType::fromType<const JRVSuiteAnswerChoiceIdentity*>())
        return nameOf(info.value<const JRVSuiteAnswerChoiceIdentity*>());
    if (info.canConvert<QString>())
        return info.toString();
    return QString::fromUtf8(info.typeName());
}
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
    _lastSaved = _stateMachine->history();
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
    if (navigator)
        Animation::setInnerNavigator(navigator);
    const bool outermost = _submitDepth == 0;
    const StateIdentity* state = _stateMachine->currentState();
    // The step is one transaction, from its first input to the save that ends it: a kill on
    // the way restarts before the step. Every write of it stops at its first failure.
    if (outermost && !_stateMachine->isInProgress())
        UserDB::it().beginStep();
    ++_submitDepth;
    bool result = false;
    try {
        result = _stateMachine->newInput(command, info);
    } catch (...) {
        --_submitDepth;
        // An input submitted from inside a step belongs to the outer input's report.
        if (!outermost)
            throw;
        reportEscapedError(std::current_exception(), state, command, info);
        return false;
    }
    --_submitDepth;
    // A refused input or a step without animation must not leave the inner navigator
    // designated for the next, unrelated input.
    if (outermost && !_stateMachine->isInProgress()) {
        Animation::setInnerNavigator(nullptr);
        closeStep(SUBMIT_LOCATION);
    }
    return result;
}

void JRVSuite::reportEscapedError(const std::exception_ptr& escaped, const StateIdentity* state,
                                  const CommandIdentity* command, const QVariant& info)
{
    QString kind = QStringLiteral("unknown exception");
    QString location = SUBMIT_LOCATION;
    QString message;
    QString detail;
    try {
        std::rethrow_exception(escaped);
    } catch (const AppError& error) {
        kind = QStringLiteral("AppError");
        if (!error.context().isEmpty())
            location = error.context();
        message = error.message();
        detail = error.detail();
    } catch (const std::exception& error) {
        kind = kindOf(error);
        message = QString::fromUtf8(error.what());
    } catch (...) {
    }
    if (message.isEmpty())
        message = Resource::it().getString(QStringLiteral("error.problemsEncountered"));

    QString context = QStringLiteral("%1 on input '%2' in state '%3'").arg(kind, nameOf(command), nameOf(state));
    if (info.isValid())
        context += QStringLiteral(" with '%1'").arg(describe(info));
    // What the raiser named (a record's kind and key) is for the log only.
    const QString logged = detail.isEmpty() ? message : message + QStringLiteral(" [") + detail + QLatin1Char(']');
    Log::it().error(SUBMIT_LOCATION, QStringLiteral("[%1] %2: %3").arg(location, context, logged));

    // A write of the step did not reach the file: the step is not saved.
    const bool unsaved = UserDB::it().stepWriteFailed();
    recoverFromError();
    if (unsaved) {
        recoverFromFailedSave(SUBMIT_LOCATION);
        return;
    }
    // What the step wrote before the error is kept, as the screen it stopped on shows it.
    if (!closeStep(SUBMIT_LOCATION))
        return;
    emit errorRaised(location, message);
}

bool JRVSuite::closeStep(const QString& location)
{
    UserDB& db = UserDB::it();
    try {
        db.commitStep();
    } catch (const DatabaseError&) {
        recoverFromFailedSave(location);
        return false;
    }
    db.endStep();
    return true;
}

void JRVSuite::recoverFromError()
{
    _stateMachine->returnToIdle();
    Animation::setInnerNavigator(nullptr);

    // Never leave the user on a blank transit screen: go back to the last saved stack.
    const StateIdentity* top = _stateMachine->currentState();
    const State* state = top ? _stateMachine->lookupState(top) : nullptr;
    const ViewClass* blank = viewClass(V::NONE);
    if (!state || !state->view() || state->view() == blank)
        showLastSaved();
}

void JRVSuite::showLastSaved()
{
    _stateMachine->setHistory(_lastSaved.isEmpty() ? std::nullopt : std::optional(_lastSaved));
    const StateIdentity* restored = _stateMachine->currentState();
    const State* shown = restored ? _stateMachine->lookupState(restored) : nullptr;
    if (shown && shown->view() && _navigator) {
        while (_navigator->viewCount() > 1)
            _navigator->popView();
        if (_navigator->viewCount() == 1)
            _navigator->replaceView(shown->view(), this);
        else
            _navigator->pushView(shown->view(), this);
    }
}

void JRVSuite::recoverFromFailedSave(const QString& location)
{
    UserDB& db = UserDB::it();
    // Why, when the engine said: no space, a file that refuses changes, damage.
    const AppErrorIdentity* cause = db.faultError(db.stepFault());
    // Nothing of the step stays: it is repeated from the last save.
    db.rollbackStep();
    db.endStep();
    const QString why = cause ? QLatin1Char(' ')
                                    + AppError(location, cause, {QFileInfo(db.filePath()).absoluteFilePath()}).message()
                              : QString();
    // A commit the file refused once its journal was written leaves that journal to be played
    // back before the file can be read again, which takes a file that can be written: until
    // then nothing saved can be shown, and a screen without it would not be what the next
    // start shows. The app closes; started again, it rolls the step back and goes on.
    if (db.isOpen() && !db.commonPlainQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        Log::it().warning(location, QStringLiteral("The step was not saved and the saved progress cannot be read"));
        // Damage found by the read is told on its own, and closes the app as well.
        if (!db.isDamaged())
            emit closingError(location, Resource::it().getString(QStringLiteral("error.stepNotSavedClosing")) + why);
        return;
    }
    const QString message = Resource::it().getString(QStringLiteral("error.stepNotSaved")) + why;
    Log::it().warning(location, QStringLiteral("The step was not saved; back to the last saved history"));
    // The models as a restart would find them.
    AppModel::it().restoreSavedSession();
    if (_sessionStates.contains(_lastSaved.isEmpty() ? nullptr : _lastSaved.last().state())
        && AppModel::it().sessionId() == 0)
        _lastSaved.clear();
    showLastSaved();
    emit errorRaised(location, message);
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
    const QList<BackTrack> history = _stateMachine->history();
    // The navigation goes into the step's transaction, and the step is committed with it.
    bool saved = AppModel::it().saveAppState(history);
    if (saved) {
        try {
            UserDB::it().commitStep();
        } catch (const DatabaseError&) {
            saved = false;
        }
    }
    if (saved) {
        _lastSaved = history;
        UserDB::it().endStep();
        return;
    }
    // Without an open file nothing was ever saved here; there is nothing to go back to.
    if (!UserDB::it().isOpen()) {
        UserDB::it().endStep();
        return;
    }
    recoverFromFailedSave(QStringLiteral("JRVSuite:onStateMachineFinished"));
}

void JRVSuite::onExitApp()
{
    emit exit();
}
