#include "DirectionIdentity.h"

const DirectionIdentity* DirectionIdentity::NONE = nullptr;
const DirectionIdentity* DirectionIdentity::UP = nullptr;
const DirectionIdentity* DirectionIdentity::DOWN = nullptr;
const DirectionIdentity* DirectionIdentity::LEFT = nullptr;
const DirectionIdentity* DirectionIdentity::RIGHT = nullptr;
const DirectionIdentity* DirectionIdentity::UP_LEFT = nullptr;
const DirectionIdentity* DirectionIdentity::UP_RIGHT = nullptr;
const DirectionIdentity* DirectionIdentity::DOWN_LEFT = nullptr;
const DirectionIdentity* DirectionIdentity::DOWN_RIGHT = nullptr;

namespace {
QList<const DirectionIdentity*> allConstants;
}

void DirectionIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new DirectionIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    NONE = make("none");
    UP = make("up");
    DOWN = make("down");
    LEFT = make("left");
    RIGHT = make("right");
    UP_LEFT = make("up-left");
    UP_RIGHT = make("up-right");
    DOWN_LEFT = make("down-left");
    DOWN_RIGHT = make("down-right");
}

const QList<const DirectionIdentity*>& DirectionIdentity::all()
{
    return allConstants;
}
