#pragma once
// A single sprite with classic parallax against the camera's x, stepping by its length.
#include "engine/Component.h"
#include "engine/GameObject.h"

class ParallaxMap : public engine::Component {
public:
    float length = 0;
    float starPos = 0;
    engine::Ref<engine::GameObject> GPcam;
    float parallaxEffect = 0;

protected:
    void Start() override;
    void LateUpdate() override;
};
