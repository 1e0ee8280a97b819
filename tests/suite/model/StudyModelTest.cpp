#include "LogCapture.h"
#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "IdentityAliases.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/model/user/QuestionSetData.h"

namespace {
// A small guide with exact amounts:
//   chapter 1 (E4): multiple choice 101-105 (solution id * 10 + 1), notes 151-155, cards 161-165
//   chapter 2 (E7): multiple choice 201-203; chapter 3, 5, 7 (no grade): one multiple choice each
class StudyModelTest : public StudyFixture {
protected:
    void SetUp() override
    {
        Config::setBuiltInDefaults("jrvosket", SKU);
        QStringList sql;
        // The first three numbers are chapter id, first question id and count, so mcChapter(1,
        // 101, 5, ...) gives 101 to 105. The last number of otherQuestions separates the notes (1)
        // from the cards (2) of the same chapter.
        sql << mcChapter(1, 101, 5, AppModel::E4) << otherQuestions(1, 151, 5, 1) << otherQuestions(1, 161, 5, 2);
        sql << mcChapter(2, 201, 3, AppModel::E7) << mcChapter(3, 301, 1) << mcChapter(5, 501, 1)
            << mcChapter(7, 701, 1);
        openWith(sql);
    }

    // Reads the current session's rows as "chapter:ordinal", so a test sees the order that was
    // stored and not just the list the model holds in memory.
    QStringList chapterRows()
    {
        QStringList rows;
        for (const QVariant& v : userColumn("SELECT chapter_id || ':' || ordinal FROM chapter_set WHERE session_id = :s"
                                            " ORDER BY ordinal",
                                            {{":s", AppModel::it().sessionId()}}))
            rows << v.toString();
        return rows;
    }

    // "none" means that the question has no row yet, which differs from a stored "U" left behind
    // by a reset.
    QString storedState(int questionId)
    {
        const auto values = userColumn("SELECT data_value FROM question_metadata WHERE question_id = :q",
                                       {{":q", questionId}});
        return values.isEmpty() ? QString("none") : values.first().toString();
    }

    QList<int> setIds(const CommonModel& m)
    {
        QList<int> ids;
        for (const QuestionInfo& q : m.questionSet()->question())
            ids << q.questionId();
        return ids;
    }

    // Joins the state names of the set in memory, one letter per question in set order: "CUUIU" is
    // a correct first and an incorrect fourth question. Compare with storedState, which reads the
    // database; the two can differ.
    QString setStates(const CommonModel& m)
    {
        QString letters;
        for (const QuestionInfo& q : m.questionSet()->question())
            letters += q.state()->name();
        return letters;
    }

    // Answers the set from its first question on: 'w' wrong, 'c' correct, '-' none.
    void answer(CommonModel& m, const QString& pattern)
    {
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            // The id is read anew on each pass because the move at the end of the loop changes the
            // current question. For 101 the solution is 1011, and 1010 stands for a wrong choice.
            const int id = m.currentQuestionId();
            if (pattern[i] == 'c')
                m.setSelectedAnswerId(id * 10 + 1);
            else if (pattern[i] == 'w')
                m.setSelectedAnswerId(id * 10);
            m.moveToNextQuestion();
        }
    }

    // An incorrect-only review after a study of chapter 1 answered per pattern.
    MCModel& reviewIncorrect(const QString& pattern)
    {
        // The model is one shared instance, so a new session is started first to drop the chapters
        // and answers of an earlier call. The review can only pick its questions once the answers
        // are in.
        MCModel& m = MCModel::it();
        AppModel::it().startNewSession(AppId::JRV_OSKET);
        m.selectChapter(1);
        m.beginStudy(Q::ALL);
        answer(m, pattern);
        m.startReview(Q::INCORRECT);
        m.setInReview(true);
        return m;
    }
};
}  // namespace

