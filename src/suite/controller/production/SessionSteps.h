#pragma once
#include <QString>

class StateMachine;
struct JRVSuiteStudyApp;

// The session and list steps that the start, chapter, order and quit productions of the
// study apps share; each production passes its app's row and its log location.
namespace SessionSteps {

// Starts a session of the app (and the study that begins with it) and submits the app's
// start command.
bool start(StateMachine& machine, const JRVSuiteStudyApp& app);

bool chapterSelect(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool chapterUnselect(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool chapterClose(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);

// Replace the breakdown entry in one order by one in the other.
bool shuffle(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool sort(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);

// Leaves the summary for the app's launch screen (the app alone) or the app selection (suite),
// fading back as if the summary had been entered from there by the app's quit command.
bool quitSummary(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);

}  // namespace SessionSteps
