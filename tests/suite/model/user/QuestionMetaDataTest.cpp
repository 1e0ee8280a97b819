/*
 * Exercises the tag values kept per question in the user database by comparing what a
 * QuestionMetaData object holds in memory with the rows of question_metadata. An object is fetched
 * for one question, then written to or emptied, and the table is read back to see which statement
 * really ran. The cached tag id outlives a single test, while the rows are set up by each test.
 * Failures are checked by context, identity and details.
 */
#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/user/QuestionMetaData.h"
#include "suite/model/user/UserDB.h"

namespace {
struct QuestionMetaDataTest : StudyFixture {
    void SetUp() override { openStandard(); }
    // Uses metadata_id 1, the id that getTagId("State") is expected to return below. The list has
    // one entry per row, so a duplicate shows up as well as a missing row.
    QList<QVariant> stateRows(int questionId)
    {
        return userColumn("SELECT data_value FROM question_metadata WHERE question_id = :q AND metadata_id = 1",
                          {{":q", questionId}});
    }
};
}

TEST_F(QuestionMetaDataTest, FirstWriteInsertsAndTheNextUpdatesTheSameRow)
{
    QuestionMetaData meta = QuestionMetaData::fetch(201);
    EXPECT_EQ(meta.questionId(), 201);
    EXPECT_FALSE(meta.getValue("State").has_value());

    meta.setValue("State", "C");
    EXPECT_EQ(meta.getValue("State"), QString("C"));
    EXPECT_EQ(stateRows(201), QList<QVariant>{"C"});
    meta.setValue("State", "I");
    // One element proves an update: a second insert would have left both "C" and "I" in the list.
    EXPECT_EQ(stateRows(201), QList<QVariant>{"I"});
    EXPECT_EQ(QuestionMetaData::fetch(201).getValue("State"), QString("I"));
}

TEST_F(QuestionMetaDataTest, TagIdIsReadOncePerProcess)
{
    EXPECT_EQ(QuestionMetaData::getTagId("State"), 1);
    userSql("DELETE FROM metadata");
    // With the metadata table emptied, this answer can come from memory alone. "Mood" has no
    // remembered id, so its look-up reaches the empty table and throws.
    EXPECT_EQ(QuestionMetaData::getTagId("State"), 1);
    expectAppError([] { QuestionMetaData::getTagId("Mood"); }, "QuestionMetaData:getTagId",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {QuestionMetaData::dataName(), "Mood"});
}

TEST_F(QuestionMetaDataTest, RemoveValueDeletesOnlyWhatTheObjectHolds)
{
    QuestionMetaData meta = QuestionMetaData::fetch(202);
    // Removing a tag the object does not hold returns false and raises no error. Compare the stale
    // object in FailureRows, which does hold the tag and therefore throws.
    EXPECT_FALSE(meta.removeValue("State"));
    meta.setValue("State", "S");
    EXPECT_TRUE(meta.removeValue("State"));
    EXPECT_TRUE(stateRows(202).isEmpty());
    EXPECT_FALSE(meta.getValue("State").has_value());
}

TEST_F(QuestionMetaDataTest, FailureRows)
{
    const QString name = QuestionMetaData::dataName();
    // An insert for a tag without a metadata row; the map stays as it was.
    QuestionMetaData fresh = QuestionMetaData::fetch(201);
    expectAppError([&] { fresh.setValue("Mood", "happy"); }, "QuestionMetaData:setValue",
                   AppErrorIdentity::FAILED_DATABASE_INSERT, {name, "(201, Mood=happy)"});
    EXPECT_FALSE(fresh.getValue("Mood").has_value());

    // Update or insert follows what fetch saw: a row deleted since makes the update touch nothing.
    storeState(203, "C");
    QuestionMetaData stale = QuestionMetaData::fetch(203);
    userSql("DELETE FROM question_metadata WHERE question_id = 203");
    expectAppError([&] { stale.setValue("State", "I"); }, "QuestionMetaData:setValue",
                   AppErrorIdentity::FAILED_DATABASE_UPDATE, {name, "(203, State=I)"});
    // The failed update leaves "C" in the map. The object thus still believes it holds the tag,
    // and the removeValue() below attempts a delete instead of returning false.
    EXPECT_EQ(stale.getValue("State"), QString("C"));
    expectAppError([&] { stale.removeValue("State"); }, "QuestionMetaData:removeValue",
                   AppErrorIdentity::FAILED_DATABASE_DELETE, {name, "(203, State)"});

    // Reads the tag id while the database is still open, so that the errors below carry the
    // contexts of fetch and resetQuestionState, not that of getTagId.
    QuestionMetaData::getTagId("State");
    UserDB::it().close();
    expectAppError([] { QuestionMetaData::fetch(201); }, "QuestionMetaData:fetch",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {name, "201"});
    expectAppError([] { QuestionMetaData::resetQuestionState(QuestionTypeIdentity::SINGLE_ANSWER); },
                   "QuestionMetaData:resetQuestionState", AppErrorIdentity::FAILED_DATABASE_UPDATE,
                   {name, "Single-Answer"});
}

TEST_F(QuestionMetaDataTest, ResetSetsTheStoredStatesOfOneTypeOnly)
{
    struct Case {
        const QuestionTypeIdentity* type;
        QList<QVariant> expected;  // states of MC 201, flash card 251, note 271, flash card 252
    };
    const QList<Case> cases = {
        {QuestionTypeIdentity::SINGLE_ANSWER, {"C", "U", "S", QVariant()}},
        {QuestionTypeIdentity::MULTIPLE_CHOICE, {"U", "I", "S", QVariant()}},
        {QuestionTypeIdentity::REVIEWNOTE, {"C", "I", "U", QVariant()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->name().toStdString());
        userSql("DELETE FROM question_metadata");
        storeState(201, "C");
        storeState(251, "I");
        storeState(271, "S");
        QuestionMetaData::resetQuestionState(c.type);
        QList<QVariant> states;
        // value(0) of an empty list is an invalid QVariant, which is what the expected lists hold
        // for question 252.
        for (int q : {201, 251, 271, 252})
            states.append(stateRows(q).value(0));
        EXPECT_EQ(states, c.expected);
        EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_metadata"), 3);
    }
}
