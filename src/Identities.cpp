#include "Identities.h"

// Each identity class adds its registerAll() call here, below the classes it uses.
void registerIdentities()
{
    static bool done = false;
    if (done)
        return;
    done = true;
}
