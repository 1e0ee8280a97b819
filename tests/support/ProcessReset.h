#pragma once
// What one test case may leave behind in the process for the next: the single instances with
// their connections and caches, the hooks, the registered screen factories, the paths. Each
// registered how it is undone when it was made or set (TestReset); the test main undoes all
// of it around every case, so that an executable passes when run by itself, shuffled, and one
// case per process under ctest.
#include <QString>

namespace ProcessReset {

// Drops the single instances (closing their connections, the newest first), puts every hook
// back as it was before the first case and forgets the tests' screen rules; `storage` becomes
// the storage folder.
void resetCore(const QString& storage);

}  // namespace ProcessReset
