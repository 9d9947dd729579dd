#pragma once
// The home screen's picture of the selected fish with its blade: a still drawing of the
// fish's and the blade's art records made of UI shapes. Every preview request of the home
// screen goes through Init, so a rendered preview can take its place in one spot.
#include <string>

#include "engine/Component.h"

class FishPreview : public engine::Component {
public:
    std::string fishId;
    std::string bladeId;

    // Redraws the fish and blade of these catalogue ids; an id without art draws the default
    // look.
    void Init(const std::string& fish, const std::string& blade);
};
