#pragma once

class CommandIdentity;
class StateIdentity;

// One entry of the navigation history: the state entered and the input that entered it.
// An immutable value; after a restore from a damaged stack either field may be null.
class BackTrack {
public:
    BackTrack(const StateIdentity* state, const CommandIdentity* input) : _state(state), _input(input) {}

    const StateIdentity* state() const { return _state; }
    const CommandIdentity* input() const { return _input; }

    bool operator==(const BackTrack& other) const = default;

private:
    const StateIdentity* _state;
    const CommandIdentity* _input;
};
