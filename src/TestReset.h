#pragma once
#include <functional>
#include <utility>

// What a test case may change in the process puts itself back: in a test build a single
// instance registers its drop when it is made, and a process-wide hook the value it replaced
// when it is set. The test main runs every registered reset between two cases, the latest
// first (a hook set after a single instance was made goes back before that instance goes).
// Outside test builds nothing is registered.
namespace TestReset {

#ifdef JRV_TEST_RESETS
void add(std::function<void()> reset);
// Runs and forgets the registered resets, latest first, including any one of them registers.
void runAll();
#else
// Nothing is built outside test builds: a hook is set on every input.
template <typename F>
inline void add(F&&)
{
}
#endif

// std::exchange for a process-wide hook: in a test build the replaced value comes back at
// the next reset.
template <typename T, typename U = T>
T exchange(T& slot, U&& value)
{
#ifdef JRV_TEST_RESETS
    add([&slot, before = slot]() mutable { slot = std::move(before); });
#endif
    return std::exchange(slot, std::forward<U>(value));
}

}  // namespace TestReset
