/*
 * Checks the session rows of the user database. Starting a session inserts a row with the app type
 * and start time and returns the object read from it, and setting the finish time writes straight
 * through to the row. Times are stored as milliseconds since the epoch, with 0 for a session that
 * has not finished. Missing rows and a closed database show which calls throw and which tolerate
 * it.
 */
#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/model/user/SessionData.h"
#include "suite/model/user/UserDB.h"

#include <QDateTime>

namespace {
struct SessionDataTest : StudyFixture {
    void SetUp() override { openStandard(); }
};
}

TEST_F(SessionDataTest, StartNewSessionStoresTheAppTypeAndStartAndReadsTheRowBack)
{
    // The start time is checked against clock readings on both sides. The bounds include equality
    // because everything may happen within one millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const SessionData first = SessionData::startNewSession(JRVSuiteApplicationIdentity::JRV_OSKET);
    const SessionData second = SessionData::startNewSession(JRVSuiteApplicationIdentity::JRV_TEMRIC);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    EXPECT_GT(first.sessionId(), 0);
    EXPECT_GT(second.sessionId(), first.sessionId());
    EXPECT_EQ(first.appType(), JRVSuiteApplicationIdentity::JRV_OSKET);
    EXPECT_GE(first.startTime().toMSecsSinceEpoch(), before);
    EXPECT_LE(first.startTime().toMSecsSinceEpoch(), after);
    EXPECT_EQ(first.finishTime().toMSecsSinceEpoch(), 0);
    // The app is stored by its text name. Sorting by id gives the order of starting, since later
    // sessions get higher ids.
    EXPECT_EQ(userColumn("SELECT app_type FROM session ORDER BY id"), (QList<QVariant>{"jrvosket", "jrvtemric"}));

    const SessionData read = SessionData::fetch(second.sessionId());
    EXPECT_EQ(read.appType(), JRVSuiteApplicationIdentity::JRV_TEMRIC);
    EXPECT_EQ(read.startTime(), second.startTime());
}

TEST_F(SessionDataTest, FinishTimeIsWrittenThroughAsMilliseconds)
{
    SessionData session = SessionData::startNewSession(JRVSuiteApplicationIdentity::JRV_BRESK);
    // The last three digits, 456, would be lost if the time were stored in whole seconds.
    const QDateTime finish = QDateTime::fromMSecsSinceEpoch(1'700'000'123'456LL, Qt::UTC);
    session.setFinishTime(finish);
    EXPECT_EQ(session.finishTime(), finish);
    EXPECT_EQ(userColumn("SELECT finish_time FROM session WHERE id = :id", {{":id", session.sessionId()}})
                  .value(0)
                  .toLongLong(),
              1'700'000'123'456LL);
    EXPECT_EQ(SessionData::fetch(session.sessionId()).finishTime(), finish);

    // A row gone underneath is no failure for the update.
    userSql("DELETE FROM session");
    // An update that matches no row passes quietly. The setter does throw when the statement
    // cannot run, as FailureRows shows.
    EXPECT_NO_THROW(session.setFinishTime(finish.addSecs(1)));
}

TEST_F(SessionDataTest, AnUnknownStoredAppTypeReadsAsNone)
{
    userSql("INSERT INTO session (id, app_type, start_time) VALUES (40, 'jrvother', 5)");
    const SessionData session = SessionData::fetch(40);
    // An unknown name gives a null app type while the rest of the row is still read, so callers
    // must check the pointer before using it.
    EXPECT_EQ(session.appType(), nullptr);
    EXPECT_EQ(session.startTime().toMSecsSinceEpoch(), 5);
}

TEST_F(SessionDataTest, FailureRows)
{
    const QString name = SessionData::dataName();
    expectAppError([] { SessionData::fetch(999); }, "SessionData:fetch", AppErrorIdentity::MISSING_DATABASE_RECORD,
                   {name, "999"});
    const int id = newSession(JRVSuiteApplicationIdentity::JRV_NALVE);
    SessionData::remove(id);
    expectAppError([id] { SessionData::fetch(id); }, "SessionData:fetch", AppErrorIdentity::MISSING_DATABASE_RECORD,
                   {name, QString::number(id)});
    // Unlike the finish time update, a delete that matches no row is an error, so a session can be
    // removed only once.
    expectAppError([id] { SessionData::remove(id); }, "SessionData:remove", AppErrorIdentity::FAILED_DATABASE_DELETE,
                   {name, QString::number(id)});

    SessionData kept = SessionData::startNewSession(JRVSuiteApplicationIdentity::JRV_NALVE);
    UserDB::it().close();
    const QDateTime finish = QDateTime::fromMSecsSinceEpoch(42, Qt::UTC);
    expectAppError([&] { kept.setFinishTime(finish); }, "SessionData:set finishTime",
                   AppErrorIdentity::FAILED_DATABASE_UPDATE, {name, "42"});
    // After the failed write the object still holds its old time, so memory and table agree.
    EXPECT_EQ(kept.finishTime().toMSecsSinceEpoch(), 0);
    // Only the context is compared here, which is why the exception is caught by hand. ADD_FAILURE
    // is reached only if nothing was thrown.
    try {
        SessionData::startNewSession(JRVSuiteApplicationIdentity::JRV_NALVE);
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.context(), "SessionData:startNewSession");
    }
}
