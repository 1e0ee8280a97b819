#include "SwipeStateIdentity.h"

const SwipeStateIdentity* SwipeStateIdentity::PENDING = nullptr;
const SwipeStateIdentity* SwipeStateIdentity::VALID = nullptr;
const SwipeStateIdentity* SwipeStateIdentity::EXPIRED = nullptr;

namespace {
QList<const SwipeStateIdentity*> allConstants;
}

void SwipeStateIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new SwipeStateIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    PENDING = make("pending");
    VALID = make("valid");
    EXPIRED = make("expired");
}

const QList<const SwipeStateIdentity*>& SwipeStateIdentity::all()
{
    return allConstants;
}