TEST_F(StudyModelTest, ChaptersAreKeptInTheOrderOfTicking)
{
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    MCModel& m = MCModel::it();
    for (int id : {7, 3, 5})
        m.selectChapter(id);
    EXPECT_EQ(chapterRows(), (QStringList{"7:0", "3:1", "5:2"}));
    // Taking out the middle chapter closes the gap: 5 moves from ordinal 2 to 1, so the ordinals
    // stay consecutive.
    m.unselectChapter(3);
    EXPECT_EQ(chapterRows(), (QStringList{"7:0", "5:1"}));
    // Chapter 7 is already selected; a second tick neither adds a row nor moves it to the end.
    m.selectChapter(7);
    m.unselectChapter(2);  // not selected: nothing changes
    EXPECT_EQ(chapterRows(), (QStringList{"7:0", "5:1"}));
    EXPECT_EQ(m.selectedChapters(), (QList<int>{7, 5}));
    // Chapters 7 and 5 hold one multiple choice question each. Adding chapter 1 brings five more,
    // and its notes and cards are not counted, hence 7.
    EXPECT_EQ(m.selectedChapterQuestionCount(), 2);
    m.selectChapter(1);
    EXPECT_EQ(m.selectedChapterQuestionCount(), 7);

    for (int id : {7, 5, 1})
        m.unselectChapter(id);
    // With the last chapter gone the selection is an empty optional, not an empty list, so callers
    // must test for a value first.
    EXPECT_FALSE(m.selectedChapters().has_value());
    EXPECT_EQ(m.selectedChapterQuestionCount(), 0);
    EXPECT_TRUE(chapterRows().isEmpty());

    // Removing all deletes the rows and forgets them, so a second call has nothing to do.
    m.selectChapter(2);
    m.unselectAllChapters();
    EXPECT_TRUE(chapterRows().isEmpty());
    EXPECT_FALSE(m.selectedChapters().has_value());
    m.unselectAllChapters();
}

TEST_F(StudyModelTest, RemovingAllActsOnlyInASessionOfTheModelsApp)
{
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    MCModel::it().selectChapter(2);
    const int mcSession = AppModel::it().sessionId();
    AppModel::it().startNewSession(AppId::JRV_NALVE);
    // The current session now belongs to another app than the one MCModel serves, so the call must
    // leave both the earlier session's row and the model's own list alone.
    MCModel::it().unselectAllChapters();
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM chapter_set WHERE session_id = :s", {{":s", mcSession}}), 1);
    EXPECT_EQ(MCModel::it().selectedChapters(), QList<int>{2});
}

TEST_F(StudyModelTest, ReviewNotesAreMarkedSeenWhenPagedPast)
{
    AppModel::it().startNewSession(AppId::JRV_NALVE);
    RNModel& m = RNModel::it();
    EXPECT_EQ(m.currentQuestionIndex(), -1);
    m.selectChapter(1);
    m.beginStudy(Q::ALL);
    EXPECT_EQ(setIds(m), (QList<int>{151, 152, 153, 154, 155}));
    // At the first note there is nothing to go back to: the call returns 0 as "no question" and
    // the position stays at 0.
    EXPECT_EQ(m.moveToPreviousQuestion(), 0);
    EXPECT_EQ(m.currentQuestionIndex(), 0);

    m.moveToNextQuestion();
    m.moveToNextQuestion();
    // A note is marked when it is left, not when it is shown. Stepping from 153 to 154 stores "S"
    // for 153, while 154 has no row yet.
    EXPECT_EQ(m.moveToNextQuestion(), 154);  // from the third note
    EXPECT_EQ(storedState(153), "S");
    EXPECT_EQ(storedState(154), "none");
    // Paging writes only the stored state; the letters of the set in memory stay unseen. That is
    // why getQuestionState(153) can answer SEEN below while the set still shows "U".
    EXPECT_EQ(setStates(m), "UUUUU");
    EXPECT_EQ(m.moveToPreviousQuestion(), 153);
    EXPECT_EQ(m.getQuestionState(153), Q::SEEN);

    m.moveToNextQuestion();
    m.moveToNextQuestion();
    EXPECT_EQ(m.moveToNextQuestion(), 0);  // past the last note, which is marked too
    EXPECT_EQ(storedState(155), "S");
    // Past the last note there is no current question, so the index is -1 and the id 0. Another
    // step forward changes nothing, and a step back returns to 155.
    EXPECT_EQ(m.currentQuestionIndex(), -1);
    EXPECT_EQ(m.currentQuestionId(), 0);
    EXPECT_EQ(m.moveToNextQuestion(), 0);
    EXPECT_EQ(m.moveToPreviousQuestion(), 155);

    // The progress reset: stored states unseen, the set's states unseen, position 0.
    m.reset(QuestionTypeIdentity::REVIEWNOTE);
    EXPECT_EQ(storedState(153), "U");
    EXPECT_EQ(m.currentQuestionIndex(), 0);
}

