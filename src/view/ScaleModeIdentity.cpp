#include "ScaleModeIdentity.h"

const ScaleModeIdentity* ScaleModeIdentity::NONE = nullptr;
const ScaleModeIdentity* ScaleModeIdentity::STRETCH = nullptr;
const ScaleModeIdentity* ScaleModeIdentity::FIT_WIDTH = nullptr;
const ScaleModeIdentity* ScaleModeIdentity::FIT_HEIGHT = nullptr;
const ScaleModeIdentity* ScaleModeIdentity::FIT_INSIDE = nullptr;
const ScaleModeIdentity* ScaleModeIdentity::FIT_OUTSIDE = nullptr;

namespace {
QList<const ScaleModeIdentity*> allConstants;
}

void ScaleModeIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new ScaleModeIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    NONE = make("none");
    STRETCH = make("stretch");
    FIT_WIDTH = make("fit width");
    FIT_HEIGHT = make("fit height");
    FIT_INSIDE = make("fit inside");
    FIT_OUTSIDE = make("fit outside");
}

const QList<const ScaleModeIdentity*>& ScaleModeIdentity::all()
{
    return allConstants;
}
