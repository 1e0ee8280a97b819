#include "ContentFixture.h"

#include "AccessGuard.h"
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/AcronymSet.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/content/QuestionTypeSet.h"

#include <QCryptographicHash>

using namespace ContentFixture;

namespace {
// install must come before open, because open checks the registration rows of the installed file
// against these two names.
struct ContentRecords : ::testing::Test {
    void SetUp() override
    {
        install();
        ContentDB::it().open(QStringLiteral("DOV"), QStringLiteral("android_MC"));
    }
};

// Keeps the order of the list, so comparing the result also checks the order of the fetch.
QList<int> idsOf(const QList<ChapterData>& list)
{
    QList<int> ids;
    for (const auto& c : list)
        ids << c.chapterId();
    return ids;
}

QByteArray checksum(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

TEST(ContentDB, OpenChecksEditionAndApp)
{
    struct Case {
        QStringList registration;
        const AppErrorIdentity* error;
    };
    const std::vector<Case> cases = {
        {{"INSERT INTO registration VALUES ('SKU', 'DOV'), ('App', 'android_MC')"}, nullptr},
        {{"INSERT INTO registration VALUES ('SKU', 'ZIRU'), ('App', 'android_MC')"}, Err::MISMATCHED_SKU},
        {{"INSERT INTO registration VALUES ('SKU', 'dov'), ('App', 'android_MC')"}, Err::MISMATCHED_SKU},
        {{"INSERT INTO registration VALUES ('SKU', 'DOV'), ('App', 'android_SA')"}, Err::MISMATCHED_APP},
        {{"INSERT INTO registration VALUES ('App', 'android_MC')"}, Err::MISSING_SKU},
        {{"INSERT INTO registration VALUES ('SKU', 'DOV')"}, Err::MISSING_APP},
        {{}, Err::MISSING_SKU},
    };
    AppPaths::setInstallFolder(installFolder());
    // Opened on the main thread, and by a connection made on a worker thread: the same checks.
    for (const bool background : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(background ? "opened in the background" : "opened at once");
            write(c.registration);
            if (background)
                ContentDB::it().openInBackground();
            if (!c.error) {
                ContentDB::it().open(QStringLiteral("DOV"), QStringLiteral("android_MC"));
                EXPECT_TRUE(ContentDB::it().isOpen());
                ContentDB::it().close();
                continue;
            }
            expectError([] { ContentDB::it().open(QStringLiteral("DOV"), QStringLiteral("android_MC")); },
                        QStringLiteral("ContentDB:validateDatabase"), c.error,
                        {QDir(installFolder()).filePath("content.db")});
            EXPECT_FALSE(ContentDB::it().isOpen());
        }
}

TEST(ContentDB, MissingFileOrWrongKeyFailsToOpen)
{
    AppPaths::setInstallFolder(installFolder());
    const QString path = QDir(installFolder()).filePath("content.db");
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "opened in the background" : "opened at once");
        QFile::remove(path);
        if (background)
            ContentDB::it().openInBackground();
        expectError([] { ContentDB::it().open("DOV", "android_MC"); }, "ContentDB:open", Err::OPEN_DATABASE_FAILED,
                    {path});
        EXPECT_FALSE(QFile::exists(path));
        // A file keyed otherwise is an open failure, not a missing registration.
        {
            QDir().mkpath(installFolder());
            SqlConnection c;
            QString error;
            ASSERT_TRUE(c.open(path, SqlConnection::Mode::Create, QByteArray(16, 'x'), &error));
            ASSERT_TRUE(c.exec("CREATE TABLE registration (reg_key TEXT PRIMARY KEY, reg_value TEXT)"));
        }
        if (background)
            ContentDB::it().openInBackground();
        expectError([] { ContentDB::it().open("DOV", "android_MC"); }, "ContentDB:open", Err::OPEN_DATABASE_FAILED,
                    {path});
        EXPECT_FALSE(ContentDB::it().isOpen());
    }
}