TEST_F(StudyModelTest, FlashCardsStopOnTheLastCard)
{
    AppModel::it().startNewSession(AppId::JRV_BRESK);
    FCModel& m = FCModel::it();
    // A fixed order is needed here, since the checks below name cards by id and position.
    AppModel::it().saveAppSetting(Setting::QUESTION_SET_SORT_ORDER, "sequential");
    m.selectChapter(1);
    m.beginStudy(Q::ALL);
    EXPECT_EQ(setIds(m), (QList<int>{161, 162, 163, 164, 165}));
    // A positive answer id puts the card on the good pile and gives "C"; -1 puts it on the bad
    // pile and gives "I". Three steps lie between the two answers, so they fall on 161 and 164 and
    // the set reads "CUUIU".
    m.setSelectedAnswerId(1610);  // good pile
    for (int i = 0; i < 3; ++i)
        m.moveToNextQuestion();
    m.setSelectedAnswerId(-1);  // bad pile
    EXPECT_EQ(m.moveToNextQuestion(), 165);
    // Unlike the notes, the cards do not run past the end: the return value 0 says there is no
    // next card, but the last one stays current at index 4.
    EXPECT_EQ(m.moveToNextQuestion(), 0);
    EXPECT_EQ(m.currentQuestionIndex(), 4);
    EXPECT_EQ(setStates(m), "CUUIU");
    EXPECT_EQ(m.moveToPreviousQuestion(), 164);
    EXPECT_EQ(m.getQuestionState(164), Q::INCORRECT);
    EXPECT_EQ(m.selectedAnswerId(), -1);
}

TEST_F(StudyModelTest, AnIncorrectOnlyReviewShowsTheIncorrectAndUnansweredQuestions)
{
    // The pattern leaves 101 and 105 wrong and 103 unanswered, so the review visits indexes 0, 2
    // and 4 and skips the correct 102 and 104.
    MCModel& m = reviewIncorrect("wc-cw");
    // One move and what must hold after it: result is the question id, or 0 when there was nowhere
    // to go; index counts in the whole set from 0; reviewIndex counts only the reviewed questions,
    // from 1.
    struct Step {
        const char* move;
        int result;
        int index;
        int reviewIndex;
    };
    const std::vector<Step> steps = {
        {"start", 101, 0, 1}, {"next", 103, 2, 2}, {"next", 105, 4, 3}, {"next", 0, 4, 3},
        {"prev", 103, 2, 2},  {"prev", 101, 0, 1}, {"prev", 0, 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.move);
        // The "start" row makes no move, so it checks the question on which the review opened.
        int result = m.currentQuestionId();
        if (QString(s.move) == "next")
            result = m.moveToNextQuestion();
        else if (QString(s.move) == "prev")
            result = m.moveToPreviousQuestion();
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(m.currentQuestionIndex(), s.index);
        EXPECT_EQ(m.currentReviewIncorrectIndex(), s.reviewIndex);
    }
    const auto totals = m.sessionQuestionStateTotals();
    // Two incorrect and one unseen question make 3, the same number that reviewIndex reaches on
    // the last reviewed question.
    EXPECT_EQ(totals["I"] + totals["U"], 3);
}

TEST_F(StudyModelTest, ReviewStartsAndBackSteps)
{
    struct Case {
        const char* pattern;
        int firstIndex;
    };
    // An unanswered question counts as not correct.
    for (const Case& c : std::vector<Case>{{"c-wc", 1}, {"ccwcw", 2}, {"wcwcw", 0}}) {
        // In "c-wc" the unanswered second question comes before the wrong third one, so the review
        // opens at index 1. In "ccwcw" two correct questions are skipped and it opens at index 2.
        SCOPED_TRACE(c.pattern);
        MCModel& m = reviewIncorrect(c.pattern);
        EXPECT_EQ(m.currentQuestionIndex(), c.firstIndex);
        EXPECT_EQ(m.currentReviewIncorrectIndex(), 1);
        // The first reviewed question has nothing before it, whatever stands before it in the set.
        EXPECT_EQ(m.moveToPreviousQuestion(), 0);
        EXPECT_EQ(m.currentQuestionIndex(), c.firstIndex);
    }
}

