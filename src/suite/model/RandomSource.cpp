#include "suite/model/RandomSource.h"

#include "TestReset.h"

#include <QRandomGenerator>
#include <cmath>
#include <utility>

RandomSource::Function& RandomSource::current()
{
    static Function source;
    return source;
}

double RandomSource::next()
{
    const Function& source = current();
    // generateDouble() is [0, 1) by contract.
    return source ? source() : QRandomGenerator::global()->generateDouble();
}

int RandomSource::index(int count)
{
    if (count <= 0)
        return 0;
    const int i = int(std::floor(next() * count));
    // A scripted source may hand out numbers outside [0, 1); keep the index in the list.
    return i < 0 ? 0 : (i >= count ? count - 1 : i);
}

RandomSource::Function RandomSource::set(Function source)
{
    return TestReset::exchange(current(), std::move(source));
}
