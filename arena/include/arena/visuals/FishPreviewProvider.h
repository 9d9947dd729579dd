/*
 * Implements FishPreviewPort, so callers holding the port need not include this arena class.
 */
#pragma once
// The arena's answer to the menus' preview requests: FishRenderTexture stages.
#include "game/ports/FishPreviewPort.h"

class FishPreviewProvider final : public FishPreviewPort {
public:
    engine::GameObject* CreateFishPreview(engine::Transform* parent) override;
    void InitFishPreview(engine::GameObject* preview, const std::string& fishId, const std::string& bladeId,
                         const std::string& trailId) override;
    void CentreFishPreview(engine::GameObject* preview) override;
    // Shared ownership: the texture object lives at least as long as the caller keeps the pointer.
    std::shared_ptr<engine::draw::RenderTexture> FishPreviewTexture(engine::GameObject* preview) override;
};