TEST_F(StudyModelTest, ReviewingAllRunsOnePastTheEnd)
{
    MCModel& m = reviewIncorrect("wcwcw");
    // Starting again with another type replaces the incorrect-only review and goes back to the
    // first question; now the correct 102 and 104 are visited as well.
    m.startReview(Q::ALL);
    EXPECT_EQ(m.currentQuestionIndex(), 0);
    for (int id : {102, 103, 104, 105})
        EXPECT_EQ(m.moveToNextQuestion(), id);
    EXPECT_EQ(m.moveToNextQuestion(), 0);
    // A review of all questions leaves the set at its end with index -1, whereas an incorrect-only
    // review stays on its last question. One step back returns to 105.
    EXPECT_EQ(m.currentQuestionIndex(), -1);
    EXPECT_EQ(m.moveToPreviousQuestion(), 105);

    // A new study (in a new session, as the breakdown starts one) leaves review mode, and
    // the next save says so.
    m.endStudy();
    m.duplicateSession();
    m.beginStudy(Q::ALL);
    EXPECT_FALSE(m.isInReview());
    EXPECT_EQ(m.reviewType(), nullptr);
    ASSERT_TRUE(AppModel::it().saveAppState({}));
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::MODEL_IS_IN_REVIEW), "false");
    // With no review type, the setting holds the text "false" and not an empty value.
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::MODEL_REVIEW_TYPE), "false");
}

TEST_F(StudyModelTest, AProgressResetDuringAReviewKeepsTheSetsStates)
{
    MCModel& m = reviewIncorrect("wc-cw");
    m.moveToNextQuestion();
    m.reset(QuestionTypeIdentity::MULTIPLE_CHOICE);
    for (int id : {101, 102, 104, 105, 201})
        EXPECT_EQ(storedState(id), id == 201 ? "none" : "U") << id;
    EXPECT_EQ(setStates(m), "ICUCI");
    EXPECT_EQ(m.currentQuestionIndex(), 0);
    EXPECT_TRUE(m.isInReview());
    EXPECT_EQ(m.currentReviewIncorrectIndex(), 1);
    EXPECT_EQ(m.selectedAnswerId(), 1010);

    // Outside a review the set's states are reset too.
    m.setInReview(false);
    m.reset(QuestionTypeIdentity::MULTIPLE_CHOICE);
    EXPECT_EQ(setStates(m), "UUUUU");
    EXPECT_EQ(m.selectedAnswerId(), 1010);
}

