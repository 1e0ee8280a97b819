/*
 * Checks that the chapters chosen for a session are stored in chapter_set in the order of choice
 * and read back in it. establish writes one row per chapter as a unit, also when it runs inside a
 * transaction of the caller; fetch and remove need at least one stored row.
 */
#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "model/Transaction.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/UserDB.h"

namespace {
struct ChapterSetDataTest : StudyFixture {
    void SetUp() override { openStandard(); }
    int rows(int sessionId)
    {
        return userCount("SELECT COUNT(*) FROM chapter_set WHERE session_id = :s", {{":s", sessionId}});
    }
};
}

TEST_F(ChapterSetDataTest, KeepsTheOrderOfChoice)
{
    const ChapterSetData made = ChapterSetData::establish(3, {7, 3, 5});
    EXPECT_EQ(made.sessionId(), 3);
    EXPECT_EQ(made.chapter(), (QList<int>{7, 3, 5}));
    // Each value is chapter and ordinal: "7:0" says that chapter 7 was chosen first, although it
    // sorts last by id.
    EXPECT_EQ(
        userColumn("SELECT chapter_id || ':' || ordinal FROM chapter_set WHERE session_id = 3 ORDER BY chapter_id"),
        (QList<QVariant>{"3:1", "5:2", "7:0"}));

    const ChapterSetData read = ChapterSetData::fetch(3);
    EXPECT_EQ(read.chapter(), (QList<int>{7, 3, 5}));
    EXPECT_EQ(read.getChapterIdAtPosition(0), 7);
    EXPECT_EQ(read.getChapterIdAtPosition(2), 5);
    // Positions outside the list give 0 instead of failing.
    EXPECT_EQ(read.getChapterIdAtPosition(3), 0);
    EXPECT_EQ(read.getChapterIdAtPosition(-1), 0);

    ChapterSetData::remove(3);
    EXPECT_EQ(rows(3), 0);
}

// An empty choice is accepted but leaves no trace, so a later fetch or remove throws as if
// establish had never been called.
TEST_F(ChapterSetDataTest, AnEmptyListWritesNothing)
{
    const QString name = ChapterSetData::dataName();
    EXPECT_TRUE(ChapterSetData::establish(4, {}).chapter().isEmpty());
    EXPECT_EQ(rows(4), 0);
    expectAppError([] { ChapterSetData::fetch(4); }, "ChapterSetData:fetch", AppErrorIdentity::MISSING_DATABASE_RECORD,
                   {name, "4"});
    expectAppError([] { ChapterSetData::remove(4); }, "ChapterSetData:remove", AppErrorIdentity::FAILED_DATABASE_DELETE,
                   {name, "4"});
}

TEST_F(ChapterSetDataTest, AFailedEstablishStoresNoneOfItsRows)
{
    expectAppError(
        [] {
            // The second 3 is the duplicate that fails; the error names the session and that
            // chapter.
            ChapterSetData::establish(5, {3, 4, 3});
        },
        "ChapterSetData:establish", AppErrorIdentity::FAILED_DATABASE_INSERT, {ChapterSetData::dataName(), "(5, 3)"});
    EXPECT_EQ(rows(5), 0);

    // Inside a caller's transaction the failure undoes only its own rows.
    {
        Transaction caller(UserDB::it());
        ChapterSetData::establish(6, {1, 2});
        // The first 8 goes in and the second fails, yet the caller can still commit session 6.
        EXPECT_THROW(ChapterSetData::establish(7, {8, 8}), AppError);
        caller.commit();
    }
    EXPECT_EQ(rows(6), 2);
    EXPECT_EQ(rows(7), 0);

    // And the caller's roll-back takes establish's rows with it.
    {
        // Leaving the block without commit rolls the transaction back.
        Transaction caller(UserDB::it());
        ChapterSetData::establish(8, {1, 2});
    }
    EXPECT_EQ(rows(8), 0);
}
