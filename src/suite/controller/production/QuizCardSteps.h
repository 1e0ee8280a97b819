#pragma once
#include <QString>
#include <QVariant>

class CommonModel;
class JRVSuiteAppSettingIdentity;
class StateIdentity;
class StateMachine;

// The question and answer card steps that multiple choice and the final exam share. Each
// production passes its app's description and its log location.
namespace QuizCardSteps {

struct App {
    bool isFinalExam;
    const StateIdentity* question;
    const StateIdentity* answer;
    const StateIdentity* answered;
    const StateIdentity* review;
    const StateIdentity* summary;
    const JRVSuiteAppSettingIdentity* studyInstructionsShown;
    CommonModel& (*model)();
    bool (*isInReview)();
    void (*setInReview)(bool);
    // On: the answer card follows every answer.
    bool (*showsAnswer)();
    bool (*isCardState)(const StateIdentity*);
    void (*clearQuestionsAndAnswers)(StateMachine&);
};

const App& multipleChoice();
const App& finalExam();

// The position of an answer letter (A 0 ... D 3), or -1 when the data is not a letter.
int letterPosition(const QVariant& info);

bool answerQuestion(StateMachine& machine, const App& app, const QVariant& info, const QString& location);
bool closeQuestion(StateMachine& machine, const App& app, const QString& location);
bool closeAnswer(StateMachine& machine, const App& app, const QString& location);
bool afterAnswered(StateMachine& machine, const App& app, const QString& location);
bool afterReviewed(StateMachine& machine, const App& app, const QString& location);
bool previousReviewed(StateMachine& machine, const App& app, const QString& location);
bool beginReview(StateMachine& machine, const App& app, const QString& location);

}  // namespace QuizCardSteps
