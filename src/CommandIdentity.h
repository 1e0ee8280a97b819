#pragma once
#include "NamedIdentity.h"

#include <QList>

// An input of the navigation engine. Its own constants are the engine's inputs; the
// application's commands derive from it and register in the same name registry, so that a
// stored name finds the very constant the navigation tables use as a key.
class CommandIdentity : public NamedIdentity {
public:
    static const CommandIdentity* START_UP;      // input of the bottom entry of a fresh history
    static const CommandIdentity* AUTO_FORWARD;  // submitted when a forward screen change ends
    static const CommandIdentity* AUTO_REVERSE;  // submitted when a backward screen change ends
    static const CommandIdentity* NOP;           // ends the current chain of inputs

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // The engine inputs, in declaration order.
    static const QList<const CommandIdentity*>& all();

    // The constant registered under the name (this class or a derived one), or nullptr.
    // Case-sensitive; "" finds nothing.
    static const CommandIdentity* lookup(const QString& name);

    // AUTO_FORWARD or AUTO_REVERSE.
    static bool isAutomatic(const CommandIdentity* input) { return input == AUTO_FORWARD || input == AUTO_REVERSE; }

protected:
    // Registers the new constant under its name.
    explicit CommandIdentity(const QString& name);
};
