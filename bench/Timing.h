#pragma once
// Small helpers of the timing programs that do not run under Google Benchmark.
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The time on the clock so far, in milliseconds.
inline double ms(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}
