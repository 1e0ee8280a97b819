/*
 * Drives the AppModel singleton through saves, loads, settings and sessions, then reads the user
 * database back with raw SQL, so that a wrong write cannot be hidden by an equally wrong read. A
 * history of state and command pairs goes in through saveAppState and comes back from
 * loadAppState, while the session in progress decides which study model adds its own settings to
 * the same save. Failures are forced from outside, with SQLite triggers or by closing the
 * database, and the tables are then compared with a snapshot. Fixture tests start the app before
 * each body; the plain tests at the end set the configuration themselves or need none. Many tables
 * of cases run in order on one database, so a case may depend on the rows left by the case before
 * it.
 */
#include "EngineDoubles.h"
#include "LogCapture.h"
#include "ModelFixture.h"

#include "AppError.h"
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
#include "suite/model/user/AppSettingData.h"
#include "suite/model/user/AppStateData.h"

using namespace ModelFixture;

namespace {
// The names given here are the text found in the state column, and loadAppState must turn that
// text back into these same identities for the round trips to compare equal.
struct States {
    const StateIdentity* bottom = TestStateIdentity::make("Saved Bottom");
    const StateIdentity* middle = TestStateIdentity::make("Saved Middle");
    const StateIdentity* top = TestStateIdentity::make("Saved Top");
};

States& states()
{
    // Built on the first call and kept for the whole process, so all tests share one set of
    // pointers and make is not run during static initialization.
    static States s;
    return s;
}

// Reads the stored stack without the model. Each entry is one string of ordinal, state and
// command, such as "0|Saved Bottom|<start>", with the lowest ordinal first.
QStringList savedRows()
{
    return rowsOf("SELECT ordinal, state, command FROM app_state ORDER BY ordinal");
}

class AppModelTest : public ::testing::Test {
protected:
    void SetUp() override { startApp("jrvsuite"); }
    // Bound while the fixture is constructed, which is before SetUp calls startApp. The reference
    // therefore stays good only as long as startApp keeps the same AppModel object.
    AppModel& model = AppModel::it();
    const States& s = states();
};
}  // namespace

