#pragma once
#include "engine/Component.h"

// Marker on treasure art; no behaviour.
class TreasureCollect : public engine::Component {
protected:
    void Start() override {}
    void Update() override {}
};
