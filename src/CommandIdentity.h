#pragma once
#include "NamedIdentity.h"

// An input of the navigation engine. Its own constants are the engine's inputs; the
// application's commands derive from it and register in the same name registry, so that a
// stored name finds the very constant the navigation tables use as a key.
#define JRV_COMMAND_IDENTITIES(X)                                                \
    X(START_UP, "<start>")    /* input of the bottom entry of a fresh history */ \
    X(AUTO_FORWARD, "<auto>") /* submitted when a forward screen change ends */  \
    X(AUTO_REVERSE, "<otua>") /* submitted when a backward screen change ends */ \
    X(NOP, "no operation")    /* ends the current chain of inputs */

class CommandIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(CommandIdentity, JRV_COMMAND_IDENTITIES);

    // The constant registered under the name (this class or a derived one), or nullptr.
    // Case-sensitive; "" finds nothing.
    static const CommandIdentity* lookup(const QString& name);

    // AUTO_FORWARD or AUTO_REVERSE.
    static bool isAutomatic(const CommandIdentity* input) { return input == AUTO_FORWARD || input == AUTO_REVERSE; }

protected:
    // Registers the new constant under its name.
    explicit CommandIdentity(const QString& name);
};
