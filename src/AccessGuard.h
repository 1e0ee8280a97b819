#pragma once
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
