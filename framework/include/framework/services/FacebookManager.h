#pragma once
// Dormant scene singleton without members.
#include "framework/util/SingletonMono.h"

class FacebookManager : public SingletonMono<FacebookManager> {
public:
    static constexpr const char* kTypeName = "FacebookManager";
};
