#pragma once
// Holds the UI camera for the screens that need it.
#include "engine/Component.h"
#include "engine/Object.h"

class UIName : public engine::Component {
public:
    engine::Ref<engine::Component> UICamera;
};
