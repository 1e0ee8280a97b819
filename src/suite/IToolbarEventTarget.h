#pragma once

class JRVSuiteToolbarEvent;

// Where screens send their toolbar events: the controller, which hands each one to the
// shell at once ("changeToolbar", "pressButton"). A screen reaches it through its data.
class IToolbarEventTarget {
public:
    virtual ~IToolbarEventTarget() = default;
    virtual void dispatchToolbarEvent(const JRVSuiteToolbarEvent& event) = 0;
};
