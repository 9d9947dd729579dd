#pragma once
// Turns its object every frame by rotSpeed degrees per second about an axis of its own.
#include "engine/Component.h"
#include "engine/Math.h"

class AutoRotate : public engine::Component {
public:
    engine::Vector3 axis{0, 1, 0};
    float rotSpeed = 100;

    // The angles turned so far about each axis.
    engine::Vector3 angles() const { return angles_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 angles_{};
    engine::Vector3 restScale_{1, 1, 1};
};
