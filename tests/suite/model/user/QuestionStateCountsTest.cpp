/*
 * Puts one held set of question-state counts through a fixed series of changes to the user
 * database and compares it, after every change, with totals counted afresh by plain SQL. The cases
 * share one question set and one open database and run in the order listed, so a later case starts
 * from the states the earlier ones stored. Reading the totals at the end of a case is also what
 * makes the counts held again for the next one.
 */
#include "StudyFixture.h"

#include "IdentityAliases.h"
#include "model/Transaction.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/MetaDataIdentity.h"
#include "suite/model/user/QuestionMetaData.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/model/user/QuestionSetData.h"
#include "suite/model/user/QuestionStateCounts.h"
#include "suite/model/user/UserDB.h"

#include <optional>

namespace {
using Totals = QMap<QString, int>;

struct QuestionStateCountsTest : StudyFixture {
    void SetUp() override { openStandard(); }

    // The breakdown's counts of the multiple-choice questions of chapters 2 and 5, counted
    // afresh from both files.
    Totals countedAfresh()
    {
        const auto total = ContentDB::it().commonPlainQuery(
            "SELECT COUNT(*) AS n FROM question WHERE question_type_id = 3 AND chapter_id IN (2, 5)");
        // U is what remains: the whole number of questions less those stored as S, C or I. With 7
        // questions, two of them C and one I, it ends at 7 - 2 - 1 = 4. A failed count starts at
        // -1, which no real total can equal.
        Totals totals{{"U", total ? total->first().toInt("n") : -1}, {"S", 0}, {"C", 0}, {"I", 0}};
        const auto states = UserDB::it().commonPlainQuery(
            "SELECT qm.data_value AS state, COUNT(*) AS n FROM question_metadata qm"
            " JOIN question_reference qr ON qr.question_id = qm.question_id WHERE qm.metadata_id = 1"
            " AND qr.question_type_id = 3 AND qr.chapter_id IN (2, 5) GROUP BY qm.data_value");
        EXPECT_TRUE(states);
        for (const SqlRow& row : states ? states->rows : std::vector<SqlRow>()) {
            const QString state = row.toString("state");
            // A stored value other than these three leaves its question in U, the same as having
            // no row at all.
            if (state == "S" || state == "C" || state == "I") {
                totals[state] += row.toInt("n");
                totals["U"] -= row.toInt("n");
            }
        }
        return totals;
    }
};
}

// The held counts follow every change of the stored states: the answers and their changes
// keep them, anything else (a step rolled back, a failed write, a reset, a write of another
// statement, the copy rebuilt, the file reopened) drops them and they are read again.
TEST_F(QuestionStateCountsTest, HeldCountsAlwaysEqualTheFile)
{
    const ChapterSetData chapterSet = ChapterSetData::establish(newSession(JRVSuiteApplicationIdentity::JRV_OSKET),
                                                                {2, 5});
    std::optional<QuestionSetData> set = QuestionSetData::initialize(chapterSet, Q::ALL);
    UserDB& db = UserDB::it();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool keepsThem;
    };
    const QList<Case> cases = {
        {"a right answer", [&] { set->answerQuestion(201, 2011); }, true},
        {"the answer changed to a wrong one", [&] { set->answerQuestion(201, 2012); }, true},
        {"a wrong answer in the other chapter", [&] { set->answerQuestion(503, 5030); }, true},
        {"an answer taken back", [&] { set->answerQuestion(503, 0); }, true},
        {"a question marked seen",
         [] { QuestionMetaData::fetch(202).setValue(MetaDataIdentity::STATE->name(), Q::SEEN->name()); }, true},
        {"a question of a chapter not counted marked correct",
         [] { QuestionMetaData::fetch(301).setValue(MetaDataIdentity::STATE->name(), Q::CORRECT->name()); }, true},
        {"a step rolled back",
         [&] {
             db.beginStep();
             set->answerQuestion(504, 5041);
             db.rollbackStep();
             db.endStep();
         },
         false},
        {"an answer whose transaction is left without a commit",
         [&] {
             Transaction transaction(db);
             set->answerQuestion(501, 5041);
         },
         false},
        {"a step whose later write fails",
         [&] {
             db.beginStep();
             set->answerQuestion(502, 5021);
             // session_id may not be NULL, so this insert fails after the answer was already
             // written in the same step.
             EXPECT_FALSE(db.commonPlainQuery("INSERT INTO question_set (session_id) VALUES (NULL)"));
             db.rollbackStep();
             db.endStep();
         },
         false},
        {"an answer saved after the failed step", [&] { set->answerQuestion(502, 5021); }, true},
        {"an answer kept", [&] { set->answerQuestion(203, 2031); }, true},
        {"the review reset", [] { QuestionMetaData::resetQuestionState(QType::MULTIPLE_CHOICE); }, false},
        {"a state written by another statement", [&] { storeState(501, "C"); }, false},
        {"the copy rebuilt",
         [&] {
             // Answering alone keeps the counts, as the cases above show, so the drop expected
             // here must come from the refresh.
             set->answerQuestion(202, 2021);
             QuestionReference::refresh();
         },
         false},
        {"user.db closed and opened again",
         [&] {
             set->answerQuestion(203, 2030);
             db.close();
             db.open(SKU, APP);
         },
         false},
    };
    // This first read fills the counts; without it the first case would stop at the check that
    // they are held.
    EXPECT_EQ(QuestionSetData::getStateTotals(chapterSet), countedAfresh());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held since the counts of the case before.
        ASSERT_TRUE(QuestionStateCounts::it().isHeld());
        c.change();
        // Asked before the totals are read, since that read fills the counts again and would hide
        // a drop.
        EXPECT_EQ(QuestionStateCounts::it().isHeld(), c.keepsThem);
        EXPECT_EQ(QuestionSetData::getStateTotals(chapterSet), countedAfresh());
    }
    // The reset cleared the earlier answers. After it 501 was stored as C, and 202 and 203 were
    // answered, one right and one wrong: C 2, I 1, and 4 of the 7 questions left in U.
    EXPECT_EQ(countedAfresh(), (Totals{{"U", 4}, {"S", 0}, {"C", 2}, {"I", 1}}));
}
