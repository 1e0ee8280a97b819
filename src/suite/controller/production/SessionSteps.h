#pragma once
#include <QString>

class CommandIdentity;
class JRVSuiteApplicationIdentity;
class StateIdentity;
class StateMachine;

// The session and list steps that the start, chapter, order and quit productions of the
// four apps share; each production passes its app's states and its log location.
namespace SessionSteps {

// Starts a session of the app (the final exam also draws its exam) and submits the app's
// start command.
bool start(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const CommandIdentity* startCommand);

bool chapterSelect(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* none,
                   const StateIdentity* some, const QString& location);
bool chapterUnselect(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* some,
                     const QString& location);
bool chapterClose(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* none,
                  const StateIdentity* some, const QString& location);

// Replaces the breakdown entry by one of the other breakdown state (shuffle and sort).
bool replaceBreakdown(StateMachine& machine, const StateIdentity* from, const StateIdentity* to,
                      const QString& location);

// Leaves the summary for the app's launch screen (single app) or the app selection (suite),
// fading back as if the summary had been entered from there by `quitInput`.
bool quitSummary(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* summary,
                 const StateIdentity* launch, const CommandIdentity* quitInput, const QString& location);

}  // namespace SessionSteps
