// The flows that multiple choice and the final exam share, one case per app.
#include "ControllerHarness.h"
#include "Flow.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace StudyScreens;

namespace {
// What a shared flow needs of one app: how it reaches a question, how an answer moves on, how
// a study ends at the summary and how the summary is left for a new study.
struct QuizRow {
    const char* name;
    // The app type the flows of the last Next run in, and the one the new study runs in.
    const char* alone;
    const char* beside;
    const Setting* studyShown;
    const Setting* reviewShown;
    CommonModel& (*model)();
    bool (*inReview)();
    // From the launch screen to the first question of a study.
    std::function<void(Flow&)> toFirstQuestion;
    // An answer and the step to the next question (or, on the last, the summary), with each
    // answer card shown.
    std::function<void(Flow&, bool right, bool last)> answerAndNext;
    // The history on the summary after the study.
    QStringList onSummary;
    // For the new study: the app type's start, its first answer and its end at the summary,
    // the way back from the summary, the new study, and the history after its first answer.
    std::function<void(Flow&)> beginBeside;
    std::function<void(Flow&, bool right)> firstAnswerBeside;
    std::function<void(Flow&)> toSummaryBeside;
    std::function<void(Flow&)> leaveSummary;
    std::function<void(Flow&)> againBeside;
    QStringList afterSecondFirstAnswer;
};

QString question(const QString& prefix)
{
    return prefix + " Outer View/" + prefix + " Question";
}

QString answerCard(const QString& prefix)
{
    return prefix + " Outer View/" + prefix + " Answer";
}

FlowStep answer(bool right, const QString& state, const QString& screen)
{
    return FlowStep{
        right ? "right answer" : "wrong answer",
        [right](ControllerHarness& h) { return chooseAnswer(h, right ? solutionOfCurrent() : wrongAnswerOfCurrent()); },
        state, screen};
}

FlowStep next(const QString& state, const QString& screen)
{
    return press("next", C::NEXT, B::NEXT, state, screen);
}

FlowStep studyAll(const char* label = "study all")
{
    return FlowStep{label, [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "MC Question", question("MC")};
}

FlowStep reviewAll(const QString& prefix)
{
    return FlowStep{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, prefix + " Answer",
                    answerCard(prefix)};
}

void mcToFirstQuestion(Flow& flow)
{
    flow.step(press("start", C::START, B::START, "MC Chapter None", "MC Chapter"));
    flow.step({"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); }, "MC Chapter Some",
               "MC Chapter"});
    flow.step(press("study button", C::NEXT, B::STUDY, "MC Breakdown Ordered", "MC Breakdown"));
    flow.step(studyAll());
}

const QStringList MC_ON_BREAKDOWN{"MC Splash|<start>", "MC Chapter None|start MC", "MC Chapter Some|select",
                                  "MC Chapter to Breakdown|next", "MC Breakdown Ordered|<auto>"};
const QStringList FE_TO_CARD{"FE Splash|<start>", "FE Splash to Card|start FE"};

const QuizRow& multipleChoice()
{
    static const QuizRow row{
        .name = "MC",
        .alone = "jrvosket",
        .beside = "jrvosket",
        .studyShown = Setting::MC_STUDY_INSTRUCTIONS_SHOWN,
        .reviewShown = Setting::MC_REVIEW_INSTRUCTIONS_SHOWN,
        .model = []() -> CommonModel& { return MCModel::it(); },
        .inReview = [] { return MCModel::it().isInReview(); },
        .toFirstQuestion = mcToFirstQuestion,
        .answerAndNext =
            [](Flow& flow, bool right, bool last) {
                flow.step(answer(right, "MC Answer", answerCard("MC")));
                flow.step(last ? next("MC Summary", "MC Summary") : next("MC Question", question("MC")));
            },
        .onSummary = MC_ON_BREAKDOWN + QStringList{"MC Breakdown to Card|next", "MC Summary|close"},
        .beginBeside = mcToFirstQuestion,
        .firstAnswerBeside =
            [](Flow& flow, bool right) {
                flow.step(answer(right, "MC Answer", answerCard("MC")));
                flow.step(next("MC Question", question("MC")));
            },
        .toSummaryBeside =
            [](Flow& flow) { flow.step(press("close", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary")); },
        .leaveSummary =
            [](Flow& flow) {
                flow.step(press("continue", C::CLOSE, B::CONTINUE, "MC Breakdown Ordered", "MC Breakdown"));
            },
        .againBeside = [](Flow& flow) { flow.step(studyAll("study all again")); },
        .afterSecondFirstAnswer = MC_ON_BREAKDOWN + QStringList{"MC Breakdown to Card|next", "MC Question|next"},
    };
    return row;
}

FlowStep examTile()
{
    return FlowStep{"exam tile",
                    [](ControllerHarness& h) { return tapTile(h, JRVSuiteApplicationIdentity::JRV_TEMRIC); },
                    "FE Question", question("FE")};
}

const QuizRow& finalExam()
{
    static const QuizRow row{
        .name = "FE",
        .alone = "jrvtemric",
        .beside = "jrvsuite",
        .studyShown = Setting::FE_STUDY_INSTRUCTIONS_SHOWN,
        .reviewShown = Setting::FE_REVIEW_INSTRUCTIONS_SHOWN,
        .model = []() -> CommonModel& { return FEModel::it(); },
        .inReview = [] { return FEModel::it().isInReview(); },
        // With immediate answers, so that an answer card follows each answer.
        .toFirstQuestion =
            [](Flow& flow) {
                AppModel::it().saveAppSetting(Setting::IMMEDIATE_ANSWER, "true");
                flow.step(press("start", C::START, B::START, "FE Question", question("FE")));
            },
        .answerAndNext =
            [](Flow& flow, bool right, bool last) {
                flow.step(answer(right, "FE Answer", answerCard("FE")));
                flow.step(last ? next("FE Summary", "FE Summary") : next("FE Question", question("FE")));
            },
        .onSummary = FE_TO_CARD + QStringList{"FE Summary|close"},
        // In the suite, in exam mode: each answer slides on to the next question.
        .beginBeside =
            [](Flow& flow) {
                flow.step(press("start", C::START, B::START, "Suite App Select", "Suite App Select"));
                flow.step(examTile());
            },
        .firstAnswerBeside = [](Flow& flow, bool right) { flow.step(answer(right, "FE Question", question("FE"))); },
        .toSummaryBeside =
            [](Flow& flow) { flow.step(press("submit", C::CLOSE, B::SUBMIT, "FE Summary", "FE Summary")); },
        .leaveSummary =
            [](Flow& flow) {
                flow.step(press("close the summary", C::CLOSE, B::CLOSE, "Suite App Select", "Suite App Select"));
            },
        .againBeside = [](Flow& flow) { flow.step(examTile()); },
        .afterSecondFirstAnswer = {"Suite Splash|<start>", "Suite App Select|start", "FE Splash to Card|start FE",
                                   "FE Question|next"},
    };
    return row;
}

// The rows name identity constants, so they are built on first use, inside a case.
const QuizRow& rowOf(const std::string& name)
{
    return name == "MC" ? multipleChoice() : finalExam();
}

class QuizFlow : public ::testing::TestWithParam<std::string> {};
}  // namespace

// The last Next of a study, and of its review, once built a study screen again for a state
// that has no card and slid it out empty; the blank screen must fade to the summary.
TEST_P(QuizFlow, TheLastNextOfAStudyAndOfAReviewFadesToTheSummary)
{
    const QuizRow& row = rowOf(GetParam());
    ControllerHarness harness(row.alone);
    install();
    AppModel::it().saveAppSetting(row.studyShown, "true");
    AppModel::it().saveAppSetting(row.reviewShown, "true");
    Flow flow(harness);
    row.toFirstQuestion(flow);
    const int count = row.model().sessionQuestionCount();
    ASSERT_GE(count, 2);
    for (int i = 0; i < count; ++i)
        row.answerAndNext(flow, i % 2 == 0 || i == count - 1, i == count - 1);
    EXPECT_EQ(flow.played(), (QStringList{"fade fwd", "slide out to left fwd"}));
    EXPECT_EQ(harness.historyNames(), row.onSummary);

    flow.step(reviewAll(row.name));
    for (int i = 0; i < count - 1; ++i)
        flow.step(next(QString(row.name) + " Answer", answerCard(row.name)));
    flow.step(next(QString(row.name) + " Summary", QString(row.name) + " Summary"));
    EXPECT_EQ(flow.played(), (QStringList{"fade back", "slide out to left fwd"}));
    EXPECT_EQ(harness.historyNames(), row.onSummary);
    EXPECT_TRUE(row.inReview());
}

// Leaving the review instructions with Close left the model's instruction flag set, and the
// first answer of the next study brought the same question back instead of moving on.
TEST_P(QuizFlow, ANewStudyAfterClosedReviewInstructionsMovesOnFromTheFirstAnswer)
{
    const QuizRow& row = rowOf(GetParam());
    ControllerHarness harness(row.beside);
    install();
    AppModel::it().saveAppSetting(row.studyShown, "true");
    Flow flow(harness);
    row.beginBeside(flow);
    row.firstAnswerBeside(flow, true);
    row.toSummaryBeside(flow);
    flow.step(reviewAll(row.name));
    EXPECT_TRUE(row.model().showingInstructions());
    flow.step(press("close the review instructions", C::CLOSE, B::CLOSE, QString(row.name) + " Summary",
                    QString(row.name) + " Summary"));
    EXPECT_TRUE(row.model().showingInstructions());
    EXPECT_NE(AppModel::it().getAppSetting(row.reviewShown), "true");
    row.leaveSummary(flow);
    row.againBeside(flow);
    const int first = row.model().currentQuestionId();
    row.firstAnswerBeside(flow, false);
    EXPECT_EQ(row.model().currentQuestionIndex(), 1);
    EXPECT_NE(row.model().currentQuestionId(), first);
    EXPECT_EQ(harness.historyNames(), row.afterSecondFirstAnswer);
}

INSTANTIATE_TEST_SUITE_P(EachQuiz, QuizFlow, ::testing::Values("MC", "FE"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
