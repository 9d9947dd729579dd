#pragma once
// A background fish swimming between its own two edges, wrapping horizontally.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class MovingFishBG : public engine::Component {
public:
    engine::Ref<engine::GameObject> Left, Right;
    engine::Vector2 Size;
    float Speed = 0;
    engine::Vector2 Direction;
    engine::Vector3 curPos;

    void UpdateBoundCollider();

protected:
    void Start() override;
    void Update() override;
};
