#include "suite/model/RNModel.h"

#include "AccessGuard.h"
#include "suite/JRVSuiteApplicationIdentity.h"

namespace {
const struct SingletonLock {
} lock;

// The lock is checked before the base loads any chapter.
const JRVSuiteApplicationIdentity* checkedApp(const void* key)
{
    requireSingletonLock(key, &lock, "RNModel");
    return JRVSuiteApplicationIdentity::JRV_NALVE;
}
}  // namespace

RNModel::RNModel(const void* key) : CommonModel(checkedApp(key)) {}

RNModel& RNModel::it()
{
    return SingleInstance<RNModel>::get([] { return new RNModel(&lock); });
}
