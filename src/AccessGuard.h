#pragma once
#include "TestReset.h"

#include <stdexcept>
#include <string>

// Single instances and records take a lock object private to their own source file;
// any other caller of the constructor gets the error below.
//
//   namespace { const struct SingletonLock {} lock; }
//   Log::Log(const void* key) { requireSingletonLock(key, &lock, "Log"); }
class AccessError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void requireSingletonLock(const void* given, const void* expected, const char* className)
{
    if (given == nullptr || given != expected)
        throw AccessError(std::string("Invalid singleton access. Use ") + className + ".it");
}

inline void requireFactoryLock(const void* given, const void* expected, const char* className)
{
    if (given == nullptr || given != expected)
        throw AccessError(std::string("Invalid class access. Use ") + className + " factory methods instead.");
}

// Holder of a process-wide single instance: made by `make` on first use and kept for the life
// of the process (a failed make leaves none, so the next use tries again). Only a test build
// drops instances, between cases: each registers its drop when it is made (TestReset).
//
//   UserDB& UserDB::it() { return SingleInstance<UserDB>::get([] { return new UserDB(&lock); }); }
template <typename T>
class SingleInstance {
public:
    template <typename Make>
    static T& get(Make make)
    {
        if (!s_instance) {
            s_instance = make();
            TestReset::add(&SingleInstance::drop);
        }
        return *s_instance;
    }
    static bool exists() { return s_instance != nullptr; }
    // Test builds only (TestReset; a case that must see an instance made afresh from changed
    // build settings): the one place an instance is ever dropped.
    static void drop()
    {
        delete s_instance;
        s_instance = nullptr;
    }

private:
    static inline T* s_instance = nullptr;
};
