#pragma once
// Deactivates its object TimeDisable seconds of game time after each enable.
#include "engine/Component.h"

class AutoDisable : public engine::Component {
public:
    float TimeDisable = 5;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
