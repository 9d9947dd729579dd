/*
 * Helpers for offers whose pack is earned by watching videos: they read the pack's catalogue entry
 * and the player's count for it, turn the two into a progress text, draw the pack's items into a
 * panel and pass a video request to the shop manager. They keep no state of their own, so a caller
 * has to ask again after a count has changed.
 */
#include "live/offers/PackOffer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "live/offers/StoreOffer.h"
#include "meta/home/FishPreview.h"
#include "meta/shop/PriceTag.h"
#include "meta/shop/ShopManager.h"

namespace pack_offer {
namespace {
const PackageIAP* Pack(const std::string& packId) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    return cfg ? cfg->GameShopConfig.GetPackageIAP(packId) : nullptr;
}
}  // namespace

// A pack with no entry yet and a missing player record both read as 0.
int Watched(const std::string& packId) {
    UserData* u = store_offer::Record();
    if (!u) return 0;
    for (const auto& [key, count] : u->UserShopAdDic())
        if (key == packId) return count;
    return 0;
}

// The -1 keeps a pack that is not in the catalogue apart from one whose AdCount is 0; a caller
// that prints the number has to clamp it, as CountText does.
int Needed(const std::string& packId) {
    const PackageIAP* pack = Pack(packId);
    if (!pack) {
        engine::log::Error("PackOffer: pack {} is not in the catalogue", packId);
        return -1;
    }
    return pack->AdCount;
}

std::string CountText(const std::string& packId) {
    // With 2 videos watched of 5 the text is "2/5"; a pack that is not in the catalogue gets 0 as
    // its second number.
    const int needed = Needed(packId);
    return std::to_string(Watched(packId)) + "/" + std::to_string(needed < 0 ? 0 : needed);
}

void FillArt(engine::GameObject* holder, const std::string& packId) {
    if (!holder) return;
    std::vector<engine::GameObject*> old;
    // The children are collected first because destroying one at once changes the list being
    // walked.
    for (engine::Transform* c : holder->transform().children()) old.push_back(c->gameObject());
    for (engine::GameObject* g : old) engine::DestroyImmediate(g);
    // The lookup comes after the clearing, so an unknown pack leaves an empty panel, not the
    // previous pack's art.
    const PackageIAP* pack = Pack(packId);
    if (!pack) return;
    // Each item as the shop's cards draw it.
    std::vector<std::pair<FishPreview::Item, std::string>> items;
    for (const std::string& id : pack->ListFishIDItem) items.emplace_back(FishPreview::Item::Fish, id);
    for (const std::string& id : pack->ListBladeIDItem) items.emplace_back(FishPreview::Item::Blade, id);
    for (const std::string& id : pack->ListTrailIDItem) items.emplace_back(FishPreview::Item::Trail, id);
    auto* rt = engine::ui::RectTransform::Of(holder);
    if (!rt) return;
    const engine::Rect area = rt->rect();
    // What the pack is worth at the store, along the panel's foot; the items stand above it.
    float top = area.height / 2, bottom = -area.height / 2;
    // Coordinates run from the panel's centre. A height of 300 gives a 46 tag, as 66 is over the
    // cap, and a height of 100 gives 22.
    const float tagHeight = std::min(46.0f, area.height * 0.22f);
    // The foot is raised only when a tag was made: at height 300 it moves from -150 to -92, and
    // without a tag the items get the full height.
    if (price_tag::Make(&holder->transform(), packId, {0, bottom + 8 + tagHeight / 2},
                        {std::min(area.width * 0.5f, 320.0f), tagHeight}))
        bottom += tagHeight + 12;
    if (items.empty()) return;
    const float cell = area.width / static_cast<float>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Centre of cell i: three items in a width of 300 stand at -100, 0 and 100.
        const float x = -area.width / 2 + cell * (static_cast<float>(i) + 0.5f);
        FishPreview* preview = FishPreview::Create(&holder->transform(), "Item" + std::to_string(i),
                                                   {x, (top + bottom) / 2}, {cell * 0.92f, (top - bottom) * 0.9f});
        preview->ShowItem(items[i].first, items[i].second);
    }
}

void ClearShowPopup() {
    // PopupManager::ShowFirstRarePopup tests this flag and sets it, so clearing it lets that popup
    // come up again.
    if (UserData* u = store_offer::Record()) u->IsShowPopup = false;
}

bool RequestPackVideo(const std::string& packId, std::function<void()> refresh,
                      std::function<void(const std::string&)> success,
                      std::function<void(const std::string&, const std::string&)> fail) {
    ShopManager* shop = ShopManager::Instance();
    // On false no request was made, so none of the callbacks will run; the loading cover is taken
    // down here for that reason.
    if (!shop) {
        engine::log::Error("PackOffer: no shop manager; {} cannot be earned", packId);
        store_offer::HideLoadingAds();
        return false;
    }
    shop->ShowPopupRewardAd(packId, std::move(refresh), std::move(success), std::move(fail));
    return true;
}

}  // namespace pack_offer
