#include "Identities.h"

#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteLabelIdentity.h"
#include "suite/JRVSuiteToolbarIdentity.h"
#include "suite/JRVSuiteToolbarLabelIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"

// Each identity class adds its registerAll() call here, below the classes it uses.
void registerIdentities()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // Toolbar vocabularies
    JRVSuiteToolbarIdentity::registerAll();
    JRVSuiteToolbarStateIdentity::registerAll();
    JRVSuiteButtonIdentity::registerAll();
    JRVSuiteLabelIdentity::registerAll();
    JRVSuiteToolbarLabelIdentity::registerAll();
}
