#pragma once
// The menu preview of a fish with its blade and trail, as the menus above the arena ask for
// it: a preview object under their own parent, set to a selection, and the texture it draws
// into (for a RawImage or a sprite). The arena provides it for the whole run; the null
// default makes no preview.
#include <memory>
#include <string>

#include "engine/Port.h"

namespace engine {
class GameObject;
class Transform;
namespace draw {
class RenderTexture;
}
}  // namespace engine

struct FishPreviewPort {
    static constexpr const char* PortName = "FishPreviewPort";
    virtual ~FishPreviewPort() = default;

    // A new preview stage (its own camera and texture) under parent; null without an arena.
    virtual engine::GameObject* CreateFishPreview(engine::Transform* parent) { return nullptr; }
    // Shows the fish with its blade and trail; an empty id keeps what the preview shows.
    virtual void InitFishPreview(engine::GameObject* preview, const std::string& fishId, const std::string& bladeId,
                                 const std::string& trailId) {}
    // Moves what the preview shows to the middle of its view (a card's lone fish or blade);
    // the next InitFishPreview puts it back in its usual place.
    virtual void CentreFishPreview(engine::GameObject* preview) {}
    // The texture the preview draws into; null for no preview.
    virtual std::shared_ptr<engine::draw::RenderTexture> FishPreviewTexture(engine::GameObject* preview) {
        return nullptr;
    }
};
