/*
 * Checks that Log and Resource refuse to be built with a foreign lock, that it() hands back the
 * same object each time, and that requireFactoryLock names the record class in its own message.
 */
#include "AccessGuard.h"
#include "Log.h"
#include "Resource.h"

#include <gtest/gtest.h>

namespace {
const struct OtherLock {
} otherLock;

// Tries to build a T with the lock and returns the text of the refusal, or "no error" if it was
// accepted.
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