TEST_F(ContentRecords, FileIsNeverWritten)
{
    const QString path = ContentDB::it().filePath();
    const QByteArray before = checksum(path);
    (void)ChapterData::fetchAll(AppId::JRV_OSKET);
    (void)QuestionData::fetchById(301);
    // Must exist before the statement whose message it is to catch. The refused DELETE gives false
    // and a log line, not an exception.
    LogCapture log;
    EXPECT_FALSE(ContentDB::it().commonPlainQuery("DELETE FROM acros"));
    EXPECT_TRUE(log.contains("readonly"));
    ContentDB::it().open("DOV", "android_MC");  // reopening replaces the connection
    // Closing comes before the second checksum, so that a write made on closing would show too.
    ContentDB::it().close();
    EXPECT_EQ(checksum(path), before);
}

// The application decides which chapters are listed and what totalQuestions counts. For JRV_OSKET
// chapter 3 gives 3, for questions 303, 304 and 305, although fetchById refuses the last two:
// counting does not load them.
TEST_F(ContentRecords, ChaptersOfEachAppType)
{
    struct Case {
        const JRVSuiteApplicationIdentity* app;
        QList<int> ids;
        QList<int> totals;
    };
    const std::vector<Case> cases = {
        {AppId::JRV_NALVE, {1, 4}, {1, 1}},
        {AppId::JRV_BRESK, {1, 2}, {1, 1}},
        {AppId::JRV_OSKET, {1, 2, 3}, {1, 1, 3}},
        {AppId::JRV_TEMRIC, {1, 2, 3}, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        const auto list = ChapterData::fetchAll(c.app);
        EXPECT_EQ(idsOf(list), c.ids) << c.app->name().toStdString();
        QList<int> totals;
        for (const auto& ch : list)
            totals << ch.totalQuestions();
        EXPECT_EQ(totals, c.totals) << c.app->name().toStdString();
    }
    const auto mc = ChapterData::fetchAll(AppId::JRV_OSKET);
    EXPECT_EQ(mc[1].chapterNum(), "2A");
    EXPECT_EQ(mc[1].title(), "Beta");
    EXPECT_EQ(mc[1].testable(), 24);
    // For JRV_SUITE the error is that of a failed open, with the file path, even though the
    // connection is open.
    expectError([] { ChapterData::fetchAll(AppId::JRV_SUITE); }, "ChapterData:fetchAll", Err::OPEN_DATABASE_FAILED,
                {QDir(installFolder()).filePath("content.db")});
}

// The question counts are read once and held: another file opened in their place is counted
// again unless it carries the fingerprint of the same questions.
TEST(ContentDB, ChapterCountsAreReadAgainForOtherQuestions)
{
    struct Case {
        const char* before;
        const char* after;
        QList<int> totals;
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, {2, 1, 3}},
        {"one", "other", {2, 1, 3}},
        {nullptr, "other", {2, 1, 3}},
        {"same", "same", {1, 1, 3}},
    };
    const auto fingerprint = [](const char* print) {
        return print ? QStringList{QStringLiteral("INSERT INTO registration VALUES ('QuestionFingerprint', '%1')")
                                       .arg(QString::fromLatin1(print))}
                     : QStringList();
    };
    const auto totals = [] {
        QList<int> list;
        for (const auto& chapter : ChapterData::fetchAll(AppId::JRV_OSKET))
            list << chapter.totalQuestions();
        return list;
    };
    AppPaths::setInstallFolder(installFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after ? c.after : "none");
        write(standardRows() + fingerprint(c.before));
        ContentDB::it().open("DOV", "android_MC");
        EXPECT_EQ(totals(), (QList<int>{1, 1, 3}));
        ContentDB::it().close();
        write(standardRows() + fingerprint(c.after)
              + QStringList{"INSERT INTO question VALUES (307, 1, 6, '5', '1-4', '<p>mc 5</p>', 3)"});
        ContentDB::it().open("DOV", "android_MC");
        EXPECT_EQ(totals(), c.totals);
        ContentDB::it().close();
        ContentDB::it().forgetQuestionSpans();
    }
}

