#include "InputStep.h"

#include "AppError.h"
#include "CommandIdentity.h"
#include "EscapedError.h"
#include "Log.h"
#include "Resource.h"
#include "controller/Animation.h"
#include "controller/IInputSink.h"
#include "controller/INavigator.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "controller/ViewClass.h"
#include "model/DatabaseError.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/user/UserDB.h"

#include <QFileInfo>
#include <utility>

namespace {
// The places the log and the alerts name: the controller's, whose calls these are.
const QString SUBMIT_LOCATION = QStringLiteral("JRVSuite:submitInput");
const QString FINISHED_LOCATION = QStringLiteral("JRVSuite:onStateMachineFinished");

QString nameOf(const NamedIdentity* identity)
{
    return identity ? identity->name() : QStringLiteral("none");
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

InputStep::InputStep(StateMachine& machine, INavigator* navigator, IInputSink* screenData, const ViewClass* blank,
                     QSet<const StateIdentity*> sessionStates, QList<BackTrack> lastSaved, QObject* parent)
    : QObject(parent), _machine(machine), _navigator(navigator), _screenData(screenData), _blank(blank),
      _sessionStates(std::move(sessionStates)), _lastSaved(std::move(lastSaved))
{
}

void InputStep::designate(INavigator* navigator)
{
    Animation::setInnerNavigator(navigator);
}

bool InputStep::submit(const CommandIdentity* command, INavigator* navigator, const QVariant& info)
{
    // An automatic input comes at the end of a screen change (its page has been told): the
    // next change runs in the main navigator unless an input designates another.
    if (CommandIdentity::isAutomatic(command))
        designate(nullptr);
    if (navigator)
        designate(navigator);
    const bool outermost = _depth == 0;
    const StateIdentity* state = _machine.currentState();
    // The step is one transaction, from its first input to the save that ends it: a kill on
    // the way restarts before the step. Every write of it stops at its first failure.
    if (outermost && !_machine.isInProgress())
        begin();
    ++_depth;
    bool result = false;
    try {
        result = _machine.newInput(command, info);
    } catch (...) {
        --_depth;
        // An input submitted from inside a step belongs to the outer input's report.
        if (!outermost)
            throw;
        fail(std::current_exception(), state, command, info);
        return false;
    }
    --_depth;
    // A refused input or a step without animation must not leave the inner navigator
    // designated for the next, unrelated input; nor its step open, unless the save at the
    // chain's end has closed it already.
    if (outermost && !_machine.isInProgress()) {
        designate(nullptr);
        close(SUBMIT_LOCATION);
    }
    return result;
}

void InputStep::begin()
{
    // A step left open by a chain that never ended keeps what it wrote.
    close(SUBMIT_LOCATION);
    UserDB::it().beginStep();
    _open = true;
}

bool InputStep::close(const QString& location)
{
    if (!_open)
        return true;
    UserDB& db = UserDB::it();
    try {
        db.commitStep();
    } catch (const DatabaseError&) {
        recoverFromFailedSave(location);
        return false;
    }
    _open = false;
    db.endStep();
    return true;
}

void InputStep::chainEnded()
{
    const QList<BackTrack> history = _machine.history();
    UserDB& db = UserDB::it();
    // The navigation goes into the step's transaction, and the step is committed with it.
    bool saved = AppModel::it().saveAppState(history);
    if (saved) {
        try {
            db.commitStep();
        } catch (const DatabaseError&) {
            saved = false;
        }
    }
    // Without an open file nothing was ever saved here; there is nothing to go back to.
    if (saved || !db.isOpen()) {
        if (saved)
            _lastSaved = history;
        if (std::exchange(_open, false))
            db.endStep();
        return;
    }
    recoverFromFailedSave(FINISHED_LOCATION);
}

void InputStep::fail(const std::exception_ptr& escaped, const StateIdentity* state, const CommandIdentity* command,
                     const QVariant& info)
{
    const EscapedError error = EscapedError::describe(escaped, SUBMIT_LOCATION);
    QString context = QStringLiteral("%1 on input '%2' in state '%3'").arg(error.kind, nameOf(command), nameOf(state));
    if (info.isValid())
        context += QStringLiteral(" with '%1'").arg(describe(info));
    // The one line of the error: the shell shows it without logging it again.
    Log::it().error(SUBMIT_LOCATION, QStringLiteral("[%1] %2: %3").arg(error.location, context, error.logText()));

    // A write of the step did not reach the file: the step is not saved.
    const bool unsaved = UserDB::it().stepWriteFailed();
    recoverFromError();
    if (unsaved) {
        recoverFromFailedSave(SUBMIT_LOCATION);
        return;
    }
    // What the step wrote before the error is kept, as the screen it stopped on shows it.
    if (!close(SUBMIT_LOCATION))
        return;
    emit errorRaised(error.location, error.message);
}

void InputStep::recoverFromError()
{
    _machine.returnToIdle();
    designate(nullptr);

    // Never leave the user on a blank transit screen: go back to the last saved stack.
    const StateIdentity* top = _machine.currentState();
    const State* state = top ? _machine.lookupState(top) : nullptr;
    if (!state || !state->view() || state->view() == _blank)
        showLastSaved();
}

void InputStep::showLastSaved()
{
    _machine.setHistory(_lastSaved.isEmpty() ? std::nullopt : std::optional(_lastSaved));
    const StateIdentity* restored = _machine.currentState();
    const State* shown = restored ? _machine.lookupState(restored) : nullptr;
    if (shown && shown->view() && _navigator) {
        while (_navigator->viewCount() > 1)
            _navigator->popView();
        if (_navigator->viewCount() == 1)
            _navigator->replaceView(shown->view(), _screenData);
        else
            _navigator->pushView(shown->view(), _screenData);
    }
}

void InputStep::recoverFromFailedSave(const QString& location)
{
    UserDB& db = UserDB::it();
    // Why, when the engine said: no space, a file that refuses changes, damage.
    const AppErrorIdentity* cause = db.faultError(db.stepFault());
    // Nothing of the step stays: it is repeated from the last save.
    db.rollbackStep();
    if (std::exchange(_open, false))
        db.endStep();
    const QString why = cause ? QLatin1Char(' ')
                                    + AppError(location, cause, {QFileInfo(db.filePath()).absoluteFilePath()}).message()
                              : QString();
    // A refused commit normally leaves the saved progress readable (nothing of the step reached
    // the write-ahead log). Should the file not read back, nothing saved can be shown, and a
    // screen without it would not be what the next start shows: the app closes, and started
    // again it goes on from the last saved step.
    if (db.isOpen() && !db.commonPlainQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        Log::it().warning(location, QStringLiteral("The step was not saved and the saved progress cannot be read"));
        // Damage found by the read is told on its own, and closes the app as well.
        if (!db.isDamaged())
            emit closingError(location, Resource::it().getString(QStringLiteral("error.stepNotSavedClosing")) + why);
        return;
    }
    const QString message = Resource::it().getString(QStringLiteral("error.stepNotSaved")) + why;
    // With what the person is told: the shell only shows it.
    Log::it().warning(location, QStringLiteral("The step was not saved; back to the last saved history: ") + message);
    // The models as a restart would find them.
    AppModel::it().restoreSavedSession();
    if (_sessionStates.contains(_lastSaved.isEmpty() ? nullptr : _lastSaved.last().state())
        && AppModel::it().sessionId() == 0)
        _lastSaved.clear();
    showLastSaved();
    emit errorRaised(location, message);
}
