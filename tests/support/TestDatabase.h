#pragma once
#include "model/DatabaseBase.h"

// A DatabaseBase with its protected operations opened up for the tests.
class TestDatabase : public DatabaseBase {
public:
    using DatabaseBase::Access;
    using DatabaseBase::DatabaseBase;
    using DatabaseBase::createDatabase;
    using DatabaseBase::dispose;
    using DatabaseBase::generateKey;
    using DatabaseBase::hexToInt;
    using DatabaseBase::openDatabase;
    using DatabaseBase::_theSeed;
};
