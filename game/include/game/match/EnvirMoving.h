#pragma once
// Swims across the map and re-enters hidden beyond the opposite edge.
#include "engine/Component.h"
#include "engine/Math.h"

class EnvirMoving : public engine::Component {
public:
    engine::Vector2 Size;
    float Speed = 0;
    engine::Vector2 Direction;
    engine::Vector3 curPos;

    // Size = the sprite's bounds (an editing aid).
    void UpdateBoundCollider();

protected:
    void Start() override;
    void Update() override;
};
