#pragma once
#include "suite/model/RandomSource.h"

#include <QList>
#include <gtest/gtest.h>

// Replaces the random source with a script while it lives. Running past the end of the
// script fails the test (a draw more than the test planned for) and gives 0.
class ScriptedRandom {
public:
    explicit ScriptedRandom(QList<double> script) : _script(std::move(script))
    {
        _replaced = RandomSource::set([this] {
            if (_used >= _script.size()) {
                ADD_FAILURE() << "random source asked for number " << _used + 1 << " of a script of " << _script.size();
                ++_used;
                return 0.0;
            }
            return _script.at(_used++);
        });
    }
    ~ScriptedRandom() { RandomSource::set(std::move(_replaced)); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // How many numbers were taken so far.
    qsizetype used() const { return _used; }

private:
    RandomSource::Function _replaced;
    QList<double> _script;
    qsizetype _used = 0;
};
