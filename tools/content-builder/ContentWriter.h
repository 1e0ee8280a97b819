#pragma once
#include "Guide.h"

#include <stdexcept>

class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a guide into a new content.db (replacing the file) for one edition and one database
// app name. Ids: chapters 1..N in order; questions in one run over the guide (per chapter:
// notes, flash cards, multiple choice); qid counts per question type from 1; answers in one
// run; acronyms 1..M in file order, the first of two equal names kept.
namespace ContentWriter {
struct Counts {
    int chapters = 0;
    int questions = 0;
    int answers = 0;
    int acronyms = 0;
};
// encrypted = false writes a plain file of the same content (benchmarks compare the two).
Counts write(const Guide::StudyGuide& guide, const QString& path, const QString& sku, const QString& app,
             bool encrypted = true);
// Checks that the readers' one-row look-ups will hold; raises WriteError naming file and item.
void check(const Guide::StudyGuide& guide);
}
