#pragma once
#include <QString>
#include <QVariant>

class StateMachine;
struct JRVSuiteStudyApp;

// The question and answer card steps that multiple choice and the final exam share. Each
// production passes its app's row (one with a quiz part) and its log location.
namespace QuizCardSteps {

// The position of an answer letter (A 0 ... D 3), or -1 when the data is not a letter.
int letterPosition(const QVariant& info);

bool answerQuestion(StateMachine& machine, const JRVSuiteStudyApp& app, const QVariant& info, const QString& location);
bool closeQuestion(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool closeAnswer(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool afterAnswered(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool afterReviewed(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool previousReviewed(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);
bool beginReview(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location);

}  // namespace QuizCardSteps