// Only fetchAll with an application gives a real count. The single-chapter fetches leave the total
// at -1 and fetchAll without an application leaves it at 0, even for chapter 1, which has
// questions.
TEST_F(ContentRecords, ChapterLookUps)
{
    const ChapterData byId = ChapterData::fetchById(2);
    EXPECT_EQ(byId.chapterNum(), "2A");
    EXPECT_EQ(byId.totalQuestions(), -1);
    EXPECT_EQ(ChapterData::fetchByNum("4").chapterId(), 4);
    EXPECT_EQ(ChapterData::fetchByNum("4").totalQuestions(), -1);
    const auto all = ChapterData::fetchAll();
    EXPECT_EQ(idsOf(all), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(all[0].totalQuestions(), 0);
    expectError([] { ChapterData::fetchById(99); }, "ChapterData:fetchById", Err::MISSING_CHAPTER_ENTRY, {"ID: 99"});
    // Chapter numbers are text and match by case: "2A" exists, "2a" does not.
    expectError([] { ChapterData::fetchByNum("2a"); }, "ChapterData:fetchByNum", Err::MISSING_CHAPTER_ENTRY,
                {"CNum: 2a"});
}

// The solution is an answer id, not a position: 3013 is the answer "C" at index 2, and its ordinal
// is also 2 because ordinals start at 0.
TEST_F(ContentRecords, MultipleChoiceQuestionCarriesSolutionAndAnswers)
{
    const QuestionData q = QuestionData::fetchById(301);
    EXPECT_EQ(q.questionType(), QuestionTypeIdentity::MULTIPLE_CHOICE);
    EXPECT_EQ(q.chapterId(), 1);
    EXPECT_EQ(q.qid(), 1);
    EXPECT_EQ(q.questionNum(), "1");
    EXPECT_EQ(q.pageRef(), "1-3");
    EXPECT_EQ(q.questionText(), "<p>mc 1</p>");
    EXPECT_EQ(q.solutionId(), 3013);
    EXPECT_EQ(q.solutionText(), QString());
    // Stops the test on a wrong count, since the checks below index into the list.
    ASSERT_EQ(q.distractors().size(), 4);
    QStringList texts;
    for (const auto& a : q.distractors())
        texts << a.answer();
    EXPECT_EQ(texts, (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(q.distractors()[2].answerId(), 3013);
    EXPECT_EQ(q.distractors()[2].ordinal(), 2);
    EXPECT_EQ(q.distractors()[2].questionId(), 301);
}

// Separates rows that load with gaps from rows that throw. Question 303 has answers but no
// solution and loads with solution id 0. Question 306 has an unknown type and loads with a null
// identity, so callers must test for null before using it.
TEST_F(ContentRecords, QuestionEdgeRows)
{
    // Cards and notes ignore their solution and answer rows.
    for (int id : {101, 201}) {
        const QuestionData q = QuestionData::fetchById(id);
        EXPECT_EQ(q.solutionId(), 0) << id;
        EXPECT_TRUE(q.distractors().isEmpty()) << id;
    }
    EXPECT_EQ(QuestionData::fetchById(201).questionType(), QuestionTypeIdentity::SINGLE_ANSWER);
    EXPECT_EQ(QuestionData::fetchById(102).pageRef(), QString());
    const QuestionData noSolution = QuestionData::fetchById(303);
    EXPECT_EQ(noSolution.solutionId(), 0);
    EXPECT_EQ(noSolution.distractors().size(), 2);
    const QuestionData unknownType = QuestionData::fetchById(306);
    EXPECT_EQ(unknownType.questionType(), nullptr);
    EXPECT_TRUE(unknownType.distractors().isEmpty());
    expectError([] { QuestionData::fetchById(304); }, "QuestionData:fetchById", Err::MISSING_QUESTION_ENTRY,
                {"ID: 304"});
    // The source is AnswerData, as QuestionData passes the error of the answer look-up on
    // unchanged.
    expectError([] { QuestionData::fetchById(305); }, "AnswerData:fetchByQuestionId", Err::MISSING_ANSWER_ENTRY,
                {"Question: 305"});
    expectError([] { QuestionData::fetchById(999); }, "QuestionData:fetchById", Err::MISSING_QUESTION_ENTRY,
                {"ID: 999"});
}

// A qid counts within its type: qid 2 is question 202 as a single answer, but a question with
// solution 3022 as multiple choice.
TEST_F(ContentRecords, QuestionLookUpsByTypeAndNumber)
{
    EXPECT_EQ(QuestionData::fetchByQID(QuestionTypeIdentity::SINGLE_ANSWER, 2).questionId(), 202);
    EXPECT_EQ(QuestionData::fetchByQID(QuestionTypeIdentity::MULTIPLE_CHOICE, 2).solutionId(), 3022);
    expectError([] { QuestionData::fetchByQID(QuestionTypeIdentity::REVIEWNOTE, 7); }, "QuestionData:fetchByQID",
                Err::MISSING_QUESTION_ENTRY, {"Type: ReviewNotes QID: 7"});
    const QuestionData byNum = QuestionData::fetchByNum(QuestionTypeIdentity::MULTIPLE_CHOICE, "2A", "1");
    EXPECT_EQ(byNum.questionId(), 302);
    EXPECT_EQ(byNum.distractors().size(), 2);
    expectError([] { QuestionData::fetchByNum(QuestionTypeIdentity::MULTIPLE_CHOICE, "2A", "9"); },
                "QuestionData:fetchByNum", Err::MISSING_QUESTION_ENTRY, {"Type: Multiple-Choice Ch: 2A Q: 9"});
    // The chapter is looked up before the question, so an unknown chapter number gives the chapter
    // error.
    expectError([] { QuestionData::fetchByNum(QuestionTypeIdentity::MULTIPLE_CHOICE, "7", "1"); },
                "ChapterData:fetchByNum", Err::MISSING_CHAPTER_ENTRY, {"CNum: 7"});

    auto ids = QuestionData::fetchQuestionIdsForChapters(QuestionTypeIdentity::MULTIPLE_CHOICE, {3, 1});
    // Sorted so that the check does not depend on the order in which the ids come back.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{301, 303, 304, 305}));
    expectError(
        [] {
            QuestionData::fetchQuestionIdsForChapters(QuestionTypeIdentity::SINGLE_ANSWER, {3, 4});
        },
        "QuestionData:fetchQuestionIdsForChapters", Err::MISSING_QUESTION_ENTRY, {"Type: Single-Answer Ch: 3,4"});
    // An empty chapter list throws like a search without a match; it does not give an empty
    // result.
    expectError([] { QuestionData::fetchQuestionIdsForChapters(QuestionTypeIdentity::SINGLE_ANSWER, {}); },
                "QuestionData:fetchQuestionIdsForChapters", Err::MISSING_QUESTION_ENTRY, {"Type: Single-Answer Ch: "});
}

// AcronymData::fetchByName asks the database, ignores case and throws unless exactly one row
// matches. AcronymSet::fetchByName compares loaded names by case and gives null for no match, so
// "ppe" finds PPE through the first and nothing through the second.
TEST_F(ContentRecords, AcronymsByNameIgnoreCaseAndMustBeUnique)
{
    const AcronymData ppe = AcronymData::fetchByName("ppe");
    EXPECT_EQ(ppe.name(), "PPE");
    EXPECT_EQ(ppe.acroId(), 4);
    EXPECT_EQ(AcronymData::fetchByName("x_z").name(), "XYZ");  // LIKE wildcards, as specified
    // "ABC" and "abc" (and the second "ABC") make either look-up fail.
    expectError([] { AcronymData::fetchByName("ABC"); }, "AcronymData:fetchByName", Err::MISSING_ACRONYM_ENTRY,
                {"Name: ABC"});
    expectError([] { AcronymData::fetchByName("QQQ"); }, "AcronymData:fetchByName", Err::MISSING_ACRONYM_ENTRY,
                {"Name: QQQ"});
    // Definition parts are neither dropped nor trimmed: the empty middle part stays, and so does
    // the space before "Another".
    EXPECT_EQ(AcronymData::fetchById(3).definition(), (QStringList{"x", "", "z"}));
    EXPECT_EQ(AcronymData::fetchById(1).definition(), (QStringList{"Alpha Bravo Charlie", " Another"}));
    expectError([] { AcronymData::fetchById(42); }, "AcronymData:fetchById", Err::MISSING_ACRONYM_ENTRY, {"ID: 42"});
    EXPECT_EQ(AcronymData::fetchAll().size(), 5);

    const AcronymSet& set = AcronymSet::it();
    const auto map = set.acroMap();
    // Five records give four keys, as "ABC" occurs twice. The map keeps the later definition while
    // fetchByName returns the earlier record, so the two disagree for a repeated name.
    EXPECT_EQ(map.size(), 4);
    EXPECT_EQ(map.value("ABC"), QStringList{"later wins"});
    EXPECT_EQ(map.value("abc"), QStringList{"lower"});
    ASSERT_NE(set.fetchByName("ABC"), nullptr);
    EXPECT_EQ(set.fetchByName("ABC")->acroId(), 1);  // the first in id order
    EXPECT_EQ(set.fetchByName("ppe"), nullptr);
    EXPECT_EQ(set.fetchById(4)->name(), "PPE");
    EXPECT_EQ(set.fetchById(99), nullptr);
}

// Names match by case here too, and an unknown id or name gives null.
TEST_F(ContentRecords, QuestionTypeSetLookUps)
{
    const QuestionTypeSet& set = QuestionTypeSet::it();
    ASSERT_EQ(set.typeSet().size(), 3);
    EXPECT_EQ(set.fetchByIdentity(QuestionTypeIdentity::MULTIPLE_CHOICE)->typeId(), 3);
    EXPECT_EQ(set.fetchByName("Single-Answer")->abbr(), "SA");
    EXPECT_EQ(set.fetchByAbbr("RN")->identity(), QuestionTypeIdentity::REVIEWNOTE);
    EXPECT_EQ(set.fetchById(2)->description(), "Cards");
    EXPECT_EQ(set.fetchById(9), nullptr);
    EXPECT_EQ(set.fetchByName("single-answer"), nullptr);
}

// Needs both sets to be still unloaded: an existing instance would be returned at once, and no
// load could fail.
TEST(ContentSets, FailedLoadLeavesNoInstanceAndRetries)
{
    install();
    LogCapture log;
    expectError([] { QuestionTypeSet::it(); }, "QuestionTypeData:fetchAll", Err::MISSING_QUESTION_TYPE_ENTRY, {"All"});
    expectError([] { AcronymSet::it(); }, "AcronymData:fetchAll", Err::MISSING_ACRONYM_ENTRY, {"All"});
    // Without a connection a look-up reports a missing entry, just as for an unknown id; the log
    // line is what tells the two apart.
    expectError([] { ChapterData::fetchById(1); }, "ChapterData:fetchById", Err::MISSING_CHAPTER_ENTRY, {"ID: 1"});
    EXPECT_TRUE(log.contains("No connection to database"));
    ContentDB::it().open("DOV", "android_MC");
    // The same calls now succeed, so a failed load must not be remembered as an empty set.
    EXPECT_EQ(QuestionTypeSet::it().typeSet().size(), 3);
    EXPECT_EQ(AcronymSet::it().acronymSet().size(), 5);
    // Kept after the database closes.
    ContentDB::it().close();
    EXPECT_EQ(QuestionTypeSet::it().typeSet().size(), 3);
}

// The constructors throw AccessError when their first argument is null, which leaves the factory
// methods as the way to get records. ADD_FAILURE is reached only if nothing was thrown.
TEST(ContentRecordAccess, DirectCreationIsRefused)
{
    try {
        ChapterData(nullptr, 1, "1", "x", 0, 0);
        ADD_FAILURE();
    } catch (const AccessError& e) {
        EXPECT_STREQ(e.what(), "Invalid class access. Use ChapterData factory methods instead.");
    }
    try {
        QuestionTypeSet(nullptr, {});
        ADD_FAILURE();
    } catch (const AccessError& e) {
        EXPECT_STREQ(e.what(), "Invalid class access. Use QuestionTypeSet factory methods");
    }
    EXPECT_THROW(AcronymSet(nullptr, {}), AccessError);
    EXPECT_THROW(AnswerData(nullptr, 1, 1, 0, "a"), AccessError);
}
