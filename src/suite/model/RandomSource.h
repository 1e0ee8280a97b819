#pragma once
#include <functional>

// The one source of random numbers in [0, 1) for every shuffle and draw of the study data.
// Process-wide; tests replace it with a script of their own numbers.
class RandomSource {
public:
    using Function = std::function<double()>;

    // The next number in [0, 1).
    static double next();
    // floor(next() * count) for count > 0: an index into a list of that many items.
    static int index(int count);

    // Replaces the source; an empty function restores the default generator. Gives the
    // source it replaced.
    static Function set(Function source);

private:
    static Function& current();
};
