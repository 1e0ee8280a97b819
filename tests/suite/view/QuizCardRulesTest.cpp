// What the question and answer cards answer the shell, card by card, in a study and in each
// kind of review: the toolbar state, the buttons shown and the hidden ones that keep their
// place, the title; and the correct-answer line behind the configuration's security level.
#include "BuildSettings.h"
#include "IdentityAliases.h"
#include "QtPrinters.h"
#include "gui/ScreenTestSupport.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/FEAnswerView.h"
#include "suite/view/FEQuestionView.h"
#include "suite/view/MCAnswerView.h"
#include "suite/view/MCQuestionView.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Asks single cards what they would tell the shell, with real models and a user database behind
// them but no app window. studySession starts a fresh session with three questions answered; a
// test may then turn it into a review, and a card built for the same app takes its state from the
// models. Those models, the settings and the configuration are shared by the whole process, so
// each test sets up its own session first. The exam flag must be the same in every helper a test
// calls, or the card would look at the other app's model.
enum class Review { None, All, Incorrect };

// A session of the app with its set built and every instructions page read; the first and
// third questions answered wrongly, the second rightly.
CommonModel& studySession(bool exam)
{
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
    // An unread instructions page would take the place of the card, with a toolbar and buttons of
    // its own.
    for (auto* key : {Setting::MC_STUDY_INSTRUCTIONS_SHOWN, Setting::MC_REVIEW_INSTRUCTIONS_SHOWN,
                      Setting::FE_STUDY_INSTRUCTIONS_SHOWN, Setting::FE_REVIEW_INSTRUCTIONS_SHOWN})
        AppModel::it().saveAppSetting(key, QStringLiteral("true"));
    CommonModel* model = nullptr;
    if (exam) {
        AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_TEMRIC);
        model = &FEModel::it();
    } else {
        AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_OSKET);
        // The multiple-choice app needs a chapter before the study begins, and the content must
        // hold at least one; the exam branch selects none.
        MCModel::it().selectChapter(MCModel::it().availableChapters().first().chapterId());
        model = &MCModel::it();
    }
    // This comes after the chapter is chosen and before the loop, which needs a current question.
    model->beginStudy(Q::ALL);
    for (int i = 0; i < 3; ++i) {
        const QuestionData question = model->currentQuestion();
        // The right answer is the default, and the second question keeps it.
        int choice = question.solutionId();
        // The loop runs to its end, so the last distractor that isn't the solution becomes the
        // wrong choice.
        if (i != 1)
            for (const AnswerData& a : question.distractors())
                if (a.answerId() != question.solutionId())
                    choice = a.answerId();
        // The choice is stored for the current question, so it has to come before the move. After
        // three rounds the model stands on the fourth question, which has no answer.
        model->setSelectedAnswerId(choice);
        model->moveToNextQuestion();
    }
    return *model;
}

// Starting a review and being in one are separate steps here: the tests call startReview first and
// then set this flag.
void setInReview(bool exam, bool on)
{
    if (exam)
        FEModel::it().setInReview(on);
    else
        MCModel::it().setInReview(on);
}

// The card keeps the data pointer, so callers declare their controller before the card and it is
// destroyed after it. The first branch names the base pointer type outright because both sides of
// the conditional need one common type.
std::unique_ptr<QuizCardView> makeCard(bool exam, bool answer, IInputSink* data)
{
    if (exam)
        return answer ? std::unique_ptr<QuizCardView>(new FEAnswerView(data)) : std::make_unique<FEQuestionView>(data);
    return answer ? std::unique_ptr<QuizCardView>(new MCAnswerView(data)) : std::make_unique<MCQuestionView>(data);
}

// Holds the address of each identity pointer and not its value, so the value is read when a test
// runs and doesn't depend on which file's statics are set up first. The expected lists have to
// follow this order, as the results are collected in it.
const QList<std::pair<const char*, const JRVSuiteButtonIdentity* const*>> BUTTONS{
    {"Previous", &B::PREVIOUS}, {"Submit", &B::SUBMIT}, {"Close", &B::CLOSE},
    {"Setup", &B::SETUP},       {"Next", &B::NEXT},     {"A", &B::CHOICE_A}};

