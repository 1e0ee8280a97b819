#pragma once
#include <QElapsedTimer>
#include <QtGlobal>

// Milliseconds of a monotonic clock; tests drive their own.
class SwipeClock {
public:
    virtual ~SwipeClock() = default;
    virtual qint64 nowMs() const = 0;
};

class MonotonicSwipeClock : public SwipeClock {
public:
    MonotonicSwipeClock() { _timer.start(); }
    qint64 nowMs() const override { return _timer.elapsed(); }

private:
    QElapsedTimer _timer;
};
