#pragma once
#include "controller/BackTrack.h"

#include <QString>
#include <initializer_list>

class JRVSuiteAppSettingIdentity;
class StateIdentity;
class StateMachine;
struct JRVSuiteStudyApp;

// What every production shares: its log location, the check of the state it runs in, the
// instruction settings, and bounded walks down the history (a damaged restored stack must
// never make a loop run past the bottom).
namespace ProductionSupport {

// "<ClassName>:execute".
QString location(const char* className);

// True when the top state is one of `states`; otherwise logs the state-check error.
bool checkState(const StateMachine& machine, const QString& location,
                std::initializer_list<const StateIdentity*> states);
void logUnexpectedState(const StateMachine& machine, const QString& location);

// A stored "true"; a missing setting is not.
bool isSettingTrue(const JRVSuiteAppSettingIdentity* key);
void setSettingTrue(const JRVSuiteAppSettingIdentity* key);

// Whether an entry of the state lies below the top entry.
bool isBelowTop(const StateMachine& machine, const StateIdentity* state);

// History rewrites written as the after line of their comment, bottom first, without
// animating. pushEntries puts the entries on top; rewriteTop puts them in place of the top
// entry (name that entry among them, read before the call, to keep it); popAbove pops every
// entry above the highest one of the state, which must lie below the top (isBelowTop).
void pushEntries(StateMachine& machine, std::initializer_list<BackTrack> entries);
void rewriteTop(StateMachine& machine, std::initializer_list<BackTrack> entries);
void popAbove(StateMachine& machine, const StateIdentity* state);

// Pops while the top state is one of the app's card states; when one of its to-card states
// is then on top, pushes the last popped entry back: a to-card entry then carries exactly one
// card entry.
void trimCardEntries(StateMachine& machine, const JRVSuiteStudyApp& app);

}  // namespace ProductionSupport
