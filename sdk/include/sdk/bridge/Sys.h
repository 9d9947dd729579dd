#pragma once
// Scene helpers of the SDK layer.
#include <string>

#include "engine/GameObject.h"

class Sys {
public:
    // The direct child `name` of the parent if there is one; otherwise each child in order,
    // searched the same way (depth first); nothing when none matches.
    static engine::GameObject* FindChild(engine::Transform& parent, const std::string& name);
};
