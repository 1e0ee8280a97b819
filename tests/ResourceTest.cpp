/*
 * Checks how texts are looked up, filled in and converted, how a bundle is parsed, and how
 * AppError builds its messages from the same bundle. Most tests read through the one shared
 * Resource, so an expected text is either a literal or looked up again with getString. The test of
 * the typed getters swaps the texts of that shared object for its own and puts the old ones back
 * at the end of its scope, since the other tests in the process read the same object.
 */
#include "Resource.h"
#include "AppError.h"
#include "AppErrorIdentity.h"

#include <gtest/gtest.h>

TEST(Resource, PlaceholdersAreFilledInOneScan)
{
    struct Case {
        const char* text;
        QStringList args;
        const char* expected;
    };
    // An inserted argument is not scanned again: "{0}-{1}" with "{1}" and "z" gives "{1}-z", where
    // filling one argument after the other would give "z-z". Only digits between the braces make
    // an index, so "{00}" is argument 0, while a blank, a letter or a sign leaves the text as it
    // is.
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
    // A placeholder without an argument stays visible instead of becoming empty.
    EXPECT_EQ(r.getString("toolbar.study", {"5"}), "5 of {1}");
    EXPECT_EQ(r.getString("no.such.key"), "no.such.key");
    // A missing key stands in for its own text and is then filled like any other text.
    EXPECT_EQ(r.getString("missing {0} key", {"a"}), "missing a key");
    // getLabel puts "label." before the key, so a missing label comes back with that prefix.
    EXPECT_EQ(r.getLabel("aboutBuild", {"Version", "1.0"}), r.getString("label.aboutBuild", {"Version", "1.0"}));
    EXPECT_EQ(r.getLabel("noSuchLabel"), "label.noSuchLabel");
    EXPECT_EQ(r.getString("toolbar.lblGoodPile"), "");
}

TEST(Resource, BundleFormat)
{
    // Only the first "=" splits a line: the key loses its blanks, the value keeps its leading one
    // but not the carriage return. Escapes are read in one pass, so two backslashes and an n give
    // a backslash and an n, not a line break. The line without "=" and the one without a key are
    // dropped, while "e.f=" is kept with an empty value, which leaves three entries.
    const auto texts = Resource::parseBundle(
        "# comment\r\n\n a.b = x = y\r\nc.d=line\\nbreak \\\\n\nbroken line\n=v\ne.f=\n");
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
    const AppError named("Setup:check", AppErrorIdentity::OPEN_DATABASE_FAILED, {"/data/user.db"});
    QString expected = Resource::it().getString("error.openDatabaseFailed");
    // Without a placeholder in the text, the replacement below would change nothing and the
    // comparison would prove little.
    ASSERT_TRUE(expected.contains("{0}"));
    expected.replace("{0}", "/data/user.db");
    EXPECT_EQ(named.message(), expected);
    // A record's kind and key are for the log, never for the person.
    EXPECT_EQ(e.message(), Resource::it().getString("error.missingDatabaseRecord"));
    EXPECT_FALSE(e.message().contains("42"));
    EXPECT_EQ(e.detail(), kind + " (42)");
    EXPECT_EQ(e.logText(), e.message() + " [" + kind + " (42)]");
    expected = e.message();
    EXPECT_EQ(QString::fromUtf8(e.what()), expected);
    EXPECT_EQ(e.context(), "UserDB:fetch");
    EXPECT_EQ(e.errorId(), 0);
    EXPECT_EQ(AppError("X:y", AppErrorIdentity::OPEN_DATABASE_FAILED, {}, 7).errorId(), 7);
}

TEST(AppError, EveryErrorKeyHasAText)
{
    // contains is asked, not getString, because getString would answer a missing text with the key
    // itself and hide the gap.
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

TEST(Resource, TypedGettersReadTheTextWithoutFallback)
{
    // replaceTexts hands back the texts it replaces. They are kept here and put back by the
    // destructor, however the test ends.
    struct Restore {
        QHash<QString, QString> texts;
        ~Restore() { Resource::it().replaceTexts(texts); }
    } restore{Resource::it().replaceTexts(Resource::parseBundle("yes= True \n"
                                                                "no=false\n"
                                                                "word=maybe\n"
                                                                "count=42\n"
                                                                "negative=-7\n"
                                                                "ratio=2.5\n"
                                                                "list=a, b ,,c\n"
                                                                "empty=\n"
                                                                "type=QString\n"
                                                                "noType=NoSuchClass\n"))};
    const Resource& r = Resource::it();
    using B = std::optional<bool>;
    using I = std::optional<int>;
    using U = std::optional<uint>;
    using N = std::optional<double>;
    struct Case {
        const char* key;
        B boolean;
        I integer;
        U unsignedInteger;
        N number;
    };
    // An empty optional means that the text does not read as that type. "yes= True " still counts
    // as true, so case and outer blanks do not matter; -7 has no unsigned value, and 2.5 is a
    // number but no integer.
    const Case cases[] = {
        {"yes", true, {}, {}, {}},    {"no", false, {}, {}, {}},      {"word", {}, {}, {}, {}},
        {"count", {}, 42, 42u, 42.0}, {"negative", {}, -7, {}, -7.0}, {"ratio", {}, {}, {}, 2.5},
        {"empty", {}, {}, {}, {}},    {"missing", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.getBoolean(c.key), c.boolean) << c.key;
        EXPECT_EQ(r.getInt(c.key), c.integer) << c.key;
        EXPECT_EQ(r.getUint(c.key), c.unsignedInteger) << c.key;
        EXPECT_EQ(r.getNumber(c.key), c.number) << c.key;
    }

    // The parts are trimmed and empty ones kept: "a, b ,,c" gives four.
    EXPECT_EQ(r.getStringArray("list"), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(r.getStringArray("word"), QStringList{"maybe"});
    EXPECT_EQ(r.getStringArray("missing"), std::nullopt);
    EXPECT_EQ(r.getObject("word"), QVariant(QString("maybe")));
    // A key with an empty text still gives a valid object; only a missing key gives an invalid
    // one.
    EXPECT_EQ(r.getObject("empty"), QVariant(QString()));
    EXPECT_FALSE(r.getObject("missing").isValid());
    EXPECT_EQ(r.getClass("type"), QMetaType::fromType<QString>());
    EXPECT_FALSE(r.getClass("noType").isValid());
    EXPECT_FALSE(r.getClass("missing").isValid());
    // No fallback to the key, unlike getString.
    EXPECT_EQ(r.getString("missing"), "missing");
}
