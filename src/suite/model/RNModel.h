#pragma once
#include "suite/model/CommonModel.h"

// The review-notes model: the common behaviour, notes in ascending order, marked seen when
// the user pages past them.
class RNModel : public CommonModel {
public:
    explicit RNModel(const void* lock);
    static RNModel& it();
};
