#pragma once
// The tests' side of SingleInstance (AccessGuard.h): the one place an instance is ever
// dropped, between two cases.
#include "AccessGuard.h"

template <typename T>
struct SingleInstanceReset {
    static void drop()
    {
        delete SingleInstance<T>::s_instance;
        SingleInstance<T>::s_instance = nullptr;
    }
};
