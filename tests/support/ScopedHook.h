#pragma once
#include <utility>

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
