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
    // Leaves one row per step with ordinals 0, 1, ... in list order, as deleting every row and
    // inserting the steps would, but rewrites only the rows from the first step that differs
    // from the stored ones. Callers hold the transaction. FAILED_DATABASE_DELETE /
    // FAILED_DATABASE_INSERT; a step without a state or an input cannot be stored and fails
    // as an insert.
    static void replace(const QList<AppStateData>& steps);
    // Deletes every row (an empty table is no failure).
    static void remove();

    int appStateId() const { return _appStateId; }
    const StateIdentity* state() const { return _state; }
    const CommandIdentity* input() const { return _input; }

    // Text of "data.appStateData", read once.
    static const QString& dataName();

private:
    // How many of the stored rows, from ordinal 0, already hold the first steps.
    static int firstChange(const QList<AppStateData>& steps);

    int _appStateId;
    const StateIdentity* _state;
    const CommandIdentity* _input;
};
