#pragma once
// What one test case may leave behind in the process for the next: the single instances with
// their connections and caches, the hooks, the registered screen factories, the paths. The
// test main drops all of it around every case, so that an executable passes when run by
// itself as well as one case per process under ctest.
#include <QString>
#include <utility>

namespace ProcessReset {

// Remembers the process as it is before the first case (the built-in defaults, the paths).
void captureStart();
// Drops the single instances (closing their connections), empties the caches and puts every
// hook back to the state captureStart() saw; `storage` becomes the storage folder.
void resetCore(const QString& storage);

}  // namespace ProcessReset

// Sets a process-wide hook for the life of a scope and puts back the one it replaced:
//
//   ScopedHook hook(&RandomSource::set, scripted);
template <typename Setter, typename Value>
class ScopedHook {
public:
    ScopedHook(Setter setter, Value value) : _setter(setter), _replaced(setter(std::move(value))) {}
    ~ScopedHook() { _setter(std::move(_replaced)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Setter _setter;
    decltype(std::declval<Setter>()(std::declval<Value>())) _replaced;
};
template <typename Setter, typename Value>
ScopedHook(Setter, Value) -> ScopedHook<Setter, Value>;