struct RuleCase {
    const char* name;
    // Picks the final exam; false picks multiple choice.
    bool exam;
    bool answerCard;
    // None leaves the card in the running study, on the fourth question.
    Review review;
    int stepsIntoReview;  // Next presses after the review began
    // The name of the toolbar state, not of the card's class.
    const char* toolbar;
    // In the order of BUTTONS. A button in neither list is hidden and gives up its place, as
    // Submit does on the multiple-choice cards.
    QStringList shown;
    QStringList keepPlace;  // hidden, and keeping their place
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}
}  // namespace

class CardRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CardRules, ToolbarStateButtonsAndPlaces)
{
    const RuleCase& c = GetParam();
    CommonModel& model = studySession(c.exam);
    if (c.review != Review::None) {
        // The review begins at its first card, so the steps below count from there.
        model.startReview(c.review == Review::All ? Q::ALL : Q::INCORRECT);
        setInReview(c.exam, true);
        for (int i = 0; i < c.stepsIntoReview; ++i)
            model.moveToNextQuestion();
    }
    ScreenTest::FakeController controller;
    std::unique_ptr<QuizCardView> card = makeCard(c.exam, c.answerCard, &controller);
    // Adding the card is enough for these answers; it is neither shown nor activated.
    card->notifyAdded();
    // Stops here if an instructions page is up, since all the values below would then describe
    // that page.
    ASSERT_FALSE(card->showsInstructions());
    EXPECT_EQ(card->toolbarState()->name(), QLatin1String(c.toolbar));
    QStringList shown, keepPlace;
    for (const auto& [name, button] : BUTTONS) {
        // Only a hidden button is asked about its place, so no name can be in both lists.
        if (card->isButtonVisible(*button))
            shown << name;
        else if (card->includeHiddenButtonInLayout(*button))
            keepPlace << name;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(keepPlace, c.keepPlace);
}

// Previous takes three forms: shown from the second answer card on, hidden with its place kept on
// the first card of a review, and hidden without a place on question cards. In a running study the
// answer card stands on the fourth question, so Previous is shown there.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardRules,
    ::testing::Values(
        RuleCase{"MCQuestion", false, false, Review::None, 0, "mcQuestion", {"Close", "Setup", "Next", "A"}, {}},
        RuleCase{"MCAnswer", false, true, Review::None, 0, "mcAnswer", {"Previous", "Close", "Setup", "Next", "A"}, {}},
        RuleCase{"MCReviewAllFirst",
                 false,
                 true,
                 Review::All,
                 0,
                 "mcAnswerReview",
                 {"Close", "Setup", "Next", "A"},
                 {"Previous"}},
        RuleCase{"MCReviewAllSecond",
                 false,
                 true,
                 Review::All,
                 1,
                 "mcAnswerReview",
                 {"Previous", "Close", "Setup", "Next", "A"},
                 {}},
        // The review type decides: the first incorrect card hides Previous, whatever its index.
        RuleCase{"MCReviewIncorrectFirst",
                 false,
                 true,
                 Review::Incorrect,
                 0,
                 "mcAnswerReview",
                 {"Close", "Setup", "Next", "A"},
                 {"Previous"}},
        RuleCase{"MCReviewIncorrectSecond",
                 false,
                 true,
                 Review::Incorrect,
                 1,
                 "mcAnswerReview",
                 {"Previous", "Close", "Setup", "Next", "A"},
                 {}},
        // The exam: Submit while it runs, Close in its review.
        RuleCase{"FEQuestion", true, false, Review::None, 0, "feQuestion", {"Submit", "Setup", "Next", "A"}, {}},
        RuleCase{"FEQuestionInReview", true, false, Review::All, 0, "feQuestion", {"Close", "Setup", "Next", "A"}, {}},
        RuleCase{"FEAnswer", true, true, Review::None, 0, "feAnswer", {"Previous", "Submit", "Setup", "Next", "A"}, {}},
        RuleCase{"FEReviewAllFirst",
                 true,
                 true,
                 Review::All,
                 0,
                 "feAnswerReview",
                 {"Close", "Setup", "Next", "A"},
                 {"Previous"}},
        RuleCase{"FEReviewIncorrectFirst",
                 true,
                 true,
                 Review::Incorrect,
                 0,
                 "feAnswerReview",
                 {"Close", "Setup", "Next", "A"},
                 {"Previous"}},
        RuleCase{"FEReviewIncorrectSecond",
                 true,
                 true,
                 Review::Incorrect,
                 1,
                 "feAnswerReview",
                 {"Previous", "Close", "Setup", "Next", "A"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// In a review of the incorrect answers the title counts the cards of that review; in any
// other the place in the study; none past the end.
TEST(CardTitle, AnIncorrectReviewCountsItsOwnCards)
{
    CommonModel& model = studySession(false);
    ScreenTest::FakeController controller;
    const int count = model.sessionQuestionCount();
    // Each call builds a new card, so no title can be left over from an earlier step.
    auto titleNow = [&] {
        MCAnswerView card(&controller);
        card.notifyAdded();
        return card.getViewTitle();
    };
    // The first and third questions were answered wrongly and only the second rightly, so the
    // review holds every question but one. With 10 questions that would be 2 wrong and 7 left out,
    // 9 in all.
    model.startReview(Q::INCORRECT);
    MCModel::it().setInReview(true);
    // Two wrong answers and the questions left out.
    const int bound = count - 1;
    EXPECT_EQ(titleNow(), QStringLiteral("1 of %1").arg(bound));
    model.moveToNextQuestion();
    // The move jumps over the second question, answered rightly, from index 0 to 2. The title
    // still says 2, where a count by index would say 3.
    EXPECT_EQ(model.currentQuestionIndex(), 2);
    EXPECT_EQ(titleNow(), QStringLiteral("2 of %1").arg(bound));
    // A new review starts again from the first card, so one move leads to the second question, and
    // the total is the whole study.
    model.startReview(Q::ALL);
    model.moveToNextQuestion();
    EXPECT_EQ(titleNow(), QStringLiteral("2 of %1").arg(count));
}

namespace {
// Returns the text as a value, because the card and its controller are gone when the function
// ends.
QString questionCardHtml(bool exam)
{
    ScreenTest::FakeController controller;
    std::unique_ptr<QuizCardView> card = makeCard(exam, false, &controller);
    card->notifyAdded();
    return card->pageText()->htmlText();
}

QString answerCardHtml(bool exam)
{
    ScreenTest::FakeController controller;
    std::unique_ptr<QuizCardView> card = makeCard(exam, true, &controller);
    card->notifyAdded();
    return card->pageText()->htmlText();
}
}  // namespace

// The parameter is the exam flag, passed on to every helper.
class CorrectAnswerLine : public ::testing::TestWithParam<bool> {};

// "cheats" names the correct letter on the question card only, and only where the
// configuration's security level lets config.xml set it.
TEST_P(CorrectAnswerLine, NeedsTheLevelThatAllowsItAndStaysOffTheAnswerCard)
{
    const bool exam = GetParam();
    // The file is written and closed before studySession sets up the configuration.
    QFile config(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("config.xml")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"(<config logFile="false" cheats="true"/>)");
    config.close();
    CommonModel& model = studySession(exam);
    const QString line = QStringLiteral("<br/><b>Correct Answer: ");
    // At the level the test starts with, the file's "cheats" has no effect on the card.
    EXPECT_FALSE(questionCardHtml(exam).contains(line));

    // Raises the security level without touching the file, so the level alone makes the difference
    // between the two question cards.
    Config::it().setEmployee(true);
    // Makes sure the value has come through before the card is judged by it.
    ASSERT_EQ(Config::it().value(Config::CHEATS), Config::TRUE);
    // The letter depends on the order stored for this question in this session, so it is worked
    // out from there and not from the order of the content.
    const QList<int> order = AnswerOrderData::fetch(AppModel::it().sessionId(), model.currentQuestionId()).answer();
    const QString letter = QuizCardHtml::letterAt(order.indexOf(model.currentQuestion().solutionId()));
    // A solution missing from the order would give position -1 and no letter, and the comparison
    // below could then pass on a line that names nothing.
    ASSERT_FALSE(letter.isEmpty());
    // The line must be the last thing in the HTML, with nothing after the letter.
    EXPECT_TRUE(questionCardHtml(exam).endsWith(line + letter)) << questionCardHtml(exam).toStdString();
    // The setting is still on at this point, so it is the kind of card that keeps the line away.
    EXPECT_FALSE(answerCardHtml(exam).contains(QStringLiteral("Correct Answer")));
}

INSTANTIATE_TEST_SUITE_P(Apps, CorrectAnswerLine, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "FinalExam" : "MultipleChoice"); });
