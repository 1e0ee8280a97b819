#pragma once
// Flows through the real controller in the headless harness, written in the order they run:
//
//   Flow flow(harness);
//   flow.step(press("start", C::START, B::START, "RN Chapter None", "RN Chapter"));
//   EXPECT_EQ(harness.historyNames(), ...);  // the step's own checks follow it
#include "ControllerHarness.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <source_location>

class CommandIdentity;
class JRVSuiteButtonIdentity;

// One step of a flow: an action, then the state and active screen once everything has
// settled. The saved stack must equal the live history after the step unless `saved` names
// the stack expected instead.
struct FlowStep {
    QString label;
    std::function<bool(ControllerHarness&)> act;
    QString state;
    QString screen;
    bool handled = true;
    std::optional<QStringList> saved = std::nullopt;
};

// A press on the shell's road (toolbar button or key).
FlowStep press(const QString& label, const CommandIdentity* command, const JRVSuiteButtonIdentity* button,
               QString state, QString screen, bool handled = true);
// A screen's own submit, after the model work the screen does first (when given).
FlowStep screenSubmit(const QString& label, const CommandIdentity* command, QString state, QString screen,
                      std::function<void()> before = {});

class Flow {
public:
    explicit Flow(ControllerHarness& harness);

    // Runs the step now and checks where it lands; a failure names the step and the line of
    // the call.
    void step(const FlowStep& step, std::source_location where = std::source_location::current());
    // Runs steps one after another (a script kept as data).
    void steps(const QList<FlowStep>& steps, std::source_location where = std::source_location::current());

    // The animations the last step played, as "<key> fwd" or "<key> back", sorted.
    QStringList played() const { return _played; }

private:
    ControllerHarness& _harness;
    QStringList _played;
};
