#pragma once
// What the study and session screens do to the models around the controller, for flows in
// the headless harness: their work as they appear, the shell's questions whose answers
// depend on the models, and the screen actions that change a model before they submit.
#include <QString>
#include <QStringList>
#include <QVariant>

class CommandIdentity;
class CommonModel;
class ControllerHarness;
class JRVSuiteAnswerChoiceIdentity;
class JRVSuiteApplicationIdentity;
class JRVSuiteButtonIdentity;
class JRVSuiteQuestionStateIdentity;

namespace StudyScreens {

// Installs the screens' rules; call after the harness is made (it clears them when it ends).
void install();

// The model of the current session's app type (nullptr without a session).
CommonModel* sessionModel();

// Screen actions: the model work, then the screen's own submit; each gives the submit's result.
bool tapTile(ControllerHarness& harness, const JRVSuiteApplicationIdentity* app);
bool tapChapter(ControllerHarness& harness, int chapterId, bool tick);
bool tapFilter(ControllerHarness& harness, const JRVSuiteQuestionStateIdentity* filter);
bool tapReview(ControllerHarness& harness, const JRVSuiteQuestionStateIdentity* reviewType);
// From the multiple-choice launch screen to the first question of a new study of chapter 1
// with every question (past the instructions); fails the test where a step is refused.
void toMCQuestion(ControllerHarness& harness);

// The answer buttons: the letter under which the session's order shows the answer id.
const JRVSuiteAnswerChoiceIdentity* letterOf(int answerId);
bool chooseLetter(ControllerHarness& harness, const JRVSuiteAnswerChoiceIdentity* letter);
// The answer button that carries the letter.
const JRVSuiteButtonIdentity* buttonOf(const JRVSuiteAnswerChoiceIdentity* letter);
bool chooseAnswer(ControllerHarness& harness, int answerId);
// The current question's solution, and an answer of it that is not the solution.
int solutionOfCurrent();
int wrongAnswerOfCurrent();

// The stored state letter of a question ("U" when none is stored).
QString questionState(int questionId);
// The session's stored chapter rows.
int chapterRows(int sessionId);
// The session's totals as "U=.. S=.. C=.. I=..".
QString totals();

}  // namespace StudyScreens
