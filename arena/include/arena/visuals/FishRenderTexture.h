#pragma once
// The menu preview of a fish with its blade and trail: a small stage far from the arena
// whose own camera draws only the layer "UI" into a texture that a menu shows (a UI
// RawImage or a sprite). Menus create one, Init it with the selection and show Texture().
//
//   FishRenderTexture* preview = FishRenderTexture::Create();
//   preview->Init("sharky", "woodsword", "bubbles");
//   rawImage->SetTexture(preview->Texture());
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/match/FishState.h"

namespace engine::draw {
class Camera;
class RenderTexture;
}  // namespace engine::draw
class FishBody;

class FishRenderTexture : public engine::Component {
public:
    static constexpr const char* Layer = "UI";
    static constexpr int kDefaultSize = 640;
    // The texture follows the size the menu shows it at: two texels a screen pixel, so that
    // the halved copy smooths the shapes' edges and keeps thin outlines whole, and its
    // smallest side.
    static constexpr float kTexelsPerPixel = 2.0f;
    static constexpr int kMinSize = 96;
    // Half the height the preview camera sees, in world units.
    static constexpr float kViewSize = 3.4f;

    engine::Ref<engine::GameObject> FishParent, BladeParent, FishCamera;
    engine::Ref<engine::GameObject> fishGo, bladeGo, trailGo;
    engine::Ref<FishBody> fishBody;

    // A preview stage with its camera and a width x height texture, under parent (the
    // scene root when none); each stage stands in a place of its own.
    static FishRenderTexture* Create(engine::Transform* parent = nullptr, int width = kDefaultSize,
                                     int height = kDefaultSize);

    std::shared_ptr<engine::draw::RenderTexture> Texture() const;
    engine::draw::Camera* Camera() const;

    // ChangeFish, ChangeBlade (on the fish) and ChangeTrail, each only for a non-empty id;
    // the fish goes back to its place left of the middle.
    void Init(const std::string& fishId, const std::string& bladeId, const std::string& trailId);
    // The preview body always stands in Idle with its swim effects hidden.
    void ChangeFish(const std::string& fishId, FishState state = FishState::Idle);
    // Always the blade's level-1 art.
    void ChangeBlade(const std::string& bladeId, bool isBladeOnFish = true);
    // Shown only while the shop shows its trail page.
    void ChangeTrail(const std::string& trailId);
    // Moves the fish (and a lone blade) so that the middle of what the stage draws is the
    // middle of the camera's view.
    void CentreInView();

private:
    FishBody* FindBody();
    static void Put(engine::GameObject* go, engine::Transform* under);
};
