#pragma once
// Colours the quad mesh of its object on the first frame: vertices 0 and 2 startColor,
// 1 and 3 endColor, any others transparent black.
#include "engine/Component.h"
#include "engine/Math.h"

class GradientColor : public engine::Component {
public:
    engine::Color startColor{1, 0, 0, 1};
    engine::Color endColor{0, 0, 1, 1};

protected:
    void Start() override;
};
