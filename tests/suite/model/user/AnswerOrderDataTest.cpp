#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "ScriptedRandom.h"
#include "suite/model/user/AnswerOrderData.h"

namespace {
struct AnswerOrderDataTest : StudyFixture {
    void SetUp() override { openStandard(); }
    QList<QVariant> storedOrder(int sessionId, int questionId)
    {
        return userColumn(
            "SELECT answer_id FROM answer_order WHERE session_id = :s AND question_id = :q ORDER BY ordinal",
            {{":s", sessionId}, {":q", questionId}});
    }
};

QList<QVariant> variants(const QList<int>& ids)
{
    QList<QVariant> out;
    for (int id : ids)
        out.append(id);
    return out;
}
}

// A shuffle takes one number per answer and picks from those left. For 702, 0.99 * 4 gives index 3
// (7023), 0.0 gives 7020, 0.5 * 2 gives index 1 of 7021 and 7022 (7022), and 7021 remains. A last
// answer with "of the above" in that exact case prevents the shuffle, and no number is used.
// Content order follows the ordinals, not the ids, as 706 shows.
TEST_F(AnswerOrderDataTest, OrderFollowsTheLastAnswerAndTheScript)
{
    struct Case {
        const char* what;
        int question;
        bool shuffle;
        QList<double> script;
        QList<int> expected;
    };
    const QList<Case> cases = {
        {"last answer all of the above: content order", 701, true, {}, {7010, 7011, 7012, 7013}},
        {"last answer None of the above, ids against ordinals", 706, true, {}, {7063, 7062, 7061, 7060}},
        {"None Of The Above does not match", 702, true, {0.99, 0.0, 0.5, 0.0}, {7023, 7020, 7022, 7021}},
        {"of the above in second place does not fix", 705, true, {0.99, 0.0, 0.5, 0.0}, {7053, 7050, 7052, 7051}},
        {"three answers", 703, true, {0.5, 0.5, 0.0}, {7031, 7032, 7030}},
        {"no shuffle asked: content order", 702, false, {}, {7020, 7021, 7022, 7023}},
    };
    int session = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each row, because 702 occurs twice and an order can be stored only
        // once per session and question.
        ++session;
        // Not passed to establish, so it has to stay alive during the call.
        ScriptedRandom random(c.script);
        const AnswerOrderData order = AnswerOrderData::establish(session, c.question, c.shuffle);
        EXPECT_EQ(random.used(), c.script.size());
        EXPECT_EQ(order.sessionId(), session);
        EXPECT_EQ(order.questionId(), c.question);
        EXPECT_EQ(order.answer(), c.expected);
        EXPECT_EQ(storedOrder(session, c.question), variants(c.expected));
        EXPECT_EQ(AnswerOrderData::fetch(session, c.question).answer(), c.expected);
        // Position 3 is past the end for the three answers of 703 and must give 0.
        for (int position = 0; position < 4; ++position)
            EXPECT_EQ(order.getAnswerIdAtPosition(position), c.expected.value(position, 0));
    }
}

TEST_F(AnswerOrderDataTest, AnOrderIsPerSessionAndStoredOnce)
{
    const QString name = AnswerOrderData::dataName();
    expectAppError([] { AnswerOrderData::fetch(1, 701); }, "AnswerOrderData:fetch",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {name, "1"});
    AnswerOrderData::establish(1, 701);
    EXPECT_NO_THROW(AnswerOrderData::establish(2, 701));
    expectAppError([] { AnswerOrderData::establish(1, 701); }, "AnswerOrderData:establish",
                   AppErrorIdentity::FAILED_DATABASE_INSERT, {name, "(1, 701)"});
    // The refused second establish leaves the four rows of the first in place.
    EXPECT_EQ(storedOrder(1, 701).size(), 4);

    AnswerOrderData::remove(1, 701);
    EXPECT_TRUE(storedOrder(1, 701).isEmpty());
    expectAppError([] { AnswerOrderData::remove(1, 701); }, "AnswerOrderData:remove",
                   AppErrorIdentity::FAILED_DATABASE_DELETE, {name, "(1, 701)"});
}

TEST_F(AnswerOrderDataTest, FindTellsAnAbsentOrderFromAFailedRead)
{
    EXPECT_FALSE(AnswerOrderData::find(1, 701).has_value());
    const AnswerOrderData stored = AnswerOrderData::establish(1, 701, false);
    const std::optional<AnswerOrderData> found = AnswerOrderData::find(1, 701);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->answer(), stored.answer());

    userSql("ALTER TABLE answer_order RENAME TO answer_order_gone");
    expectAppError([] { AnswerOrderData::find(1, 701); }, "AnswerOrderData:find",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {AnswerOrderData::dataName(), "1"});
}

TEST_F(AnswerOrderDataTest, AFailureHalfWayStoresNoneOfTheOrder)
{
    // A row already stored for the third answer taken makes the third insert fail.
    userSql("INSERT INTO answer_order (session_id, question_id, answer_id, ordinal) VALUES (3, 704, 7042, 9)");
    expectAppError([] { AnswerOrderData::establish(3, 704); }, "AnswerOrderData:establish",
                   AppErrorIdentity::FAILED_DATABASE_INSERT, {AnswerOrderData::dataName(), "(3, 704)"});
    // Only the row planted above is left; the answers inserted before the failure are gone.
    EXPECT_EQ(storedOrder(3, 704), QList<QVariant>{7042});
}

TEST_F(AnswerOrderDataTest, AQuestionWithoutAnswersPassesTheContentError)
{
    expectAppError([] { AnswerOrderData::establish(1, 707, true); }, "AnswerData:fetchByQuestionId",
                   AppErrorIdentity::MISSING_ANSWER_ENTRY, {"Question: 707"});
    EXPECT_TRUE(storedOrder(1, 707).isEmpty());
}