// A reset in the middle of an incorrect-only review put the position on the first question
// but kept the review position, so the card, its "k of n" and the review's end disagreed:
// the review now starts over.
TEST_F(StudyModelTest, AProgressResetDuringAnIncorrectReviewStartsItOver)
{
    MCModel& m = MCModel::it();
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    m.selectChapter(2);
    m.selectChapter(3);
    m.beginStudy(Q::ALL);
    answer(m, "wcww");  // 201 wrong, 202 correct, 203 wrong, 301 wrong
    m.startReview(Q::INCORRECT);
    m.setInReview(true);
    struct Step {
        const char* move;
        int card;
        const char* title;
    };
    const std::vector<Step> steps = {
        {"start", 201, "1 of 3"}, {"next", 203, "2 of 3"}, {"reset", 201, "1 of 3"}, {"next", 203, "2 of 3"},
        {"next", 301, "3 of 3"},  {"next", 301, "3 of 3"}, {"prev", 203, "2 of 3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.move);
        const QString move = QLatin1String(s.move);
        if (move == "next")
            m.moveToNextQuestion();
        else if (move == "prev")
            m.moveToPreviousQuestion();
        else if (move == "reset")
            m.reset(QuestionTypeIdentity::MULTIPLE_CHOICE);
        const auto totals = m.sessionQuestionStateTotals();
        EXPECT_EQ(m.currentQuestionId(), s.card);
        EXPECT_EQ(QStringLiteral("%1 of %2").arg(m.currentReviewIncorrectIndex()).arg(totals["I"] + totals["U"]),
                  QLatin1String(s.title));
    }
    EXPECT_TRUE(m.isInReview());
    EXPECT_EQ(m.reviewType(), Q::INCORRECT);
    EXPECT_EQ(storedState(201), "U");

    // Reviewing all starts over on the first question.
    m.startReview(Q::ALL);
    m.moveToNextQuestion();
    m.moveToNextQuestion();
    m.reset(QuestionTypeIdentity::MULTIPLE_CHOICE);
    EXPECT_EQ(m.currentQuestionId(), 201);
    EXPECT_EQ(m.reviewType(), Q::ALL);
}

// With every question answered correctly the incorrect-only review has nothing to show: the
// plain error, and the position and the review stay as they were.
TEST_F(StudyModelTest, AnIncorrectReviewWithNothingToShowRaisesAndMovesNothing)
{
    MCModel& m = MCModel::it();
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    m.selectChapter(2);
    m.beginStudy(Q::ALL);
    answer(m, "ccc");
    ASSERT_EQ(m.moveToPreviousQuestion(), 203);
    const int reviewIndex = m.currentReviewIncorrectIndex();
    expectPlainError([&] { m.startReview(Q::INCORRECT); }, "");
    EXPECT_EQ(m.currentQuestionId(), 203);
    EXPECT_EQ(m.reviewType(), nullptr);
    EXPECT_EQ(m.currentReviewIncorrectIndex(), reviewIndex);
}

// The setup screen's flags and the stored states go in one transaction: a refused state
// update takes the flag back, and the set in memory and the position stay as they were.
TEST_F(StudyModelTest, AProgressResetIsOneTransactionAndChangesTheSetOnlyOnceCommitted)
{
    FCModel& m = FCModel::it();
    AppModel::it().startNewSession(AppId::JRV_BRESK);
    m.selectChapter(1);
    m.beginStudy(Q::ALL);
    m.setSelectedAnswerId(1610);
    m.moveToNextQuestion();
    m.setSelectedAnswerId(-1);
    // Handed to reset so that the setting is written inside the same transaction as the states;
    // written beforehand, it would survive a failed reset.
    const auto writeFlag = [] { AppModel::it().saveAppSetting(Setting::FC_INSTRUCTIONS_SHOWN, "false"); };
    AppModel::it().saveAppSetting(Setting::FC_INSTRUCTIONS_SHOWN, "true");

    // Makes SQLite abort the update of the stored states. The trigger is on question_metadata
    // alone, so the write of the flag itself still succeeds and only a rollback can restore
    // "true".
    userSql("CREATE TRIGGER refuse BEFORE UPDATE ON question_metadata BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(m.reset(QuestionTypeIdentity::SINGLE_ANSWER, writeFlag), AppError);
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::FC_INSTRUCTIONS_SHOWN), "true");
    EXPECT_EQ(storedState(161), "C");
    // Cards 161 and 162 were answered before the failure. Their letters and index 1 show that
    // memory is touched only after the commit.
    EXPECT_EQ(setStates(m), "CIUUU");
    EXPECT_EQ(m.currentQuestionIndex(), 1);

    userSql("DROP TRIGGER refuse");
    m.reset(QuestionTypeIdentity::SINGLE_ANSWER, writeFlag);
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::FC_INSTRUCTIONS_SHOWN), "false");
    EXPECT_EQ(storedState(161), "U");
    EXPECT_EQ(storedState(162), "U");
    EXPECT_EQ(setStates(m), "UUUUU");
    EXPECT_EQ(m.currentQuestionIndex(), 0);
}

