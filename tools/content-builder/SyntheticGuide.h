#pragma once
#include "Guide.h"

// A large generated guide for benchmarks: `chapters` chapters with `perType` review notes,
// flash cards and multiple-choice questions (four answers) each, texts of realistic length.
namespace SyntheticGuide {
Guide::StudyGuide make(int chapters, int perType);
}
