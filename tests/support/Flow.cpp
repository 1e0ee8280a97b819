/*
 * Turns scripted steps into checked runs of the harness. The builders wrap an action with its
 * expected state and screen; Flow runs it, then compares the settled controller with those
 * expectations. Animations are found by counting each driver's calls before the action and reading
 * what was added after it.
 */
#include "Flow.h"

#include "CommandIdentity.h"
#include "controller/StandardAnimationIdentity.h"

#include <gtest/gtest.h>

namespace {
QList<qsizetype> callCounts(const ControllerHarness& harness)
{
    QList<qsizetype> counts;
    for (const FakeAnimation* driver : harness.drivers())
        counts << driver->calls().size();
    return counts;
}

// The drivers are made one per key, in the keys' order.
QStringList playedSince(const ControllerHarness& harness, const QList<qsizetype>& before)
{
    QStringList played;
    const QList<const StandardAnimationIdentity*>& keys = StandardAnimationIdentity::all();
    for (qsizetype d = 0; d < harness.drivers().size() && d < keys.size(); ++d) {
        const QList<FakeAnimation::Call>& calls = harness.drivers()[d]->calls();
        // Starts at the old count: 2 calls before and 3 now yields only index 2. A driver missing
        // from the snapshot counts from 0.
        for (qsizetype c = before.value(d); c < calls.size(); ++c)
            played << keys[d]->name() + (calls[c].forward ? " fwd" : " back");
    }
    // Calls were gathered driver by driver, not in playing order, so sorting gives tests a stable
    // list to compare.
    played.sort();
    return played;
}
}  // namespace

FlowStep press(const QString& label, const CommandIdentity* command, const JRVSuiteButtonIdentity* button,
               QString state, QString screen, bool handled)
{
    return FlowStep{label, [command, button](ControllerHarness& h) { return h.press(command, button); },
                    std::move(state), std::move(screen), handled};
}

FlowStep screenSubmit(const QString& label, const CommandIdentity* command, QString state, QString screen,
                      std::function<void()> before)
{
    return FlowStep{label,
                    [command, before = std::move(before)](ControllerHarness& h) {
                        if (before)
                            before();
                        return h.submit(command);
                    },
                    std::move(state), std::move(screen)};
}

Flow::Flow(ControllerHarness& harness) : _harness(harness)
{
    // Starts the controller at once, so a saved stack has to be written before the Flow is
    // constructed.
    _harness.start();
}

void Flow::step(const FlowStep& step, std::source_location where)
{
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()),
                                       QStringLiteral("step: %1").arg(step.label).toStdString());
    const QList<qsizetype> before = callCounts(_harness);
    // EXPECT checks do not stop the step, so one run can report a wrong result, state, screen and
    // stack together.
    EXPECT_EQ(step.act(_harness), step.handled);
    _played = playedSince(_harness, before);
    EXPECT_FALSE(_harness.isBusy());
    EXPECT_EQ(_harness.stateName(), step.state);
    EXPECT_EQ(_harness.activeScreen(), step.screen);
    EXPECT_EQ(_harness.savedStack(), step.saved ? *step.saved : _harness.historyNames());
}

void Flow::steps(const QList<FlowStep>& steps, std::source_location where)
{
    // Only a fatal failure ends the script; after a failed EXPECT the later steps still run, from
    // whatever state was reached.
    for (qsizetype i = 0; i < steps.size() && !::testing::Test::HasFatalFailure(); ++i) {
        const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()),
                                           QStringLiteral("script step %1").arg(i + 1).toStdString());
        step(steps[i], where);
    }
}