// Back on the breakdown after a study: the old set's rows go and a new session starts on the
// same chapters, all or nothing. A refused chapter row leaves user.db as it was and reads the
// session of the last save back, so that the next try starts from the same place.
TEST_F(StudyModelTest, RestartingASessionIsAllOrNothing)
{
    MCModel& m = MCModel::it();
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    m.selectChapter(2);
    m.selectChapter(1);
    m.beginStudy(Q::ALL);
    m.setSelectedAnswerId(1011);
    // Puts the session, its chapters and its answer on disk, which gives the failed restart below
    // a saved state to read back.
    ASSERT_TRUE(AppModel::it().saveAppState({}));
    const int first = AppModel::it().sessionId();
    const auto sessions = [this] { return userColumn("SELECT id || ':' || finish_time FROM session ORDER BY id"); };
    const QList<QVariant> before = sessions();

    // The restart has to insert chapter rows for the new session, so refusing that insert makes it
    // fail partway. What it had already done by then must be undone.
    userSql("CREATE TRIGGER refuse BEFORE INSERT ON chapter_set BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(m.restartSession(), AppError);
    EXPECT_EQ(sessions(), before);
    // Three questions of chapter 2 and five of chapter 1 make the 8 rows that must still be there.
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_set WHERE session_id = :s", {{":s", first}}), 8);
    EXPECT_EQ(AppModel::it().sessionId(), first);
    EXPECT_EQ(m.sessionQuestionCount(), 8);
    EXPECT_EQ(m.selectedChapters(), (QList<int>{2, 1}));
    EXPECT_EQ(m.questionSet()->getSelectedAnswer(101), 1011);

    userSql("DROP TRIGGER refuse");
    m.restartSession();
    const int second = AppModel::it().sessionId();
    EXPECT_NE(second, first);
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_set WHERE session_id = :s", {{":s", first}}), 0);
    // The old session's row is kept and gets a finish time other than 0; only its question set is
    // deleted.
    EXPECT_NE(userColumn("SELECT finish_time FROM session WHERE id = :s", {{":s", first}}).value(0).toLongLong(), 0);
    EXPECT_EQ(chapterRows(), (QStringList{"2:0", "1:1"}));
    // The new session has its chapters in the same order, but no questions until beginStudy draws
    // them.
    EXPECT_EQ(m.sessionQuestionCount(), 0);
}

TEST_F(StudyModelTest, CallsWithoutWhatTheyNeedRaiseThePlainError)
{
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    MCModel& m = MCModel::it();
    // The session exists but has no chapter, and so no set either; the calls that need one must
    // raise an error instead of working on nothing.
    expectPlainError([&] { m.beginStudy(Q::ALL); }, "");
    expectPlainError([&] { m.endStudy(); }, "");
    expectPlainError([&] { (void)m.selectedAnswerId(); }, "");
    expectPlainError([&] { m.setSelectedAnswerId(1011); }, "");
    // Without a set the current id is 0, and the lookup of that id is what fails, hence "ID: 0" in
    // the error.
    expectAppError([&] { (void)m.currentQuestion(); }, "QuestionData:fetchById",
                   AppErrorIdentity::MISSING_QUESTION_ENTRY, {"ID: 0"});

    // No question passes the filter: the error of the set, and the earlier set stays.
    m.selectChapter(1);
    m.beginStudy(Q::ALL);
    m.setSelectedAnswerId(1011);
    const QList<int> before = setIds(m);
    m.endStudy();
    m.duplicateSession();
    EXPECT_EQ(m.selectedChapters(), QList<int>{1});
    EXPECT_EQ(chapterRows(), QStringList{"1:0"});
    EXPECT_FALSE(m.questionSet().has_value());
    // The filter goes by the stored states, which outlive the session: 101 was answered correctly
    // in the earlier study, so the new set holds that question alone.
    m.beginStudy(Q::CORRECT);
    EXPECT_EQ(setIds(m), QList<int>{101});
    try {
        // Questions 102 to 105 are unanswered, and for a new study that does not count as
        // incorrect, unlike in a review. Nothing passes the filter, and the set of the previous
        // call must remain.
        m.beginStudy(Q::INCORRECT);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.context(), "QuestionSetData:initialize");
    }
    EXPECT_EQ(setIds(m), QList<int>{101});
    EXPECT_EQ(before.size(), 5);
}

