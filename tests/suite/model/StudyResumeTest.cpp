// Each app studies on the sample content, saves, and a fresh process restores the same
// session and study position.
#include "EngineDoubles.h"
#include "ModelFixture.h"
#include "ModelSnapshot.h"

#include "AppErrorIdentity.h"
#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "Resource.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/FCModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionData.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace ModelFixture;

namespace {
// The names are given to the other process on its command line, so that it can match the names in
// the saved history to states of its own.
const QStringList STATE_NAMES = {"Resume Bottom", "Resume Top"};

struct Saved {
    const StateIdentity* bottom = TestStateIdentity::make(STATE_NAMES[0]);
    const StateIdentity* top = TestStateIdentity::make(STATE_NAMES[1]);
};

// What a fresh process of the app restores from this test's storage folder.
QJsonObject restoreInFreshProcess(const QString& appType, const QString& sku, const QString& installFolder)
{
    // The models and databases are shared instances within a process, so only a separate one can
    // prove that the state comes from disk and not from memory.
    QProcess probe;
    probe.start(TestPaths::binDir() + "/model-probe",
                {"--storage", AppPaths::storageFolder(), "--install", installFolder, "--app", appType, "--sku", sku,
                 "--states", STATE_NAMES.join(',')});
    EXPECT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QByteArray out = probe.readAllStandardOutput();
    const QJsonDocument doc = QJsonDocument::fromJson(out);
    // If the output is no JSON object, the raw text goes into the failure message and the caller
    // gets an empty object, so its own checks fail as well.
    EXPECT_TRUE(doc.isObject()) << out.toStdString();
    return doc.object();
}

// Answers the current question and steps on: 'c' its solution, 'w' another answer.
void answerAndStep(CommonModel& m, const QString& pattern)
{
    for (QChar c : pattern) {
        const QuestionData q = m.currentQuestion();
        // The solution is the default, which serves 'c' and also remains if no other answer is
        // found.
        int chosen = q.solutionId();
        if (c == 'w') {
            for (const AnswerData& a : q.distractors())
                if (a.answerId() != q.solutionId()) {
                    chosen = a.answerId();
                    break;
                }
        }
        m.setSelectedAnswerId(chosen);
        m.moveToNextQuestion();
    }
}

QString setStates(const CommonModel& m)
{
    QString letters;
    for (const QuestionInfo& q : m.questionSet()->question())
        letters += q.state()->name();
    return letters;
}

struct Edition {
    const char* appType;
    const char* sku;
};

// GoogleTest finds this function by its name and argument types and uses it to print the parameter
// in messages.
void PrintTo(const Edition& e, std::ostream* os)
{
    *os << e.appType << ' ' << e.sku;
}

// Builds the suffix of the test name, for example "jrvnalve_DOV". GoogleTest accepts only letters,
// digits and underscores there, so the parts are joined by an underscore and not by a space.
std::string editionName(const ::testing::TestParamInfo<Edition>& info)
{
    return std::string(info.param.appType) + "_" + info.param.sku;
}

class StudyResumeTest : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override { startApp(GetParam().appType, GetParam().sku); }

    // Saves, closes this process's databases and checks what a fresh process restores.
    void saveAndRestore()
    {
        // The history is listed from the bottom state to the top one, each with the command that
        // belongs to it, and must come back in that order.
        const QList<BackTrack> history = {{saved.bottom, CommandIdentity::START_UP},
                                          {saved.top, JRVSuiteCommandIdentity::NEXT}};
        ASSERT_TRUE(AppModel::it().saveAppState(history));
        // The snapshot has to be taken before the databases are closed, and they are closed before
        // the other process opens the same files.
        const QJsonObject here = ModelSnapshot::session();
        ContentDB::it().close();
        UserDB::it().close();

        const QJsonObject there = restoreInFreshProcess(GetParam().appType, GetParam().sku,
                                                        sampleContentFolder(GetParam().sku, GetParam().appType));
        EXPECT_EQ(there["restoreError"].toString(), "");
        EXPECT_EQ(there["history"], ModelSnapshot::history(history));
        EXPECT_EQ(there["sessionId"], here["sessionId"]);
        EXPECT_EQ(there["sessionAppType"], here["sessionAppType"]);
        EXPECT_TRUE(there["contentOpen"].toBool());
        // Without this check, a model absent on both sides would compare as equal and the test
        // would pass with nothing restored.
        ASSERT_TRUE(here["model"].isObject());
        EXPECT_GT(here["sessionId"].toInt(), 0);
        EXPECT_EQ(there["model"], here["model"])
            << "here:  " << QJsonDocument(here["model"].toObject()).toJson().toStdString()
            << "there: " << QJsonDocument(there["model"].toObject()).toJson().toStdString();
    }

