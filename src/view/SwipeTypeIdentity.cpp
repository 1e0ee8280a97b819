#include "SwipeTypeIdentity.h"

const SwipeTypeIdentity* SwipeTypeIdentity::NONE = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::UP = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::DOWN = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::LEFT = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::RIGHT = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::UP_LEFT = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::UP_RIGHT = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::DOWN_LEFT = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::DOWN_RIGHT = nullptr;
const SwipeTypeIdentity* SwipeTypeIdentity::TAP = nullptr;

namespace {
QList<const SwipeTypeIdentity*> allConstants;
}

void SwipeTypeIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new SwipeTypeIdentity(QString::fromLatin1(name));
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
    TAP = make("tap");
}

const QList<const SwipeTypeIdentity*>& SwipeTypeIdentity::all()
{
    return allConstants;
}
