/*
 * Assembles a fish look in layers: the body goes under the board root, then the blade under the
 * body's own anchor. DressLook runs both steps from catalogue ids, while BuildLook also serves
 * callers that already have an art descriptor.
 */
#include "common/FishLook.h"

#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "data/config/GameConfigManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/match/FishState.h"

namespace minigames::kit {

engine::GameObject* BuildLook(engine::GameObject* root, const std::string& bodyArt, engine::Vector3 scale,
                              const std::string& name) {
    engine::GameObject* body = FishArt::BuildBody(name, bodyArt);
    body->SetTag(root->tag());
    body->transform().SetParent(&root->transform(), false);
    body->transform().SetLocalScale(scale);
    body->transform().SetLocalPosition({});
    // Passing true takes in inactive children too, and the loop runs before activation so the body
    // does not become active with live colliders.
    for (auto* c : body->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
    body->SetActive(true);
    if (auto* look = body->GetComponent<FishBody>()) {
        // Init comes first so that the state and effect calls act on a prepared body.
        look->Init();
        look->SetState(FishState::Idle, true);
        look->HideEffect(true);
    }
    return body;
}

void AddBlade(engine::GameObject* look, const std::string& bladeId, const std::string& name) {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    auto* fish = look ? look->GetComponent<FishBody>() : nullptr;
    // A null look yields a null fish and ends here too, so the look simply stays without a blade.
    if (!cfg || !fish || !fish->GetBladeParent()) return;
    const BladeAsset* blade = cfg->FishAssetsConfig.FindBladeAssetById(bladeId);
    // An unknown id falls back to the first entry; with an empty list no blade is built.
    if (!blade && !cfg->FishAssetsConfig.BladeAssets.empty()) blade = &cfg->FishAssetsConfig.BladeAssets.front();
    if (!blade) return;
    engine::GameObject* b = FishArt::BuildBlade(name, blade->Lv1, 1);
    b->transform().SetParent(fish->GetBladeParent(), false);
    b->transform().SetLocalPosition({});
    for (auto* c : b->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
    b->SetActive(true);
}

engine::GameObject* DressLook(engine::GameObject* root, const std::string& assetId, const std::string& bladeId,
                              engine::Vector3 scale) {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    const FishAsset* art = cfg ? cfg->FishAssetsConfig.FindFishAssetById(assetId) : nullptr;
    // Checked before building, so an unknown fish leaves the root without a half-made child.
    if (!art) return nullptr;
    engine::GameObject* body = BuildLook(root, art->Body, scale);
    AddBlade(body, bladeId);
    return body;
}

}  // namespace minigames::kit
