#pragma once
#include <QList>
#include <QString>

class CommandIdentity;
class StateIdentity;

// One saved entry of the navigation history, a row of table app_state: the state and the
// input that entered it, by ordinal from the bottom of the stack.
class AppStateData {
public:
    AppStateData(int appStateId, const StateIdentity* state, const CommandIdentity* input);

    // Every row by ascending ordinal; a name this build does not register reads as null.
    // MISSING_DATABASE_RECORD when the table has no row or cannot be read.
    static QList<AppStateData> fetch();
    // Deletes every row, then stores the steps with ordinals 0, 1, ... Callers hold the
    // transaction. FAILED_DATABASE_DELETE / FAILED_DATABASE_INSERT; a step without a state
    // or an input cannot be stored and fails as an insert.
    static void replace(const QList<AppStateData>& steps);
    // Deletes every row (an empty table is no failure).
    static void remove();

    int appStateId() const { return _appStateId; }
    const StateIdentity* state() const { return _state; }
    const CommandIdentity* input() const { return _input; }

    // Text of "data.appStateData", read once.
    static const QString& dataName();

private:
    int _appStateId;
    const StateIdentity* _state;
    const CommandIdentity* _input;
};
