#pragma once

class JRVSuiteToolbarEvent;

// What the screen framework needs of a screen's data, the controller, beyond submitInput:
// where toolbar events go (the controller hands each one to the shell at once), the
// edition's background colour and the network test. JRVSuite implements it; tests use fakes.
class IScreenData {
public:
    virtual ~IScreenData() = default;
    virtual void dispatchToolbarEvent(const JRVSuiteToolbarEvent& event) = 0;
    // Integer RGB, set by the shell right after the controller is made.
    virtual int backgroundColor() const = 0;
    // Whether a network interface other than loopback is up, running and has an address.
    virtual bool isInternetConnection() const = 0;
};
