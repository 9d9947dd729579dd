#pragma once
// A strip of repeating elements moved ahead of the camera: an element wholly out of view
// on the side the camera leaves jumps to the other end.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class EnvirElement : public engine::Component {
public:
    float ElementLength = 0;
    std::vector<engine::Ref<engine::GameObject>> Elements;
    engine::Rect cameraBound;
    engine::Vector3 direction;
    engine::Vector3 lastCameraPos;

    // The wrap of one element against the view (centre x cx, half width w).
    static void Wrap(std::vector<engine::Ref<engine::GameObject>>& elements, float length, float directionX,
                     const engine::Rect& cameraBound);

protected:
    void Start() override;
    void LateUpdate() override;
};
