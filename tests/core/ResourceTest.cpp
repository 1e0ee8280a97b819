/*
 * Pins how texts are looked up and filled, and how errors build their messages from them. Resource
 * parses key=value lines, falls back to the key when a text is missing, and then puts the
 * arguments into numbered placeholders. AppError takes its text from the same bundle, so a missing
 * entry would surface as a bare key in an error message.
 */
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"

#include <gtest/gtest.h>

TEST(Resource, PlaceholdersAreFilledInOneScan)
{
    struct Case {
        const char* text;
        QStringList args;
        const char* expected;
    };
    // Inserted text is not scanned again: "{0}-{1}" with "{1}" and "z" gives "{1}-z", where
    // replacing one number after the other would give "z-z". The braces must hold digits alone, so
    // "{ 0}" and "{-1}" stay, while "{00}" reads as 0.
    const Case cases[] = {
        {"{0} and {0}", {"x"}, "x and x"},
        {"{0} of {1}", {"5", "12"}, "5 of 12"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"only {0}, {1} stays", {"a"}, "only a, {1} stays"},
        {"no placeholder", {"dropped"}, "no placeholder"},
        {"{0}", {"{1}"}, "{1}"},
        {"{0}-{1}", {"{1}", "z"}, "{1}-z"},
        {"{0}{1}", {"$1 %1 \\", "{0}"}, "$1 %1 \\{0}"},
        {"{ 0} {x} {} {-1} {00}", {"a"}, "{ 0} {x} {} {-1} a"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"unclosed {0", {"a"}, "unclosed {0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Resource::fillPlaceholders(c.text, c.args), c.expected) << c.text;
}

TEST(Resource, BundleTextsAndMissingKeys)
{
    Resource& r = Resource::it();
    EXPECT_EQ(r.getString("title.nonfatalError"), "Error");
    EXPECT_EQ(r.getString("toolbar.study", {"5", "12"}), "5 of 12");
    EXPECT_EQ(r.getString("toolbar.study", {"5"}), "5 of {1}");
    EXPECT_EQ(r.getString("no.such.key"), "no.such.key");
    // An unknown key becomes the text itself, and its placeholders are still filled.
    EXPECT_EQ(r.getString("missing {0} key", {"a"}), "missing a key");
    EXPECT_EQ(r.getLabel("aboutBuild", {"Version", "1.0"}), r.getString("label.aboutBuild", {"Version", "1.0"}));
    EXPECT_EQ(r.getLabel("noSuchLabel"), "label.noSuchLabel");
    EXPECT_EQ(r.getString("toolbar.lblGoodPile"), "");
}

TEST(Resource, BundleFormat)
{
    // The first "=" splits a line. The key is trimmed but the value keeps its leading blank, so "
    // a.b = x = y" gives "a.b" and " x = y". The comment, the blank line, the line without "=" and
    // the one with an empty key are dropped, which leaves three entries.
    const auto texts = Resource::parseBundle("# comment\r\n\n a.b = x = y\r\nc.d=line\\nbreak \\\\n\nbroken line\n=v\ne.f=\n");
    EXPECT_EQ(texts.value("a.b"), " x = y");
    EXPECT_EQ(texts.value("c.d"), "line\nbreak \\n");
    EXPECT_TRUE(texts.contains("e.f"));
    EXPECT_EQ(texts.value("e.f"), "");
    EXPECT_EQ(texts.size(), 3);
}

TEST(AppError, MessageComesFromTheBundleWithArguments)
{
    const QString kind = Resource::it().getString("data.questionSet");
    const AppError e("UserDB:fetch", AppErrorIdentity::MISSING_DATABASE_RECORD, {kind, QString::number(42)});
    const QString text = Resource::it().getString("error.missingDatabaseRecord");
    ASSERT_TRUE(text.contains("{0}") && text.contains("{1}"));
    QString expected = text;
    expected.replace("{0}", kind).replace("{1}", "42");
    EXPECT_EQ(e.message(), expected);
    EXPECT_EQ(QString::fromUtf8(e.what()), expected);
    EXPECT_EQ(e.context(), "UserDB:fetch");
    EXPECT_EQ(e.errorId(), 0);
    EXPECT_EQ(AppError("X:y", AppErrorIdentity::OPEN_DATABASE_FAILED, {}, 7).errorId(), 7);
}

TEST(AppError, EveryErrorKeyHasAText)
{
    for (const AppErrorIdentity* id : AppErrorIdentity::all())
        EXPECT_TRUE(Resource::it().contains(id->name())) << id->name().toStdString();
}

TEST(AppError, CaughtAsStandardError)
{
    try {
        throw AppError("ContentDB:open", AppErrorIdentity::OPEN_DATABASE_FAILED);
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), Resource::it().getString("error.openDatabaseFailed"));
    }
}
