#pragma once
// The home screen's picture of the selected fish with its blade: the arena's rendered
// preview (FishPreviewPort) shown as a texture, or, without an arena, a still drawing of
// the fish's and the blade's art records made of UI shapes. Every preview request of the
// home screen goes through Init. The shop's cards and the pack offers show one item each
// through ShowItem.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class FishPreview : public engine::Component {
public:
    // What one item preview shows.
    enum class Item { Fish, Blade, Trail };
    // The frame a preview draws in; holders scale it to their size.
    static constexpr float kFrameWidth = 800, kFrameHeight = 420;

    std::string fishId;
    std::string bladeId;
    std::string trailId;

    // A preview in a new element under parent, centred at pos, its frame scaled to fit size.
    static FishPreview* Create(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                               engine::Vector2 size);

    // Redraws the fish and blade of these catalogue ids; an id without art draws the default
    // look.
    void Init(const std::string& fish, const std::string& blade);
    // Draws a trail's puffs streaming from behind the fish, which steps aside smaller to the
    // right (the shop's trail cards).
    void ShowTrail(const std::string& trail);
    // One item as the shop's cards draw it: a fish alone or a blade alone, in the middle of
    // the frame, or a trail behind the player's last chosen fish and blade.
    void ShowItem(Item kind, const std::string& id);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The rendered preview's stage; it lives with the scene and is made again after a load.
    engine::Ref<engine::GameObject> stage_;
    // The picture is centred again after the next update.
    bool centrePending_ = false;
    bool ShowRendered(const std::string& fish, const std::string& blade);
    // Puts what the rendered picture shows in the middle of the frame.
    void CentreRendered();
};
