#pragma once
// The home screen's picture of the selected fish with its blade: the arena's rendered
// preview (FishPreviewPort) shown as a texture, or, without an arena, a still drawing of
// the fish's and the blade's art records made of UI shapes. Every preview request of the
// home screen goes through Init.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class FishPreview : public engine::Component {
public:
    std::string fishId;
    std::string bladeId;

    // Redraws the fish and blade of these catalogue ids; an id without art draws the default
    // look.
    void Init(const std::string& fish, const std::string& blade);
    // Draws a trail's puffs streaming from behind the fish, which steps aside smaller to the
    // right (the shop's trail cards).
    void ShowTrail(const std::string& trail);

private:
    // The rendered preview's stage; it lives with the scene and is made again after a load.
    engine::Ref<engine::GameObject> stage_;
    bool ShowRendered(const std::string& fish, const std::string& blade);
};