TEST_F(AppModelTest, HistoriesRoundTripWhole)
{
    struct Case {
        const char* name;
        QList<BackTrack> history;
        QStringList rows;
    };
    // The order of the cases matters: one entry is saved over three to show that surplus rows go.
    // The automatic inputs have two distinct texts, "<auto>" and "<otua>", so the direction
    // survives the round trip.
    const std::vector<Case> cases = {
        {"three entries",
         {{s.bottom, CommandIdentity::START_UP}, {s.middle, C::START_MC}, {s.top, C::SELECT}},
         {"0|Saved Bottom|<start>", "1|Saved Middle|start MC", "2|Saved Top|select"}},
        // Written over a longer stack: rewritten, never appended.
        {"one entry", {{s.bottom, CommandIdentity::START_UP}}, {"0|Saved Bottom|<start>"}},
        {"automatic inputs",
         {{s.top, CommandIdentity::AUTO_FORWARD}, {s.middle, CommandIdentity::AUTO_REVERSE}},
         {"0|Saved Top|<auto>", "1|Saved Middle|<otua>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(model.saveAppState(c.history));
        EXPECT_EQ(savedRows(), c.rows);
        const auto restored = model.loadAppState();
        // ASSERT rather than EXPECT, because the next line dereferences the optional and an empty
        // one must end the test first.
        ASSERT_TRUE(restored.has_value());
        EXPECT_EQ(*restored, c.history);
    }

    // An empty history leaves no row, and reads back as none (not an empty list) with a warning.
    LogCapture log;
    ASSERT_TRUE(model.saveAppState({}));
    EXPECT_TRUE(savedRows().isEmpty());
    EXPECT_FALSE(model.loadAppState().has_value());
    EXPECT_TRUE(log.contains("[AppStateData:fetch]")) << log.lines().join('\n').toStdString();
}

// Each save rewrites the stored stack only from its first changed entry, yet leaves the table
// exactly as a full rewrite would: one row per entry, ordinals 0 to n-1 in history order. The
// ids show which rows were kept. Rows that a full rewrite could not have left (gaps, repeated
// or missing ordinals) are all replaced.
TEST_F(AppModelTest, ASaveRewritesTheStackFromItsFirstChangedEntry)
{
    const BackTrack bottom{s.bottom, CommandIdentity::START_UP};
    const BackTrack middle{s.middle, C::START_MC};
    const BackTrack top{s.top, C::SELECT};
    // Same state as top but a different command: a comparison by state alone would wrongly keep
    // the old row.
    const BackTrack otherTop{s.top, C::NEXT};
    struct Case {
        const char* name;
        const char* storedBefore;  // SQL run first, or nullptr
        QList<BackTrack> history;
        QStringList rows;
        // Counted from ordinal 0. Every row above this number must carry an id that was not in the
        // table before the save.
        int keptIds;  // rows from the bottom whose ids must survive the save
    };
    // Each case starts from the rows the previous one left. For example, the pop leaves bottom and
    // middle; saving bottom, top, middle then first differs at ordinal 1, so one id is kept and
    // two rows are new. In the last case the stored rows 0 and 1 already match the history, yet
    // the extra row with a NULL ordinal makes the stack invalid and nothing is kept.
    const std::vector<Case> cases = {
        {"first save", nullptr, {bottom, middle}, {"0|Saved Bottom|<start>", "1|Saved Middle|start MC"}, 0},
        {"a push",
         nullptr,
         {bottom, middle, top},
         {"0|Saved Bottom|<start>", "1|Saved Middle|start MC", "2|Saved Top|select"},
         2},
        {"the same again",
         nullptr,
         {bottom, middle, top},
         {"0|Saved Bottom|<start>", "1|Saved Middle|start MC", "2|Saved Top|select"},
         3},
        {"the top entered by another input",
         nullptr,
         {bottom, middle, otherTop},
         {"0|Saved Bottom|<start>", "1|Saved Middle|start MC", "2|Saved Top|next"},
         2},
        {"a pop", nullptr, {bottom, middle}, {"0|Saved Bottom|<start>", "1|Saved Middle|start MC"}, 2},
        {"the middle rewritten",
         nullptr,
         {bottom, top, middle},
         {"0|Saved Bottom|<start>", "1|Saved Top|select", "2|Saved Middle|start MC"},
         1},
        {"the bottom replaced", nullptr, {top}, {"0|Saved Top|select"}, 0},
        {"a gap in the stored ordinals",
         "UPDATE app_state SET ordinal = 4",
         {top, middle},
         {"0|Saved Top|select", "1|Saved Middle|start MC"},
         0},
        {"a repeated ordinal",
         "UPDATE app_state SET ordinal = 0",
         {top, middle},
         {"0|Saved Top|select", "1|Saved Middle|start MC"},
         0},
        {"a row without ordinal",
         "INSERT INTO app_state (state, command) VALUES ('Saved Top', 'select')",
         {top, middle},
         {"0|Saved Top|select", "1|Saved Middle|start MC"},
         0},
    };
    QStringList idsBefore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storedBefore)
            runSql(c.storedBefore);
        // The id breaks ties, since the repeated-ordinal case gives all rows ordinal 0 and their
        // order would otherwise be undefined.
        const QStringList before = rowsOf("SELECT id FROM app_state ORDER BY ordinal, id");
        ASSERT_TRUE(model.saveAppState(c.history));
        EXPECT_EQ(savedRows(), c.rows);
        const QStringList after = rowsOf("SELECT id FROM app_state ORDER BY ordinal");
        // With keptIds 0 both sides are empty lists and this passes trivially; the loop below then
        // does the checking.
        EXPECT_EQ(after.mid(0, c.keptIds), before.mid(0, c.keptIds));
        // Relies on the table not handing out the id of a deleted row again. If it did, a row
        // written anew could carry an old id and fail here.
        for (const QString& id : after.mid(c.keptIds))
            EXPECT_FALSE(before.contains(id)) << "row " << id.toStdString() << " should have been written anew";
    }
}

