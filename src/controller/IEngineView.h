#pragma once

class ViewClass;

// What a screen offers the navigation engine. SuiteView implements it; tests use fakes.
class IEngineView {
public:
    virtual ~IEngineView() = default;

    // The screen class that an outer study screen brings into its inner navigator next
    // (the other page of its pair); nullptr for every other screen.
    virtual const ViewClass* nextView() const = 0;

    // Notice that the screen change which left this screen active (in its navigator) has
    // ended. No screen acts on it; the default implementation does nothing.
    virtual void transitionEnded() {}
};
