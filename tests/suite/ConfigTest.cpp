/*
 * Checks the Config singleton through the config.xml it reads from the storage folder. A test puts
 * a file there or leaves it out, asks for values, and compares the answers, the captured log lines
 * and the bytes left on disk. A value starts from the definition table, may be replaced by a root
 * attribute if the key's level allows it, and has its {key} macros expanded when it is asked for.
 * The tests count on a singleton that has loaded nothing yet and on a storage folder without a
 * config.xml.
 */
#include "suite/Config.h"
#include "BuildSettings.h"
#include "LogCapture.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The folder is asked for on each call, so the path follows a test that moves storage with
// AppPaths::setStorageFolder.
QString configPath()
{
    return QDir(AppPaths::storageFolder()).filePath("config.xml");
}

// A failed open ends only this helper, because ASSERT_TRUE returns from the function it stands in;
// the calling test runs on with the failure recorded. The file is closed on return, so the bytes
// are on disk before Config reads them.
void writeConfig(const QByteArray& content)
{
    QFile f(configPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray readConfig()
{
    QFile f(configPath());
    // The marker keeps an absent file apart from an empty one, which reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The error number that follows this prefix is not compared, so the tests hold whichever code the
// parser reports.
const char* const FAILED_LOADING = "[Config:load] Failed loading configuration file. Error code: ";
}  // namespace

TEST(Config, FirstStartCreatesTheFileAndGivesTheBuiltInValues)
{
    // Capture has to begin before the first Config::it(), since the constructor is what logs the
    // settings.
    LogCapture log;
    ASSERT_FALSE(QFile::exists(configPath()));
    Config& c = Config::it();
    // One line per definition, in table order: applicationID is first, fullProductName fifth and
    // sku last. The lines show raw templates with their macros unexpanded.
    ASSERT_EQ(log.lines().size(), 16);
    EXPECT_TRUE(log.lines()[0].endsWith(
        "NORMAL  [Config:Config] Config setting applicationID = com.example.{appType}.{sku}.{publishYear}"));
    EXPECT_TRUE(log.lines()[4].endsWith(
        "[Config:Config] Config setting fullProductName = {baseProductName} {sku} - {publishYear}"));
    EXPECT_TRUE(log.lines()[15].endsWith("[Config:Config] Config setting sku = ZIRU"));
    EXPECT_FALSE(QFile::exists(configPath())) << "nothing is read before the first value";

    // This first value() call triggers the load, which finds no file and writes the default one.
    EXPECT_EQ(c.value("appType"), "jrvtemric");
    const QByteArray first = readConfig();
    EXPECT_EQ(first, QByteArray("<config logFile=\"true\" logLevel=\"none\"/>"));
    // Forty bytes means the element alone, with no XML declaration and no newline at the end.
    EXPECT_EQ(first.size(), 40);
    EXPECT_EQ(c.value("sku"), "ZIRU");
    // Expanded from "{baseProductName} {sku} - {publishYear}" with Demo, ZIRU and 2011.
    EXPECT_EQ(c.value("fullProductName"), "Demo ZIRU - 2011");
    EXPECT_EQ(c.value("appFolder"), "Demo ZIRU - 2011");
    EXPECT_EQ(c.value("shortcutName"), "Demo ZIRU - 2011");
    EXPECT_EQ(c.value("applicationID"), "com.example.jrvtemric.ZIRU.2011");
    EXPECT_EQ(c.value("logLevel"), "none");
    EXPECT_EQ(c.value("release"), "true");
    EXPECT_EQ(c.value("primaryBaseURL"), BuildSettings::primaryBaseURL());
    EXPECT_EQ(c.value("regURL"), BuildSettings::regURL());
    EXPECT_TRUE(c.value("regURL").endsWith('/'));
    // updateURL is not in the definition table, so the caller's fallback comes back, or an empty
    // string without one. Keys are case-sensitive, which makes "SKU" just as unknown.
    EXPECT_EQ(c.value("updateURL"), "");
    EXPECT_EQ(c.value("updateURL", "x"), "x");
    EXPECT_EQ(c.value("SKU"), "");
    EXPECT_TRUE(c.isLoaded());
    EXPECT_FALSE(log.contains("Config:load"));
}

TEST(Config, BuiltInDefaultsComeFromTheExecutable)
{
    // Set before the singleton is first fetched. Both values also reach the derived settings,
    // because {appType} and {sku} expand to them in the product name and the application ID.
    Config::setBuiltInDefaults("jrvsuite", "DOV");
    Config& c = Config::it();
    EXPECT_EQ(c.value(Config::APP_TYPE), Config::APP_JRV_SUITE);
    EXPECT_EQ(c.value(Config::SKU), Config::DOV);
    EXPECT_EQ(c.value(Config::FULL_PRODUCT_NAME), "Demo DOV - 2011");
    EXPECT_EQ(c.value(Config::APPLICATION_ID), "com.example.jrvsuite.DOV.2011");
}

TEST(Config, ExistingFileIsNeverRewritten)
{
    // The extra spaces, single quotes, child element and final newline would hardly survive
    // parsing and writing back, so a byte comparison reveals any rewrite. Both employee switches
    // reload the file and so give it a chance to happen.
    const QByteArray mine = "<config   logLevel='debug'>\n  <note>kept</note>\n</config>\n";
    writeConfig(mine);
    Config& c = Config::it();
    EXPECT_EQ(c.value("logLevel"), "debug");
    c.setEmployee(true);
    c.setEmployee(false);
    EXPECT_EQ(readConfig(), mine);
}

TEST(Config, MalformedFileGivesBuiltInValuesAndAnErrorLineOnEveryCall)
{
    // Both attributes are well formed, but the tag never closes. The load is all or nothing:
    // neither value is taken over.
    const QByteArray broken = "<config logLevel=\"debug\" logFile=\"false\"";
    writeConfig(broken);
    LogCapture log;
    Config& c = Config::it();
    EXPECT_EQ(c.value("logLevel"), "none");
    EXPECT_EQ(c.value("logFile"), "true");
    EXPECT_FALSE(c.isLoaded());
    const QStringList errors = log.matching(FAILED_LOADING);
    // Two value() calls give two lines, because a failed load is not remembered and the next call
    // tries again.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(" ERROR   [Config:load] "));
    EXPECT_EQ(readConfig(), broken);

    // Until a load succeeds, a deleted file is created again.
    QFile::remove(configPath());
    EXPECT_EQ(c.value("logLevel"), "none");
    EXPECT_EQ(readConfig(), Config::firstFileContent());
    EXPECT_TRUE(c.isLoaded());
}

TEST(Config, DeletedFileIsNotCreatedAgainAfterASuccessfulLoad)
{
    Config& c = Config::it();
    // This load creates the file that is removed next; from then on values come from memory.
    c.value("sku");
    ASSERT_TRUE(QFile::remove(configPath()));
    EXPECT_EQ(c.value("sku"), "ZIRU");
    EXPECT_FALSE(QFile::exists(configPath()));
}

TEST(Config, FailureToCreateTheFileIsLoggedAndRetried)
{
    // A regular file stands where the storage folder's parent should be, so no directory can be
    // made below it. This fails for a privileged user too, which a read-only folder might not.
    QTemporaryDir dir;
    QFile blocker(dir.filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppPaths::setStorageFolder(dir.filePath("plain-file/storage"));
    LogCapture log;
    Config& c = Config::it();
    EXPECT_EQ(c.value("appType"), "jrvtemric");
    EXPECT_EQ(c.value("logLevel"), "none");
    const QStringList errors = log.matching("[Config:load] Failed creating configuration file. Error code: ");
    EXPECT_EQ(errors.size(), 2);
    EXPECT_FALSE(c.isLoaded());
}

TEST(Config, SecurityLevelsDecideWhichKeysTheFileOverrides)
{
    // The attributes are built from the definition table, so a new definition is covered without
    // changing this part. Asking for the definitions does not load anything, which lets the file
    // be written afterwards.
    QByteArray all = "<config";
    for (const Config::Definition& d : Config::it().definitions())
        all += " " + d.key.toUtf8() + "=\"changed\"";
    all += "/>";
    writeConfig(all);
    Config& c = Config::it();
    // Only an exact "changed" counts. A derived setting that merely contains the word, such as
    // "changed ZIRU - 2011", is left out.
    auto changedKeys = [&c] {
        QStringList keys;
        for (const Config::Definition& d : c.definitions()) {
            if (c.value(d.key) == "changed")
                keys << d.key;
        }
        return keys;
    };
    EXPECT_EQ(changedKeys(), (QStringList{"logFile", "logLevel"}));
    // The employee flag reloads at once and opens the MEDIUM keys, never HIGH or MAXIMUM ones;
    // the web addresses stay on their build settings although primaryDomain changes.
    c.setEmployee(true);
    EXPECT_EQ(changedKeys(), (QStringList{"baseProductName", "cheats", "logFile", "logLevel", "primaryDomain"}));
    EXPECT_EQ(c.value("primaryBaseURL"), BuildSettings::primaryBaseURL());
    EXPECT_EQ(c.value("regURL"), BuildSettings::regURL());
    // The file's own fullProductName is still ignored; the built-in template picks up the new
    // baseProductName.
    EXPECT_EQ(c.value("fullProductName"), "changed ZIRU - 2011");
}

TEST(Config, LevelsOfTheDefinitionTable)
{
    QStringList rows;
    for (const Config::Definition& d : Config::it().definitions())
        rows << d.key + ":" + QString::number(d.level);
    // Level 1 keys can be set by the file at any time, level 2 keys only with the employee flag,
    // and levels 3 and 4 not at all.
    EXPECT_EQ(rows.join(' '),
              "applicationID:4 appFolder:3 baseProductName:2 cheats:2 fullProductName:3 logFile:1 logLevel:1 "
              "primaryBaseURL:4 primaryDomain:2 productVersion:3 publishYear:4 regURL:3 release:4 shortcutName:3 "
              "appType:3 sku:3");
}

// One file and the value expected from it. The name becomes part of the test name, so it must be
// unique and hold only letters, digits and underscores.
struct OverrideCase {
    const char* name;
    const char* file;
    bool employee;
    const char* key;
    const char* expected;
};

// GoogleTest finds this overload by argument type and prints the file text instead of the struct's
// raw bytes.
void PrintTo(const OverrideCase& c, std::ostream* os)
{
    *os << c.file;
}

class ConfigOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(ConfigOverride, ValueAfterLoading)
{
    const OverrideCase& p = GetParam();
    writeConfig(p.file);
    LogCapture log;
    Config& c = Config::it();
    // Switching the flag reloads at once, so the file has to be written before this line.
    c.setEmployee(p.employee);
    EXPECT_EQ(c.value(p.key), QString::fromUtf8(p.expected));
    EXPECT_TRUE(c.isLoaded());
    EXPECT_FALSE(log.contains("Failed"));
    EXPECT_EQ(readConfig(), QByteArray(p.file));
}

// Empty and plain-text files count as loaded with built-in values, unlike the unclosed tag above,
// which is an error. In UnknownTokenStays, {SKU} and {updateURL} match no definition and stay as
// written, while {sku} becomes ZIRU.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigOverride,
    ::testing::Values(OverrideCase{"SkuIsFixed", "<config sku=\"DOV\" appType=\"jrvsuite\"/>", false, "sku", "ZIRU"},
                      OverrideCase{"AppTypeIsFixedEvenForEmployees", "<config release=\"false\" appType=\"jrvsuite\"/>",
                                   true, "appType", "jrvtemric"},
                      OverrideCase{"LogLevel", "<config logLevel=\"debug\"/>", false, "logLevel", "debug"},
                      OverrideCase{"OverrideIsExpanded", "<config logLevel=\"{sku}\"/>", false, "logLevel", "ZIRU"},
                      OverrideCase{"NotTrimmed", "<config logLevel=\" debug \"/>", false, "logLevel", " debug "},
                      OverrideCase{"CheatsNeedEmployee", "<config cheats=\"true\"/>", false, "cheats", "false"},
                      OverrideCase{"CheatsForEmployee", "<config cheats=\"true\"/>", true, "cheats", "true"},
                      OverrideCase{"MaximumNeverChanges", "<config publishYear=\"1999\"/>", true, "fullProductName",
                                   "Demo ZIRU - 2011"},
                      OverrideCase{"UnknownAttributeAndChildIgnored",
                                   "<config bogus=\"1\" logFile=\"false\"><logLevel>debug</logLevel></config>", false,
                                   "logLevel", "none"},
                      OverrideCase{"AttributeBesideChild",
                                   "<config bogus=\"1\" logFile=\"false\"><x logLevel=\"all\"/></config>", false,
                                   "logFile", "false"},
                      OverrideCase{"RootNameNotChecked", "<settings logLevel=\"all\"/>", false, "logLevel", "all"},
                      OverrideCase{"WrongCaseNameIgnored", "<config LogLevel=\"all\"/>", false, "logLevel", "none"},
                      OverrideCase{"EmptyFile", "", false, "logLevel", "none"},
                      OverrideCase{"PlainText", "just some words", false, "logFile", "true"},
                      OverrideCase{"UnknownTokenStays", "<config logLevel=\"{SKU}/{updateURL}/{sku}\"/>", false,
                                   "logLevel", "{SKU}/{updateURL}/ZIRU"},
                      OverrideCase{"EscapedText", "<config logLevel=\"a&amp;b&lt;\"/>", false, "logLevel", "a&b<"}),
    [](const ::testing::TestParamInfo<OverrideCase>& info) { return std::string(info.param.name); });

TEST(Config, MacroExpansionIsBoundedForGrowingAndCyclicValues)
{
    // The first value gains two characters per pass ("ab{logLevel}", "abab{logLevel}"), the second
    // doubles, so unbounded expansion would never end. Each stopped expansion logs one line.
    writeConfig("<config logLevel=\"ab{logLevel}\" logFile=\"{logFile}{logFile}\"/>");
    LogCapture log;
    Config& c = Config::it();
    const QString growing = c.value("logLevel");
    EXPECT_TRUE(growing.startsWith("ababab"));
    EXPECT_LE(growing.size(), Config::MAX_EXPANDED_LENGTH + 16);
    const QString doubling = c.value("logFile");
    EXPECT_LE(doubling.size(), Config::MAX_EXPANDED_LENGTH);
    EXPECT_EQ(log.matching("[Config:value] Macro expansion of").size(), 2);
}

TEST(Config, MacroCycleThatNeverSettlesStopsAfterTheLastPass)
{
    // Expanding {cheats} alternates between {logFile} and {cheats} from pass to pass.
    writeConfig("<config cheats=\"{logLevel}\" logLevel=\"{logFile}\" logFile=\"{cheats}\"/>");
    Config& c = Config::it();
    // cheats is a level 2 key; without the flag its attribute would be ignored and there would be
    // no cycle.
    c.setEmployee(true);
    LogCapture log;
    const QString v = c.value("cheats");
    EXPECT_TRUE(v == "{logFile}" || v == "{cheats}") << v.toStdString();
    // The text never exceeds ten characters, so the number of passes ends this expansion, not its
    // length.
    EXPECT_EQ(log.matching("[Config:value] Macro expansion of cheats stopped").size(), 1);
}

TEST(Config, ConstructorRefusesAnyOtherLock)
{
    try {
        Config c(nullptr);
        // FAIL() returns from the test without throwing, so the handler below sees only what the
        // constructor threw.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid singleton access. Use Config.it");
    }
}
