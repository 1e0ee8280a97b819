/*
 * These tests check that a class refuses construction or access with a lock other than its own,
 * and that a reset undoes what was set since. The lock tests read the thrown text, so the exact
 * wording is part of what they hold fixed. The reset test lets Probe and the registered lambdas
 * write into one list, whose order shows the sequence of the undoing.
 */
#include "AccessGuard.h"
#include "Log.h"
#include "Resource.h"
#include "TestReset.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace {
// An empty object still has an address of its own, which gives a non-null lock that no class under
// test knows.
const struct OtherLock {
} otherLock;

template <typename T>
std::string constructionError(const void* lock)
{
    try {
        T instance(lock);
    } catch (const AccessError& e) {
        return e.what();
    }
    return "no error";
}
}  // namespace

TEST(SingleInstances, ConstructorsRefuseAnyOtherLock)
{
    EXPECT_EQ(constructionError<Log>(nullptr), "Invalid singleton access. Use Log.it");
    EXPECT_EQ(constructionError<Log>(&otherLock), "Invalid singleton access. Use Log.it");
    EXPECT_EQ(constructionError<Resource>(&otherLock), "Invalid singleton access. Use Resource.it");
    EXPECT_EQ(&Log::it(), &Log::it());
    EXPECT_EQ(&Resource::it(), &Resource::it());
}

TEST(SingleInstances, RecordGuardMessage)
{
    try {
        requireFactoryLock(&otherLock, nullptr, "SessionData");
        FAIL();
    } catch (const AccessError& e) {
        EXPECT_STREQ(e.what(), "Invalid class access. Use SessionData factory methods instead.");
    }
}

namespace {
// A single instance that notes its drop, and a hook beside it.
struct Probe {
    static inline QList<QString>* order = nullptr;
    QString name;
    ~Probe()
    {
        if (order)
            order->append(name);
    }
};
int g_hook = 0;
}  // namespace

TEST(SingleInstances, AResetDropsTheInstancesAndPutsTheHooksBackNewestFirst)
{
    QList<QString> order;
    Probe::order = &order;
    SingleInstance<Probe>::get([] { return new Probe{"probe"}; });
    EXPECT_EQ(TestReset::exchange(g_hook, 1), 0);
    EXPECT_EQ(TestReset::exchange(g_hook, 2), 1);
    // A reset that registers another runs that one too, at once.
    TestReset::add([&order] {
        order.append("hook seen " + QString::number(g_hook));
        TestReset::add([&order] { order.append("registered during the reset"); });
    });
    // Newest first: the lambda still sees 2, then the hook goes back to 1 and to 0, and the probe,
    // created first, is dropped last.
    TestReset::runAll();
    EXPECT_FALSE(SingleInstance<Probe>::exists());
    EXPECT_EQ(g_hook, 0);
    EXPECT_EQ(order, (QList<QString>{"hook seen 2", "registered during the reset", "probe"}));
    // A new instance after the reset, and its own drop at the next.
    SingleInstance<Probe>::get([] { return new Probe{"again"}; });
    TestReset::runAll();
    EXPECT_EQ(order.last(), "again");
    // The list is local to this test, so a later drop must not append to it.
    Probe::order = nullptr;
}
