/*
 * Checks the identity classes in two ways. The first test walks the catalog rows and applies the
 * same rules to each class: distinct names, the expected number of constants, and look-ups that
 * return the very same object. The later tests use chosen classes, and a small probe class built
 * here, to pin what registration does when it is repeated or when two constants share a name.
 * Constants and registries are shared by the whole process, so the tests compare pointers and
 * expect them to stay put.
 */
#include "Identities.h"
#include "IdentityCatalog.h"
#include "suite/FontSizeIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// Shaped like the application's classes: further constructor arguments, a name registry, and
// one name listed twice.
#define JRV_PROBE_IDENTITIES(X) \
    X(FIRST, "first", 1, 'a')   \
    X(SECOND, "second", 2, 'b') \
    X(AGAIN, "first", 3, 'c')

class ProbeIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(ProbeIdentity, JRV_PROBE_IDENTITIES);

    static const ProbeIdentity* lookup(const QString& name) { return registry().lookup(name); }

    const int number;
    const char letter;

private:
    ProbeIdentity(const QString& name, int n, char l) : NamedIdentity(name), number(n), letter(l)
    {
        // Adding from the constructor makes the order of construction matter: when two entries
        // have the same name, the one built last is the one the registry returns.
        registry().add(this);
    }

    static NameRegistry<ProbeIdentity>& registry()
    {
        // A function-local static is built on the first call, so the registry exists before the
        // first constructor adds itself, whatever the order of static initialisation.
        static NameRegistry<ProbeIdentity> r;
        return r;
    }
};
}  // namespace

JRV_IDENTITY_REGISTRATION(ProbeIdentity, JRV_PROBE_IDENTITIES);

TEST(Identities, EveryClassHasItsConstantsWithDistinctNamesAndLookupsGiveThemBack)
{
    // Maps registry group to name to constant, and lives outside the loop so that a name used by
    // two classes of the same group is noticed although each class alone has distinct names.
    QHash<QString, QHash<QString, const NamedIdentity*>> byGroup;
    for (const IdentityClassRow& row : identityClassRows()) {
        SCOPED_TRACE(row.className.toStdString());
        const QList<const NamedIdentity*> constants = row.constants();
        EXPECT_EQ(constants.size(), row.constantCount);
        QSet<QString> names;
        for (const NamedIdentity* c : constants) {
            // Stops the test at a null constant, since the next lines dereference it.
            ASSERT_NE(c, nullptr);
            EXPECT_FALSE(c->name().isEmpty());
            EXPECT_EQ(c->toString(), c->name());
            EXPECT_FALSE(names.contains(c->name())) << "duplicate name " << c->name().toStdString();
            names.insert(c->name());
        }
        // A class without a look-up has only its own names checked; it takes no part in the group
        // check.
        if (!row.lookup)
            continue;
        auto& group = byGroup[row.registryGroup];
        for (const NamedIdentity* c : constants) {
            EXPECT_FALSE(group.contains(c->name())) << "name shared in a registry: " << c->name().toStdString();
            group.insert(c->name(), c);
            EXPECT_EQ(row.lookup(c->name()), c) << c->name().toStdString();
        }
        EXPECT_EQ(row.lookup(QString()), nullptr);
        EXPECT_EQ(row.lookup(QStringLiteral("no such name")), nullptr);
        for (const NamedIdentity* c : constants) {
            // Builds a spelling that differs only in case: "X-Large" becomes "x-large", and a name
            // already in lower case becomes upper case. A name without letters comes out unchanged
            // and is skipped below, because looking it up would rightly succeed.
            const QString other = c->name().toLower() == c->name() ? c->name().toUpper() : c->name().toLower();
            if (other != c->name()) {
                EXPECT_EQ(row.lookup(other), nullptr) << "look-ups are case-sensitive: " << other.toStdString();
            }
        }
    }
}

TEST(Identities, RegisteringAgainKeepsTheSameConstants)
{
    // Taken before registering again, so a rebuilt constant would show up as a different address;
    // code that holds such pointers relies on them not changing.
    const FontSizeIdentity* before = FontSizeIdentity::XLARGE;
    registerIdentities();
    FontSizeIdentity::registerAll();
    EXPECT_EQ(FontSizeIdentity::XLARGE, before);
    EXPECT_EQ(FontSizeIdentity::all().size(), 5);
}

TEST(Identities, VocabularyLookupsOfStoredNames)
{
    ASSERT_NE(FontSizeIdentity::lookup("X-Large"), nullptr);
    EXPECT_EQ(FontSizeIdentity::lookup("X-Large"), FontSizeIdentity::XLARGE);
    EXPECT_EQ(FontSizeIdentity::XLARGE->size(), 38);
    EXPECT_EQ(FontSizeIdentity::lookup("x-large"), nullptr);
    QList<int> sizes;
    for (const FontSizeIdentity* f : FontSizeIdentity::all())
        sizes << f->size();
    // The sizes follow the order of all(), so moving an entry in the list fails here even if its
    // size is unchanged.
    EXPECT_EQ(sizes, (QList<int>{24, 28, 34, 38, 48}));

    EXPECT_EQ(JRVSuiteQuestionStateIdentity::lookup("A"), JRVSuiteQuestionStateIdentity::ALL);
    EXPECT_EQ(JRVSuiteQuestionStateIdentity::lookup("I"), JRVSuiteQuestionStateIdentity::INCORRECT);
    EXPECT_EQ(JRVSuiteApplicationIdentity::lookup("jrvtemric"), JRVSuiteApplicationIdentity::JRV_TEMRIC);
    EXPECT_EQ(JRVSuiteApplicationIdentity::lookup("jrvother"), nullptr);
}

TEST(Identities, AListedClassBuildsItsConstantsOnceInListOrderAndALaterNameReplaces)
{
    ProbeIdentity::registerAll();
    const QList<const ProbeIdentity*> built = ProbeIdentity::all();
    ProbeIdentity::registerAll();
    EXPECT_EQ(ProbeIdentity::all(), built);

    struct Row {
        const ProbeIdentity* constant;
        const char* name;
        int number;
        char letter;
    };
    // The pointers are copied here, so the constants must already be registered. Names, numbers
    // and letters are written out again instead of being taken from the macro, which lets a
    // mixed-up argument show.
    const QList<Row> rows{{ProbeIdentity::FIRST, "first", 1, 'a'},
                          {ProbeIdentity::SECOND, "second", 2, 'b'},
                          {ProbeIdentity::AGAIN, "first", 3, 'c'}};
    ASSERT_EQ(built.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        ASSERT_NE(rows[i].constant, nullptr);
        EXPECT_EQ(built[i], rows[i].constant);
        EXPECT_EQ(rows[i].constant->name(), QString::fromUtf8(rows[i].name));
        EXPECT_EQ(rows[i].constant->number, rows[i].number);
        EXPECT_EQ(rows[i].constant->letter, rows[i].letter);
    }
    EXPECT_NE(ProbeIdentity::FIRST, ProbeIdentity::AGAIN);
    // FIRST and AGAIN are both added under "first", and the later one wins the look-up. FIRST
    // still exists and stays in all(), but can no longer be found by name.
    EXPECT_EQ(ProbeIdentity::lookup("first"), ProbeIdentity::AGAIN);
    EXPECT_EQ(ProbeIdentity::lookup("second"), ProbeIdentity::SECOND);
}
