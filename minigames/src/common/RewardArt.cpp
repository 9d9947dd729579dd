/*
 * Turns a reward's type and id into a picture inside a holder object, and gives the popups guarded
 * ways to set a text or run a callback. Draw finds an art descriptor in the catalogue, clears the
 * holder and builds one new picture. A null holder or missing config returns before anything is
 * cleared.
 */
#include "RewardArt.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "meta/popups/TextFormat.h"
#include "meta/progression/UiArt.h"

namespace reward_art {

void PointAt(engine::ui::Text* text, const std::string& key) {
    if (text) SetLocalizedText(*text, key, {});
}

bool Draw(engine::GameObject* holder, ItemType kind, const std::string& id, engine::Vector2 size, float rotation) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!holder || !cfg) return false;
    const FishAssetsConfig& art = cfg->FishAssetsConfig;
    std::string descriptor;
    if (kind == ItemType::Fish) {
        const FishData* f = cfg->FishDataConfig.GetFishShopById(id);
        // A shop row may name a different asset; without a row or an AssetId the reward id itself
        // is looked up.
        const std::string assetId = f && !f->AssetId.empty() ? f->AssetId : id;
        if (const FishAsset* a = art.FindFishAssetById(assetId)) descriptor = a->Body.empty() ? a->Img : a->Body;
    } else if (kind == ItemType::Blade) {
        const BladeData* b = cfg->FishDataConfig.GetBladeShopById(id);
        const std::string assetId = b && !b->AssetId.empty() ? b->AssetId : id;
        // Img is preferred, and Lv1 is used only when Img is empty.
        if (const BladeAsset* a = art.FindBladeAssetById(assetId)) descriptor = a->Img.empty() ? a->Lv1 : a->Img;
    } else if (kind == ItemType::Trail) {
        if (const TrailAsset* a = art.FindTrailAssetById(id)) descriptor = a->Img;
    }
    // The children are gathered first because destroying them at once would change the list being
    // walked.
    std::vector<engine::GameObject*> drawn;
    for (engine::Transform* child : holder->transform().children()) drawn.push_back(child->gameObject());
    for (engine::GameObject* go : drawn) engine::DestroyImmediate(go);
    // The old pictures are already gone here, so a reward without art leaves an empty holder, not
    // the previous reward's picture.
    if (descriptor.empty()) {
        engine::log::Error("No art for reward '{}'", id);
        return false;
    }
    ui_art::Make(&holder->transform(), "Picture", descriptor, {0, 0}, size);
    holder->transform().SetLocalRotation(rotation);
    return true;
}

void RunSafely(const std::function<void()>& f, const char* what) {
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        engine::log::Error("{}:: {}", what, e.what());
    } catch (...) {
        engine::log::Error("{}:: the action failed", what);
    }
}

}  // namespace reward_art
