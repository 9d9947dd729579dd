#pragma once
// Holds a reference to the arena bounds manager for editor tools; nothing runs.
#include "engine/Component.h"
#include "engine/Object.h"

class Link : public engine::Component {
public:
    engine::Ref<engine::Component> env;
};
