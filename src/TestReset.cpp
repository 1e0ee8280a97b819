/*
 * Keeps a process-wide stack of undo functions for test builds.
 */
#include "TestReset.h"

#ifdef JRV_TEST_RESETS
#include <QList>

namespace {
QList<std::function<void()>>& resets()
{
    static QList<std::function<void()>> list;
    return list;
}
}  // namespace

namespace TestReset {

void add(std::function<void()> reset)
{
    resets().append(std::move(reset));
}

void runAll()
{
    while (!resets().isEmpty()) {
        // Taken off the list before it runs, so a reset may add another.
        const std::function<void()> reset = resets().takeLast();
        reset();
    }
}

}  // namespace TestReset
#endif
