#pragma once
// Dormant scene singleton without members.
#include "framework/util/SingletonMono.h"

class LocalPushService : public SingletonMono<LocalPushService> {
public:
    static constexpr const char* kTypeName = "LocalPushService";
};
