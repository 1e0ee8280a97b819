#pragma once
// A clock for Qt's animation framework that runs `factor` times faster than the wall clock,
// installed for its lifetime. Transitions keep their real durations and run every frame of
// their code path; a test only waits less for them. Timers (QTimer) keep real time.
#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

class FastAnimationClock : public QAnimationDriver {
public:
    explicit FastAnimationClock(int factor = 20) : _factor(factor)
    {
        _tick.setTimerType(Qt::PreciseTimer);
        _tick.setInterval(2);
        QObject::connect(&_tick, &QTimer::timeout, this, [this] { advance(); });
        install();
    }
    ~FastAnimationClock() override { uninstall(); }

    qint64 elapsed() const override { return _clock.isValid() ? _clock.elapsed() * _factor : 0; }

protected:
    void start() override
    {
        _clock.start();
        _tick.start();
        QAnimationDriver::start();
    }
    void stop() override
    {
        _tick.stop();
        QAnimationDriver::stop();
    }

private:
    int _factor;
    QElapsedTimer _clock;
    QTimer _tick;
};
