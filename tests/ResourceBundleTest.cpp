/*
 * Compares the resource bundle with the code that depends on it, in both directions. Keys are
 * gathered from the source text and from identity names, and each must have an entry; default
 * settings are read from the bundle and each must be a value its setting accepts. The last test
 * reads the properties file itself, because a loaded bundle can no longer show that a key was
 * written twice. The tests need the source tree on disk, not just the built program.
 */
#include "Resource.h"
#include "TestPaths.h"
#include "suite/FontNameIdentity.h"
#include "suite/FontSizeIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteQuestionOrderIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarLabelIdentity.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Takes any list of pointers to objects with a name(), so one helper serves all the identity
// classes; the order of the list is kept.
QStringList namesOf(const auto& constants)
{
    QStringList names;
    for (const auto* c : constants)
        names << c->name();
    return names;
}
}  // namespace

// Every string literal in the sources that has the form of a resource key must be in the bundle.
TEST(ResourceBundle, EveryKeyTheCodeNamesHasAText)
{
    // The quotes are part of the pattern, so the whole literal has to be a key, and the inner
    // group captures it without them. At least one character must follow the dot:
    // "label.aboutBuild" matches, while a bare prefix such as "data." does not.
    const QRegularExpression keyLiteral(QStringLiteral(
        "\"((?:button|toolbar|title|error|instruction|label|setting|data|studyItem)\\.[A-Za-z0-9_]+)\""));
    QSet<QString> keys;
    QDirIterator it(TestPaths::sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++files;
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpressionMatch& m : keyLiteral.globalMatch(text))
            keys.insert(m.captured(1));
    }
    // Without these lower bounds a wrong source folder would yield no files and no keys, and the
    // loop below would pass without checking a thing.
    EXPECT_GT(files, 20);
    EXPECT_GT(keys.size(), 60);
    for (const QString& key : keys)
        EXPECT_TRUE(Resource::it().contains(key)) << "missing from the bundle: " << key.toStdString();
}

TEST(ResourceBundle, IdentityNamesThatAreKeysHaveTexts)
{
    QStringList keys = namesOf(JRVSuiteButtonIdentity::all()) + namesOf(JRVSuiteInstructionsIdentity::all())
                       + namesOf(JRVSuiteToolbarLabelIdentity::all());
    keys << "studyItem.questions"
         << "studyItem.reviewNotes"
         << "label.aboutDevelopedBy"
         << "label.aboutCompanyName"
         << "label.aboutCopyright"
         << "label.aboutBuild";
    // These keys are joined from a prefix and a kind, giving for example "data.session", so they
    // are listed by hand: a scan for complete literals cannot find a key that is put together at
    // run time.
    for (const char* kind : {"session", "questionSet", "questionReference", "questionMetadata", "chapterSet",
                             "answerOrder", "appSetting", "appStateData"})
        keys << QStringLiteral("data.") + kind;
    for (const QString& key : keys) {
        EXPECT_TRUE(Resource::it().contains(key)) << key.toStdString();
        // A key that is present but has a blank text passes the line above and fails here.
        EXPECT_FALSE(Resource::it().getString(key).trimmed().isEmpty()) << key.toStdString();
    }
    // The arguments fill the text in the order given, 5 first and 12 second.
    EXPECT_EQ(Resource::it().getString("toolbar.study", {"5", "12"}), "5 of 12");
}

// A stored setting that was never written reads as its "setting." text, so that text must be
// a value its readers understand.
TEST(ResourceBundle, EverySettingDefaultIsAValidValue)
{
    using Check = std::function<bool(const QString&)>;
    const Check boolean = [](const QString& v) { return v == "true" || v == "false"; };
    const Check number = [](const QString& v) {
        bool ok = false;
        v.toInt(&ok);
        return ok;
    };
    // One rule per setting, keyed by the name without its "setting." prefix. Settings with no
    // default in the bundle have a row too.
    const QHash<QString, Check> checks{
        {"fontFamily", [](const QString& v) { return namesOf(FontNameIdentity::all()).contains(v); }},
        {"fontSize", [](const QString& v) { return FontSizeIdentity::lookup(v) != nullptr; }},
        {"questionSetSortOrder",
         [](const QString& v) { return namesOf(JRVSuiteQuestionOrderIdentity::all()).contains(v); }},
        {"immediateAnswer", boolean},
        // An instructions flag that defaults to "true" would hide the instruction pages for good.
        {"rnInstructionsShown", [](const QString& v) { return v == "false"; }},
        {"fcInstructionsShown", [](const QString& v) { return v == "false"; }},
        {"mcReviewInstructionsShown", [](const QString& v) { return v == "false"; }},
        {"mcStudyInstructionsShown", [](const QString& v) { return v == "false"; }},
        {"feReviewInstructionsShown", [](const QString& v) { return v == "false"; }},
        {"feStudyInstructionsShown", [](const QString& v) { return v == "false"; }},
        {"modelSession", [](const QString& v) { return v == "0"; }},
        {"modelAppType", [](const QString& v) { return JRVSuiteApplicationIdentity::lookup(v) != nullptr; }},
        {"modelQuestionIndex", number},
        {"modelReviewType", [](const QString& v) { return v == "false" || JRVSuiteQuestionStateIdentity::lookup(v); }},
        {"modelReviewIndex", number},
        {"modelShowingInstructions", boolean},
        {"modelIsInReview", boolean},
    };
    const QStringList settingNames = namesOf(JRVSuiteAppSettingIdentity::all());
    // The table and the identity class must name exactly the same settings, so adding or removing
    // a setting means changing the table as well.
    EXPECT_EQ(QSet<QString>(settingNames.begin(), settingNames.end()),
              QSet<QString>(checks.keyBegin(), checks.keyEnd()));
    int defaults = 0;
    for (const QString& key : Resource::it().keys()) {
        if (!key.startsWith("setting."))
            continue;
        ++defaults;
        // "setting." is 8 characters long, so "setting.fontSize" gives "fontSize".
        const QString name = key.mid(8);
        const QString value = Resource::it().getString(key);
        // Has to stop the test: indexing the constant hash with an unknown name gives an empty
        // function, and calling that throws.
        ASSERT_TRUE(checks.contains(name)) << "no such setting: " << key.toStdString();
        EXPECT_TRUE(checks[name](value)) << key.toStdString() << " = " << value.toStdString();
    }
    EXPECT_GE(defaults, 4);
    EXPECT_EQ(Resource::it().getString("setting.fontSize"), "Medium");
}

TEST(ResourceBundle, NoKeyIsDefinedTwice)
{
    QFile f(TestPaths::sourceDir() + "/src/assets/core/locale/en_US/resources.properties");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QSet<QString> seen;
    int lineNo = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        // Counted before blank lines and comments are skipped, so that the number in a failure
        // message is the line's place in the file.
        ++lineNo;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        // Fails both for a line without an equals sign, where the index is -1, and for one with
        // nothing before it, where it is 0. Only the first sign splits, so a value may contain
        // others.
        ASSERT_GT(eq, 0) << "line " << lineNo << " is no key=value line";
        const QString key = line.left(eq).trimmed();
        EXPECT_FALSE(seen.contains(key)) << "line " << lineNo << " repeats " << key.toStdString();
        seen.insert(key);
    }
    // Ties the file to the loaded bundle: if loading lost or added a key, the two counts would
    // differ.
    EXPECT_EQ(seen.size(), Resource::it().keys().size());
}
