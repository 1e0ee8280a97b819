#pragma once
#include "Guide.h"

#include <stdexcept>

// Reads the readable source of a guide (content/FORMAT.md): guide.json and the chapter
// files it lists. Bad shape raises SourceError naming the file and the item.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ContentSource {
Guide::StudyGuide read(const QString& folder);
// "E4" -> 8; anything else gives 0.
int gradeBit(const QString& grade);
}