    Saved saved;
};
}  // namespace

using ReviewNotesResume = StudyResumeTest;
TEST_P(ReviewNotesResume, PagedNotes)
{
    AppModel::it().startNewSession(AppId::JRV_NALVE);
    RNModel& m = RNModel::it();
    m.selectChapter(7);
    m.selectChapter(3);
    m.beginStudy(Q::ALL);
    // The index goes from 0 to 1 to 2 and back to 1, so the saved position is on a note that has
    // already been left once and is therefore marked seen.
    m.moveToNextQuestion();
    m.moveToNextQuestion();
    m.moveToPreviousQuestion();
    ASSERT_EQ(m.currentQuestionIndex(), 1);
    ASSERT_EQ(m.getQuestionState(m.currentQuestionId()), Q::SEEN);
    saveAndRestore();
}
INSTANTIATE_TEST_SUITE_P(Sample, ReviewNotesResume, ::testing::Values(Edition{"jrvnalve", "DOV"}), editionName);

using FlashCardResume = StudyResumeTest;
TEST_P(FlashCardResume, ShuffledCardsOnTheirPiles)
{
    // Saved before beginStudy, which draws the set. A shuffled order cannot be worked out again
    // from the chapters, so the restored model matches only if the order itself was saved.
    AppModel::it().saveAppSetting(Setting::QUESTION_SET_SORT_ORDER, "shuffled");
    AppModel::it().startNewSession(AppId::JRV_BRESK);
    FCModel& m = FCModel::it();
    m.selectChapter(2);
    m.selectChapter(5);
    m.beginStudy(Q::ALL);
    m.setSelectedAnswerId(1);  // good pile
    m.moveToNextQuestion();
    m.setSelectedAnswerId(-1);  // bad pile
    m.moveToNextQuestion();
    m.moveToNextQuestion();
    m.moveToPreviousQuestion();
    // Set after beginStudy because that call clears the flag.
    m.setShowingInstructions(true);
    ASSERT_EQ(m.currentQuestionIndex(), 2);
    // The order is random, but the piles go by position: the first card is good, the second bad
    // and the third, which is current, has no answer.
    ASSERT_TRUE(setStates(m).startsWith("CIU"));
    saveAndRestore();
}
INSTANTIATE_TEST_SUITE_P(Sample, FlashCardResume, ::testing::Values(Edition{"jrvbresk", "DOV"}), editionName);

using MultipleChoiceResume = StudyResumeTest;
TEST_P(MultipleChoiceResume, InAnIncorrectOnlyReview)
{
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    MCModel& m = MCModel::it();
    m.selectChapter(4);
    m.selectChapter(1);
    m.beginStudy(Q::ALL);
    // Four answers leave the position on the fifth question, which stays unanswered: "ICICU".
    answerAndStep(m, "wcwc");
    m.moveToPreviousQuestion();
    m.startReview(Q::INCORRECT);
    m.setInReview(true);
    // The review opens at index 0 and skips the correct question at index 1, so one step lands on
    // index 2, the second reviewed question.
    EXPECT_EQ(m.moveToNextQuestion(), m.questionSet()->question().at(2).questionId());
    ASSERT_EQ(m.currentQuestionIndex(), 2);
    ASSERT_EQ(m.currentReviewIncorrectIndex(), 2);
    ASSERT_TRUE(setStates(m).startsWith("ICICU"));
    saveAndRestore();
}

