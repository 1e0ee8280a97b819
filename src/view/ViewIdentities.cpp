/*
 * Registers the swipe and scale mode constants once per process; a static flag turns later calls
 * into no-ops.
 */
#include "ViewIdentities.h"

#include "view/ScaleModeIdentity.h"
#include "view/SwipeStateIdentity.h"
#include "view/SwipeTypeIdentity.h"

void registerViewIdentities()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    SwipeTypeIdentity::registerAll();
    SwipeStateIdentity::registerAll();
    ScaleModeIdentity::registerAll();
}
