#pragma once
#include "controller/BackTrack.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <exception>

class CommandIdentity;
class IInputSink;
class INavigator;
class StateIdentity;
class StateMachine;
class ViewClass;

// The life of one outermost input, from the press to its saved navigation: the only writer of
// the inner navigator, the depth of inputs inside it, user.db's step (begun once, ended once),
// the save when the chain ends, the one report of an error that escapes, and the way back
// when the step cannot be kept.
//
// One tap, in the order it runs (an answer on a study page):
//   toolbar press       AppToolbars -> JRVSuite::submitInput -> submit(): the page's inner
//                       navigator designated, user.db's step begun (depth 0, engine idle)
//   engine row          StateMachine::newInput: the row of the top state for the input
//   production          a reduce: the model changes and its records commit, as savepoints
//                       inside the step's transaction
//   navigator change    a shift or unshift starts its driver in the designated navigator;
//                       newInput returns with the engine busy: the step stays open
//   end of animation    the driver's completeAnimation -> submit(AUTO_FORWARD or
//                       AUTO_REVERSE): the designation dropped, the chain goes on in the same step
//   saved navigation    a row halts: StateMachine::finished -> chainEnded(): the history
//                       written into the step, committed once, the step ended
// An input that ends without a halt (refused, or a step with nothing to animate) is closed at
// once by submit(): what it wrote is committed and the step ended. An error that escapes is
// logged once (kind, input, state, the raiser's words), the engine goes back to idle, and the
// step is kept as far as its screen shows it; a step whose write or commit failed is rolled
// back whole and the last saved history is shown again.
class InputStep : public QObject {
    Q_OBJECT
public:
    // `screenData` is the data of the screen shown again after an error; `blank` the class of
    // the transit screen that is never left on; `sessionStates` the states that need a study
    // session; `lastSaved` the history the engine started on.
    InputStep(StateMachine& machine, INavigator* navigator, IInputSink* screenData, const ViewClass* blank,
              QSet<const StateIdentity*> sessionStates, QList<BackTrack> lastSaved, QObject* parent = nullptr);

    // One input to the engine (JRVSuite::submitInput). An input from inside a running one
    // belongs to it: its error is the outer input's to report.
    bool submit(const CommandIdentity* command, INavigator* navigator, const QVariant& info);
    // The chain has ended (StateMachine::finished): its navigation is saved with the step.
    void chainEnded();

signals:
    // As JRVSuite's: errorRaised is logged here and the shell only shows it; closingError is
    // logged by the shell's fatal alert.
    void errorRaised(const QString& location, const QString& message);
    void closingError(const QString& location, const QString& message);

private:
    // The one writer of Animation's inner-navigator slot.
    static void designate(INavigator* navigator);
    void begin();
    // Commits what the step wrote and ends it; a refused commit is recovered as a failed save (false).
    bool close(const QString& location);
    void fail(const std::exception_ptr& escaped, const StateIdentity* state, const CommandIdentity* command,
              const QVariant& info);
    void recoverFromError();
    // A step whose save failed: the step rolled back, back to the last saved history and the
    // study model as user.db holds it, that screen shown, and the person told; when nothing
    // saved can be read back, told through closingError instead.
    void recoverFromFailedSave(const QString& location);
    // Puts the last saved history back on the engine and shows its screen.
    void showLastSaved();

    StateMachine& _machine;
    INavigator* _navigator;
    IInputSink* _screenData;
    const ViewClass* _blank;
    const QSet<const StateIdentity*> _sessionStates;
    // Where an error on a blank transit screen, or a failed save, returns to.
    QList<BackTrack> _lastSaved;
    int _depth = 0;
    // user.db's step is begun and not yet ended.
    bool _open = false;
};
