/*
 * Creates the application's animation keys and keeps them in one list. Every constant starts as
 * null and gets its object in registerAll(), which therefore has to run before a constant is used
 * as a table key or stored in a shift row. Afterwards the pointers stay the same, so keys can be
 * compared by address.
 */
#include "StandardAnimationIdentity.h"

const StandardAnimationIdentity* StandardAnimationIdentity::NONE = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::FADE = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::FLIP_LEFT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::FLIP_RIGHT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_IN_LEFT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_IN_RIGHT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_OUT_LEFT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_OUT_RIGHT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_OUT_TOP_RIGHT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_OUT_TOP_LEFT = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_IN_BOTTOM = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::SLIDE_IN_TOP = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::PAGE_FORWARD = nullptr;
const StandardAnimationIdentity* StandardAnimationIdentity::PAGE_BACKWARD = nullptr;

namespace {
QList<const StandardAnimationIdentity*> allConstants;
}

void StandardAnimationIdentity::registerAll()
{
    // A second run would make new objects at new addresses, and tables keyed by the earlier
    // pointers would no longer match the constants.
    if (!allConstants.isEmpty())
        return;
    // Appends each key as it is made, so all() lists them in the order of the assignments below.
    auto make = [](const char* name) {
        auto* identity = new StandardAnimationIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    // Written out by hand: a new key needs its entry in the header's list, its null definition
    // above and a line here, or the constant stays null.
    NONE = make("none");
    FADE = make("fade");
    FLIP_LEFT = make("flip left");
    FLIP_RIGHT = make("flip right");
    SLIDE_IN_LEFT = make("slide in from left");
    SLIDE_IN_RIGHT = make("slide in from right");
    SLIDE_OUT_LEFT = make("slide out to left");
    SLIDE_OUT_RIGHT = make("slide out to right");
    SLIDE_OUT_TOP_RIGHT = make("slide out to top right");
    SLIDE_OUT_TOP_LEFT = make("slide out to top left");
    SLIDE_IN_BOTTOM = make("slide in from bottom");
    SLIDE_IN_TOP = make("slide in from top");
    PAGE_FORWARD = make("page forward");
    PAGE_BACKWARD = make("page backward");
}

const QList<const StandardAnimationIdentity*>& StandardAnimationIdentity::all()
{
    // Empty until registerAll() has run.
    return allConstants;
}