// A setting is written only when its value changes: a save that changes nothing rewrites no
// row (a replaced row would have a new rowid), and one changed value rewrites that row alone.
TEST_F(AppModelTest, ASaveWritesOnlyTheSettingsThatChanged)
{
    const QList<BackTrack> history{{s.bottom, CommandIdentity::START_UP}};
    // A session is needed so that the save also covers the settings of MCModel, one of which is
    // changed below.
    model.startNewSession(AppId::JRV_OSKET);
    ASSERT_TRUE(model.saveAppState(history));
    // Joins key and rowid in one string, so a comparison of two lists shows which setting's row
    // was replaced.
    const QString rows = "SELECT setting_key || '@' || rowid FROM app_setting ORDER BY setting_key";
    const QStringList first = rowsOf(rows);
    ASSERT_TRUE(model.saveAppState(history));
    EXPECT_EQ(rowsOf(rows), first);

    MCModel::it().setShowingInstructions(true);
    ASSERT_TRUE(model.saveAppState(history));
    const QStringList second = rowsOf(rows);
    // The loop indexes both lists by the same i. Equal sizes and the sort by key make position i
    // the same setting in both.
    ASSERT_EQ(second.size(), first.size());
    for (int i = 0; i < first.size(); ++i) {
        // The "@" ends the key, so a longer key with the same beginning would not match.
        if (first[i].startsWith("modelShowingInstructions@"))
            EXPECT_NE(second[i], first[i]);
        else
            EXPECT_EQ(second[i], first[i]);
    }
    EXPECT_EQ(model.getAppSetting(Setting::MODEL_SHOWING_INSTRUCTIONS), "true");
}

TEST_F(AppModelTest, FirstRunRestoresNothing)
{
    LogCapture log;
    EXPECT_FALSE(model.loadAppState().has_value());
    EXPECT_TRUE(log.contains("[AppStateData:fetch]"));
    // Session 0 together with the suite's own app type is how the model reports that no session is
    // running.
    EXPECT_EQ(model.sessionId(), 0);
    EXPECT_EQ(model.sessionAppType(), AppId::JRV_SUITE);
    EXPECT_FALSE(ContentDB::it().isOpen());
    // Having nothing saved is logged as a warning but is not a restore error.
    EXPECT_EQ(model.restoreError(), "");
}

TEST_F(AppModelTest, WithoutSessionASaveWritesZeroAndSuiteAndCallsNoModel)
{
    // No content database is open, so a model asked to save would fail the save.
    ASSERT_FALSE(ContentDB::it().isOpen());
    ASSERT_TRUE(model.saveAppState({{s.bottom, CommandIdentity::START_UP}}));
    // The whole list is compared, so a position or review key written by any study model would
    // fail the test.
    EXPECT_EQ(modelSettings(), (QStringList{"modelAppType=jrvsuite", "modelSession=0"}));
    EXPECT_FALSE(ContentDB::it().isOpen());
}

