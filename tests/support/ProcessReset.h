#pragma once
// What one test case may leave behind in the process for the next: the single instances with
// their connections and caches, the hooks, the registered screen factories, the paths. The
// test main drops all of it around every case, so that an executable passes when run by
// itself as well as one case per process under ctest.
#include <QString>

namespace ProcessReset {

// Remembers the process as it is before the first case (the built-in defaults, the paths).
void captureStart();
// Drops the single instances (closing their connections), empties the caches and puts every
// hook back to the state captureStart() saw; `storage` becomes the storage folder.
void resetCore(const QString& storage);

}  // namespace ProcessReset
