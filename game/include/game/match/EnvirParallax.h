#pragma once
// A foreground layer that drifts with the camera's motion by moveSpeed.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class EnvirParallax : public engine::Component {
public:
    float moveSpeed = 0;
    float ElementLength = 0;
    bool LockY = false;
    bool UpdateChildPos = false;
    std::vector<engine::Ref<engine::GameObject>> Elements;
    engine::Vector3 curPostion;
    engine::Vector3 direction;
    engine::Vector3 lastCameraPos;
    engine::Rect cameraBound;

protected:
    void Start() override;
    void LateUpdate() override;
};
