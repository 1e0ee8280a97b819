#include "TideIdentity.h"

const TideIdentity* TideIdentity::NONE = nullptr;
const TideIdentity* TideIdentity::IN = nullptr;
const TideIdentity* TideIdentity::OUT = nullptr;

namespace {
QList<const TideIdentity*> allConstants;
}

void TideIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new TideIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    NONE = make("none");
    IN = make("in");
    OUT = make("out");
}

const QList<const TideIdentity*>& TideIdentity::all()
{
    return allConstants;
}