TEST_F(AppModelTest, EachSaveWritesTheSessionAndItsModelsPosition)
{
    const QList<BackTrack> history = {{s.bottom, CommandIdentity::START_UP}};
    struct Case {
        const AppId* app;
        QStringList settings;
    };
    // Keys of an earlier app's model stay as they were: they describe the last save only
    // for the app that wrote them.
    const std::vector<Case> cases = {
        {AppId::JRV_NALVE,
         {"modelAppType=jrvnalve", "modelQuestionIndex=-1", "modelReviewIndex=0", "modelReviewType=false",
          "modelSession=1", "modelShowingInstructions=false"}},
        {AppId::JRV_OSKET,
         {"modelAppType=jrvosket", "modelIsInReview=false", "modelQuestionIndex=-1", "modelReviewIndex=0",
          "modelReviewType=false", "modelSession=2", "modelShowingInstructions=false"}},
        {AppId::JRV_BRESK,
         {"modelAppType=jrvbresk", "modelIsInReview=false", "modelQuestionIndex=-1", "modelReviewIndex=0",
          "modelReviewType=false", "modelSession=3", "modelShowingInstructions=false"}},
        {AppId::JRV_TEMRIC,
         {"modelAppType=jrvtemric", "modelIsInReview=false", "modelQuestionIndex=-1", "modelReviewIndex=0",
          "modelReviewType=false", "modelSession=4", "modelShowingInstructions=false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app->name().toStdString());
        // Also ends the session of the previous case, which the query after the loop checks.
        model.startNewSession(c.app);
        ASSERT_TRUE(ContentDB::it().isOpen());
        ASSERT_TRUE(model.saveAppState(history));
        EXPECT_EQ(modelSettings(), c.settings);
    }
    // Every session but the current one was ended.
    EXPECT_EQ(rowsOf("SELECT id, app_type, finish_time > 0 FROM session ORDER BY id"),
              (QStringList{"1|jrvnalve|1", "2|jrvosket|1", "3|jrvbresk|1", "4|jrvtemric|0"}));
}

TEST_F(AppModelTest, AFailureHalfWayThroughASaveLeavesThePreviousSaveWhole)
{
    model.startNewSession(AppId::JRV_OSKET);
    ASSERT_TRUE(model.saveAppState({{s.bottom, CommandIdentity::START_UP}, {s.middle, C::START_MC}}));
    // The ids are part of the snapshot, so rows deleted and inserted again with equal content
    // would still be noticed.
    const QStringList stateBefore = rowsOf("SELECT id, ordinal, state, command FROM app_state ORDER BY id");
    const QStringList settingsBefore = rowsOf("SELECT * FROM app_setting ORDER BY setting_key");

    // The model's own settings cannot be written: the stack and the session keys before it were.
    runSql("CREATE TRIGGER refuse BEFORE UPDATE ON app_setting WHEN NEW.setting_key = 'modelShowingInstructions'"
           " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // A second trigger covers the insert path, so the write is refused whether the setting is
    // updated in place or inserted. RAISE(ABORT) undoes only the failing statement and leaves the
    // transaction open, so the writes made earlier in the save disappear only if saveAppState
    // rolls them back.
    runSql("CREATE TRIGGER refuse_insert BEFORE INSERT ON app_setting WHEN NEW.setting_key = 'modelShowingInstructions'"
           " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    MCModel::it().selectChapter(1);
    // The new session has another id, which gives the save a changed session key to write before
    // it reaches the refused setting.
    model.startNewSession(AppId::JRV_OSKET);
    // Must come after startNewSession, which clears this flag. The stored value is "false" and
    // unchanged settings are not written, so without this change the triggers would never fire.
    MCModel::it().setShowingInstructions(true);
    LogCapture log;
    // Differs from the stored stack at its first entry, so every stack row is up for rewriting
    // when the failure comes.
    EXPECT_FALSE(model.saveAppState({{s.top, CommandIdentity::START_UP}, {s.bottom, C::NEXT}, {s.top, C::NEXT}}));
    // One failed save gives one log entry, however deep the failing write was.
    EXPECT_EQ(log.matching("[AppModel:saveAppState]").size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_EQ(rowsOf("SELECT id, ordinal, state, command FROM app_state ORDER BY id"), stateBefore);
    EXPECT_EQ(rowsOf("SELECT * FROM app_setting ORDER BY setting_key"), settingsBefore);

    // Nothing was left open: the next save commits.
    runSql("DROP TRIGGER refuse");
    runSql("DROP TRIGGER refuse_insert");
    EXPECT_TRUE(model.saveAppState({{s.top, CommandIdentity::START_UP}}));
    EXPECT_EQ(savedRows(), QStringList{"0|Saved Top|<start>"});
    // A depth above 0 would mean a begin without its commit or rollback, and later saves would
    // then be nested in a transaction that never ends.
    EXPECT_EQ(UserDB::it().transactionDepth(), 0);
}

TEST_F(AppModelTest, ASaveThatCannotBeginIsLoggedAndRaisesNothing)
{
    ASSERT_TRUE(model.saveAppState({{s.bottom, CommandIdentity::START_UP}}));
    // With the database closed the transaction cannot even start, so this failure comes before any
    // row is touched. It must still end as a false result and a log entry, not as an exception.
    UserDB::it().close();
    LogCapture log;
    EXPECT_FALSE(model.saveAppState({{s.top, CommandIdentity::START_UP}}));
    EXPECT_TRUE(log.contains("[AppModel:saveAppState]"));
    // Reopened with the same names, so that the query reads the database that holds the first
    // save.
    UserDB::it().open("DOV", "android_suite");
    EXPECT_EQ(savedRows(), QStringList{"0|Saved Bottom|<start>"});
}

TEST_F(AppModelTest, AnEntryWithoutANameCannotBeSavedAgain)
{
    ASSERT_TRUE(model.saveAppState({{s.bottom, CommandIdentity::START_UP}}));
    LogCapture log;
    // The first entry equals the stored one and is no obstacle; the save fails on the second,
    // whose state is null. Such an entry can arise from loading a name that is no longer known.
    EXPECT_FALSE(model.saveAppState({{s.bottom, CommandIdentity::START_UP}, {nullptr, C::NEXT}}));
    // The state's place in the text is empty because there is no name to print, which gives "(,
    // next)".
    const QString expected = Resource::it().getString(AppErrorIdentity::FAILED_DATABASE_INSERT->name(),
                                                      {AppStateData::dataName(), "(, next)"});
    EXPECT_TRUE(log.contains("[AppModel:saveAppState] " + expected)) << log.lines().join('\n').toStdString();
    EXPECT_EQ(savedRows(), QStringList{"0|Saved Bottom|<start>"});
}

TEST_F(AppModelTest, UnknownNamesReadBackAsNoneInTheirPlace)
{
    // Ordinal 1 is inserted before ordinal 0, so a load in insertion order would return the
    // entries reversed.
    runSql("INSERT INTO app_state (ordinal, state, command) VALUES (1, 'Gone State', 'select'),"
           " (0, 'Saved Bottom', 'gone command')");
    const auto restored = model.loadAppState();
    ASSERT_TRUE(restored.has_value());
    // An unknown name nulls only its own half of the pair. The entry is not dropped, so the others
    // keep their positions.
    EXPECT_EQ(*restored, (QList<BackTrack>{{s.bottom, nullptr}, {nullptr, C::SELECT}}));
}

TEST_F(AppModelTest, ASavedSessionThatCannotBeFoundIsNoSession)
{
    struct Case {
        const char* name;
        QStringList sql;
        // Empty means that the log is not checked for this case.
        QString warning;
    };
    const std::vector<Case> cases = {
        {"row missing", {"INSERT INTO app_setting VALUES ('modelSession', '999')"}, "[SessionData:fetch]"},
        {"unknown app type",
         {"INSERT INTO session (id, app_type, start_time) VALUES (7, 'jrvretired', 1)",
          "INSERT INTO app_setting VALUES ('modelSession', '7')"},
         "[AppModel:loadAppState]"},
        {"not a number", {"INSERT INTO app_setting VALUES ('modelSession', '7x')"}, ""},
    };
    ASSERT_TRUE(model.saveAppState({{s.bottom, CommandIdentity::START_UP}}));
    // The save above stored this key, and the cases add it with a plain INSERT, so it has to be
    // absent first. The end of the loop removes it again for the next case.
    runSql("DELETE FROM app_setting WHERE setting_key = 'modelSession'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& sql : c.sql)
            runSql(sql);
        LogCapture log;
        const auto restored = model.loadAppState();
        // Losing the session does not lose the history: the stack is still restored.
        EXPECT_EQ(restored, (QList<BackTrack>{{s.bottom, CommandIdentity::START_UP}}));
        EXPECT_EQ(model.sessionId(), 0);
        EXPECT_FALSE(ContentDB::it().isOpen());
        if (!c.warning.isEmpty()) {
            EXPECT_TRUE(log.contains(c.warning)) << log.lines().join('\n').toStdString();
        }
        // A save afterwards writes no session and calls no model.
        ASSERT_TRUE(model.saveAppState({{s.bottom, CommandIdentity::START_UP}}));
        EXPECT_EQ(rowsOf("SELECT setting_value FROM app_setting WHERE setting_key = 'modelAppType'"),
                  QStringList{"jrvsuite"});
        runSql("DELETE FROM app_setting WHERE setting_key = 'modelSession'");
    }
}

TEST_F(AppModelTest, SettingsFallBackToTheCallersDefaultThenTheResourceTextThenEmpty)
{
    AppSettingData::add("fontSize", "Large");
    struct Case {
        const char* name;
        const Setting* key;
        // nullopt means that the caller gave no default, while an empty string is a default like
        // any other and stops the search before the resource text.
        std::optional<QString> defaultValue;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"stored row wins over a default", Setting::FONT_SIZE, QString("Small"), "Large"},
        {"stored row without default", Setting::FONT_SIZE, std::nullopt, "Large"},
        {"no row: the caller's default", Setting::FONT_FAMILY, QString("Courier"), "Courier"},
        {"no row: an empty default stays empty", Setting::FONT_FAMILY, QString(""), ""},
        {"no row, no default: the resource text", Setting::FONT_FAMILY, std::nullopt, "Arial"},
        {"no row, no default: a flag's resource text", Setting::IMMEDIATE_ANSWER, std::nullopt, "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model.getAppSetting(c.key, c.defaultValue), c.expected);
    }
    // A name without resource text reads as empty.
    EXPECT_EQ(AppModel::settingFallback("noSuchSetting"), "");
    EXPECT_EQ(AppModel::settingFallback("fontFamily"), "Arial");
    // The fallback is not stored.
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM app_setting WHERE setting_key = 'fontFamily'"), QStringList{"0"});

    // The record tells a key without a row from one it cannot read.
    ASSERT_TRUE(AppSettingData::find("fontSize").has_value());
    // Safe to dereference only because the ASSERT above has found the row.
    EXPECT_EQ(AppSettingData::find("fontSize")->data(), "Large");
    EXPECT_FALSE(AppSettingData::find("fontFamily").has_value());

    // An unreadable table falls back the same way and raises nothing.
    UserDB::it().close();
    // The stored row says "Large", so "Medium" shows that the value came from the resource text
    // and not from a copy kept in memory.
    EXPECT_EQ(model.getAppSetting(Setting::FONT_SIZE), "Medium");
    EXPECT_EQ(model.getAppSetting(Setting::FONT_SIZE, QString("Small")), "Small");
    // The record class lets the database error out; getAppSetting is the layer that turns it into
    // a fallback.
    EXPECT_THROW(AppSettingData::find("fontSize"), AppError);
}

TEST_F(AppModelTest, SaveAppSettingUpdatesOrInsertsAndReportsAFailedInsert)
{
    model.saveAppSetting(Setting::QUESTION_SET_SORT_ORDER, "shuffled");
    // The first call inserts the row and this one updates it. The expected list has one element,
    // so a second row for the key would fail.
    model.saveAppSetting(Setting::QUESTION_SET_SORT_ORDER, "sequential");
    EXPECT_EQ(rowsOf("SELECT setting_value FROM app_setting WHERE setting_key = 'questionSetSortOrder'"),
              QStringList{"sequential"});

    // Only inserts are refused. FONT_FAMILY has no row yet, so saving it must take that path.
    runSql("CREATE TRIGGER refuse BEFORE INSERT ON app_setting BEGIN SELECT RAISE(ABORT, 'refused'); END");
    try {
        model.saveAppSetting(Setting::FONT_FAMILY, "Courier");
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        // Unlike reading a setting, writing one passes the error on to the caller, with the
        // context of the record method that failed.
        EXPECT_EQ(e.context(), "AppSettingData:add");
        EXPECT_EQ(e.message(), Resource::it().getString(AppErrorIdentity::FAILED_DATABASE_INSERT->name(),
                                                        {AppSettingData::dataName(), "fontFamily=Courier"}));
    }
}

TEST_F(AppModelTest, SessionsOpenTheContentAndEndWithAFinishTime)
{
    EXPECT_EQ(model.appType(), AppId::JRV_SUITE);
    EXPECT_EQ(model.databaseType(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE);
    // Ending without a session must be harmless, since callers need not check first.
    model.endSession();  // nothing to end
    model.startNewSession(AppId::JRV_NALVE);
    const int first = model.sessionId();
    EXPECT_GT(first, 0);
    EXPECT_EQ(model.sessionAppType(), AppId::JRV_NALVE);
    EXPECT_TRUE(ContentDB::it().isOpen());
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), -1);

    // No endSession in between: starting a session finishes the running one itself.
    model.startNewSession(AppId::JRV_NALVE);
    EXPECT_GT(model.sessionId(), first);
    // A running session must hold 0 and not NULL, because in SQL NULL > 0 gives NULL instead of 0.
    EXPECT_EQ(rowsOf("SELECT finish_time > 0 FROM session ORDER BY id"), (QStringList{"1", "0"}));
    EXPECT_TRUE(ContentDB::it().isOpen());

    model.endSession();
    EXPECT_EQ(model.sessionId(), 0);
    EXPECT_EQ(model.sessionAppType(), AppId::JRV_SUITE);
    EXPECT_FALSE(ContentDB::it().isOpen());
    EXPECT_EQ(rowsOf("SELECT finish_time > 0 FROM session ORDER BY id"), (QStringList{"1", "1"}));
}

TEST(AppModelTypes, DatabaseAppNamesAndGradeMasks)
{
    // One process is one app type, so the table is over the mapping's own rules.
    EXPECT_EQ(AppModel::ALL_TESTING_RANKS, 248);
    // Each grade is one bit, from E1 = 1 up to E9 = 256. DOV covers E4 to E6, 8 + 16 + 32 = 56;
    // ZIRU covers the next two, 64 + 128 = 192; together they make 248.
    EXPECT_EQ(AppModel::ALL_TESTING_DOV_RANKS, 56);
    EXPECT_EQ(AppModel::ALL_TESTING_ZIRU_RANKS, 192);
    EXPECT_EQ(AppModel::E1, 1);
    EXPECT_EQ(AppModel::E9, 256);
    EXPECT_EQ(AppModel::testingRanksFor("DOV"), 56);
    EXPECT_EQ(AppModel::testingRanksFor("ZIRU"), 192);
    // The match is case-sensitive, and an unknown name gives an empty mask, not all grades.
    EXPECT_EQ(AppModel::testingRanksFor("dov"), 0);
    // There is no fixture here, so the app type has to be configured before the model is asked for
    // it.
    Config::setBuiltInDefaults("jrvtemric", "DOV");
    EXPECT_EQ(AppModel::it().appType(), JRVSuiteApplicationIdentity::JRV_TEMRIC);
    EXPECT_EQ(AppModel::it().databaseType(), JRVSuiteDatabaseAppIdentity::ANDROID_MC);
}

TEST(AppModelTypes, AnUnknownAppTypeHasNoDatabaseAndNoContent)
{
    Config::setBuiltInDefaults("jrvother", "DOV");
    EXPECT_EQ(AppModel::it().appType(), nullptr);
    EXPECT_EQ(AppModel::it().databaseType(), nullptr);
    // An unknown type is reported by the return value; no exception is expected.
    EXPECT_FALSE(AppModel::it().openContentDatabase());
}

TEST(AppModelTypes, OnlyTheAccessorsBuildTheModels)
{
    // The lock is checked first: no model touches the content database when refused.
    struct Case {
        const char* message;
        // Held as a function so that construction happens inside the try block below and not while
        // the table is built.
        std::function<void()> build;
    };
    // Each constructor takes a lock as its first argument, and null stands for a caller that does
    // not own it. AppSettingData is a record and not a singleton, so its message points to factory
    // methods.
    const std::vector<Case> cases = {
        {"Invalid singleton access. Use AppModel.it", [] { AppModel m(nullptr); }},
        {"Invalid singleton access. Use RNModel.it", [] { RNModel m(nullptr); }},
        {"Invalid singleton access. Use FCModel.it", [] { FCModel m(nullptr); }},
        {"Invalid singleton access. Use MCModel.it", [] { MCModel m(nullptr); }},
        {"Invalid singleton access. Use FEModel.it", [] { FEModel m(nullptr); }},
        {"Invalid class access. Use AppSettingData factory methods instead.",
         [] { AppSettingData d(nullptr, "k", "v"); }},
    };
    for (const Case& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << "built: " << c.message;
        } catch (const std::logic_error& e) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
