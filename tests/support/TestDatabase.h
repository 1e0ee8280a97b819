#pragma once
#include "model/DatabaseBase.h"

// A DatabaseBase with its protected operations opened up for the tests.
class TestDatabase : public DatabaseBase {
public:
    using DatabaseBase::_theSeed;
    using DatabaseBase::Access;
    using DatabaseBase::createDatabase;
    using DatabaseBase::DatabaseBase;
    using DatabaseBase::dispose;
    using DatabaseBase::generateKey;
    using DatabaseBase::hexToInt;
    using DatabaseBase::openDatabase;
};
