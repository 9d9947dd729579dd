#pragma once
// Fits its rectangle to the screen's safe area on the first frame.
#include "engine/Component.h"
#include "engine/Math.h"

enum class NotchScreenOrientaton { Landscape = 0, Portrait = 1 };

class DetectNotchScreen : public engine::Component {
public:
    NotchScreenOrientaton GameOrientation = NotchScreenOrientaton::Portrait;
    engine::Vector2 offset{};

    // The fit for a screen and safe-area size (pixels).
    void Fit(engine::Vector2 screen, engine::Vector2 safe);

protected:
    void Start() override;
};