TEST_F(StudyModelTest, AStaleInstructionFlagDoesNotOutliveTheCard)
{
    // A card closed while it showed its instructions must not hold back the next study.
    MCModel& m = reviewIncorrect("wcwcw");
    // The flag is set again before each way of leaving the card, so that startReview,
    // duplicateSession, beginStudy and startNewSession are each shown to clear it by themselves.
    m.setShowingInstructions(true);
    m.startReview(Q::ALL);
    EXPECT_FALSE(m.showingInstructions());
    m.setShowingInstructions(true);
    m.endStudy();
    m.duplicateSession();
    EXPECT_FALSE(m.showingInstructions());
    m.setShowingInstructions(true);
    m.beginStudy(Q::ALL);
    EXPECT_FALSE(m.showingInstructions());
    m.setShowingInstructions(true);
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    EXPECT_FALSE(m.showingInstructions());
}

TEST_F(StudyModelTest, TheFinalExamDrawsOverTheEditionsGradesAndKeepsTheImmediateAnswerOption)
{
    AppModel::it().saveAppSetting(Setting::IMMEDIATE_ANSWER, "true");
    AppModel::it().startNewSession(AppId::JRV_TEMRIC);
    FEModel& m = FEModel::it();
    EXPECT_TRUE(m.showAnswerImmediately());
    EXPECT_FALSE(m.isInReview());
    // Nothing has been answered yet, so a filter that was applied would find no question and raise
    // an error; five questions show that it was not.
    m.beginStudy(Q::INCORRECT);  // the filter is ignored
    // DOV: grades E4 to E6, so chapter 1 only.
    EXPECT_EQ(chapterRows(), QStringList{"1:0"});
    EXPECT_EQ(m.sessionQuestionCount(), 5);
    EXPECT_EQ(m.currentQuestionIndex(), 0);

    m.setShowAnswerImmediately(false);
    // Turning the option off changes only immediateAnswer; no setting with the "fe" prefix exists
    // yet. Turning it on also writes both instruction flags as "false", as the second query shows.
    EXPECT_EQ(userColumn("SELECT setting_key || '=' || setting_value FROM app_setting WHERE setting_key LIKE 'fe%'"
                         " OR setting_key = 'immediateAnswer' ORDER BY setting_key"),
              QList<QVariant>{"immediateAnswer=false"});
    m.setShowAnswerImmediately(true);
    EXPECT_EQ(
        userColumn("SELECT setting_key || '=' || setting_value FROM app_setting WHERE setting_key LIKE 'fe%'"
                   " OR setting_key = 'immediateAnswer' ORDER BY setting_key"),
        (QList<QVariant>{"feReviewInstructionsShown=false", "feStudyInstructionsShown=false", "immediateAnswer=true"}));
    EXPECT_TRUE(m.showAnswerImmediately());
}

TEST_F(StudyModelTest, AnAnswerOrderIsFixedOnFirstDisplayAndAFailedReadStoresNone)
{
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    MCModel& m = MCModel::it();
    const int session = AppModel::it().sessionId();
    const QString rowsOf = "SELECT COUNT(*) FROM %1 WHERE session_id = :s AND question_id = :q";
    const QList<int> first = m.answerOrder(101);
    EXPECT_EQ(first.size(), 4);
    EXPECT_EQ(m.answerOrder(101), first);
    EXPECT_EQ(userCount(rowsOf.arg("answer_order"), {{":s", session}, {":q", 101}}), 4);

    // A failed read was once taken for a first display: a new order was stored and shown
    // while the stored one could not be read. Here every read of the session's orders fails
    // (101's rows overflow) while writes still reach the rows.
    userSql("ALTER TABLE answer_order RENAME TO answer_order_rows");
    userSql("CREATE VIEW answer_order AS SELECT session_id, CASE WHEN question_id = 101"
            " THEN abs(-9223372036854775807 - 1) ELSE question_id END AS question_id, answer_id, ordinal"
            " FROM answer_order_rows");
    userSql("CREATE TRIGGER answer_order_write INSTEAD OF INSERT ON answer_order BEGIN"
            " INSERT INTO answer_order_rows VALUES (NEW.session_id, NEW.question_id, NEW.answer_id, NEW.ordinal);"
            " END");
    LogCapture log;
    expectAppError([&m] { m.answerOrder(102); }, "AnswerOrderData:find", AppErrorIdentity::MISSING_DATABASE_RECORD,
                   {AnswerOrderData::dataName(), QString::number(session)});
    EXPECT_EQ(userCount(rowsOf.arg("answer_order_rows"), {{":s", session}, {":q", 102}}), 0);
}