TEST_P(MultipleChoiceResume, ContentThatCannotBeOpenedLeavesNoSessionAndTheRowsAsTheyWere)
{
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    MCModel::it().selectChapter(1);
    MCModel::it().beginStudy(Q::ALL);
    const QList<BackTrack> history = {{saved.bottom, CommandIdentity::START_UP}};
    ASSERT_TRUE(AppModel::it().saveAppState(history));
    // Puts the settings, sessions and set rows into one labelled list. The fixed sort order makes
    // the lists from before and after comparable row by row.
    const QString rowsQuery = "SELECT 'setting', setting_key, setting_value FROM app_setting UNION ALL"
                              " SELECT 'session', id, finish_time FROM session UNION ALL"
                              " SELECT 'set', question_id, answer_id FROM question_set ORDER BY 1, 2";
    const QStringList before = rowsOf(rowsQuery);
    ContentDB::it().close();
    UserDB::it().close();

    // The other edition's content: the check of the edition refuses it.
    const QString otherContent = sampleContentFolder("ZIRU", "jrvosket");
    // Storage and edition are the same as before; only the content folder differs, so the refusal
    // can come from nothing else.
    const QJsonObject there = restoreInFreshProcess("jrvosket", "DOV", otherContent);
    EXPECT_EQ(there["restoreError"].toString(),
              Resource::it().getString(AppErrorIdentity::MISMATCHED_SKU->name(),
                                       {QFileInfo(QDir(otherContent).filePath("content.db")).absoluteFilePath()}));
    // After the refusal there is no session and no model, yet the history is still returned.
    EXPECT_EQ(there["sessionId"].toInt(), 0);
    EXPECT_FALSE(there["contentOpen"].toBool());
    EXPECT_FALSE(there.contains("model"));
    EXPECT_EQ(there["history"], ModelSnapshot::history(history));

    // The database was closed for the other process and has to be opened again here before its
    // rows can be read.
    UserDB::it().open("DOV", "android_MC");
    EXPECT_EQ(rowsOf(rowsQuery), before);
}
INSTANTIATE_TEST_SUITE_P(Sample, MultipleChoiceResume, ::testing::Values(Edition{"jrvosket", "DOV"}), editionName);

using FinalExamResume = StudyResumeTest;
TEST_P(FinalExamResume, AnExamOverTheEditionsGradesInReview)
{
    AppModel::it().saveAppSetting(Setting::IMMEDIATE_ANSWER, "true");
    AppModel::it().startNewSession(AppId::JRV_TEMRIC);
    FEModel& m = FEModel::it();
    m.beginStudy(Q::ALL);

    // The chapters whose grades meet the edition's, in the order of the available chapters.
    const bool dov = QString(GetParam().sku) == "DOV";
    QStringList numbers;
    // An exam without chapters gives an empty list here, so the comparison below fails with a
    // readable difference instead of reading an empty optional.
    const QList<int> chapters = m.selectedChapters().value_or(QList<int>());
    for (int id : chapters)
        numbers << ChapterData::fetchById(id).chapterNum();
    const QStringList expected = dov ? QStringList{"1", "2", "3", "4", "5", "7", "9", "10", "11"}
                                     : QStringList{"1", "4", "5", "6", "7", "8", "9", "11", "12"};
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(m.sessionQuestionCount(), FEModel::EXAM_QUESTIONS);

    // Indexes 0 and 2 are wrong. The review opens at 0, and next, previous, next ends at index 2
    // with review number 2, so the saved position was reached by moves both ways.
    answerAndStep(m, "wcw");
    m.startReview(Q::INCORRECT);
    m.setInReview(true);
    m.moveToNextQuestion();
    m.moveToPreviousQuestion();
    m.moveToNextQuestion();
    ASSERT_EQ(m.currentQuestionIndex(), 2);
    ASSERT_EQ(m.currentReviewIncorrectIndex(), 2);
    saveAndRestore();
}
// Both editions run because their grades differ and so select different chapters from the
// available ones.
INSTANTIATE_TEST_SUITE_P(Sample, FinalExamResume,
                         ::testing::Values(Edition{"jrvtemric", "DOV"}, Edition{"jrvtemric", "ZIRU"}), editionName);
