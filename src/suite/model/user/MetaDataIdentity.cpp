#include "suite/model/user/MetaDataIdentity.h"

const MetaDataIdentity* MetaDataIdentity::STATE = nullptr;

void MetaDataIdentity::registerAll()
{
    if (STATE)
        return;
    STATE = new MetaDataIdentity(QStringLiteral("State"));
}
