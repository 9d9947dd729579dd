/*
 * Rebuilds a fish from its art as a new object instead of cloning the one on screen: body first,
 * then the blade with its heads, then the crown of the shown rank. The renderer supplies what is
 * currently shown, while asset ids and blade level come from the caller. A missing body or missing
 * fish art ends the build with null; a missing blade or crown just leaves that part out. The copy
 * comes back inactive with its colliders off.
 */
#include "arena/visuals/FishDeathCopy.h"

#include "arena/visuals/Blade.h"
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishCrown.h"
#include "arena/visuals/FishRenderer.h"
#include "data/config/GameConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"

using engine::GameObject;

namespace {
// Parts are built as pool templates (inactive); in the copy they show.
void PlaceUnder(GameObject* go, engine::Transform* parent) {
    go->SetActive(true);
    go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalRotation(0);
    go->transform().SetLocalScale({1, 1, 1});
}

// The rank whose look the crown shows (1 = first), 0 when it shows none.
int ShownRank(const FishCrown& crown) {
    // Reads the rank back from the look that SetCrown left active: an active entry at index 2
    // means rank 3.
    for (size_t i = 0; i < crown.crownList.size(); ++i)
        if (GameObject* look = crown.crownList[i].Get(); look && look->activeSelf()) return static_cast<int>(i) + 1;
    return 0;
}
}  // namespace

GameObject* FishDeathCopy::Build(const FishRenderer& renderer, const std::string& fishAssetId,
                                 const std::string& bladeAssetId, int bladeLevel, const std::string& name,
                                 engine::Transform* parent) {
    const FishBody* shown = renderer.fishBody.Get();
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!shown || !cfg) return nullptr;
    const FishAssetsConfig& art = cfg->FishAssetsConfig;
    const FishAsset* fa = renderer.isBoss ? art.FindBossAssetById(fishAssetId) : art.FindFishAssetById(fishAssetId);
    if (!fa) {
        engine::log::Error("FishDeathCopy: no art for fish \"{}\"", fishAssetId);
        return nullptr;
    }
    GameObject* copy = FishArt::BuildPart(renderer.isBoss ? "BossBody" : "Body", name, fa->Body, 0);
    if (!copy) return nullptr;
    // Stays inactive to the end of the build, so the caller decides when the copy appears.
    copy->SetActive(false);
    copy->transform().SetParent(parent, false);
    auto* body = copy->GetComponent<FishBody>();

    // The blade at its level, with the heads it carried.
    const Blade* shownBlade = renderer.blade.Get();
    const BladeAsset* ba = art.FindBladeAssetById(bladeAssetId);
    const std::string* bladeArt = ba ? ba->GetSpriteByLevel(bladeLevel) : nullptr;
    // No blade is made unless the source fish has one and the given level has art.
    if (body && shownBlade && bladeArt && !bladeArt->empty()) {
        if (GameObject* bladeGo = FishArt::BuildBlade(name + "_blade", *bladeArt, bladeLevel)) {
            PlaceUnder(bladeGo, body->GetBladeParent());
            if (auto* b = bladeGo->GetComponent<Blade>()) {
                b->Init(bladeLevel);
                b->isClone = true;
                for (const std::string& headId : shownBlade->GetListHead()) {
                    // Heads can come from either list, fish first; an id found in neither is
                    // skipped and the rest still go on.
                    const FishAsset* head = art.FindFishAssetById(headId);
                    if (!head) head = art.FindBossAssetById(headId);
                    if (!head) continue;
                    b->AddHead(FishArt::BuildHead(name + "_head", head->Head), headId);
                }
            }
        }
    }
    // The crown of its rank.
    if (const FishCrown* shownCrown = renderer.crown.Get(); body && shownCrown && shownCrown->gameObject()->activeSelf())
        if (int rank = ShownRank(*shownCrown); rank > 0)
            if (GameObject* crownGo = FishArt::BuildCrown(name + "_crown")) {
                PlaceUnder(crownGo, body->GetCrownParent());
                if (auto* c = crownGo->GetComponent<FishCrown>()) c->SetCrown(rank);
            }
    // Runs last so that the colliders of the blade and crown are covered too, inactive ones
    // included.
    for (auto* collider : copy->GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    return copy;
}

// Looks among inactive children as well, so it also works before the copy is activated.
void FishDeathCopy::HideCrown(GameObject* copy) {
    if (!copy) return;
    if (auto* crown = copy->GetComponentInChildren<FishCrown>(true)) crown->gameObject()->SetActive(false);
}
