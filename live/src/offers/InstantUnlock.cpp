/*
 * Offers a few random locked items, one at a time, for a single fixed store product, and unlocks
 * the item on display once the purchase succeeds. The provider puts the widget under an anchor and
 * calls Init, which collects the eligible configuration entries and draws the offers from them.
 * CurIndex ties everything together: rolling moves it, drawing reads it, and a purchase grants
 * whatever it points at. For that reason rolling is blocked while a purchase is running. After a
 * purchase the bought offer is removed and the list is topped up from the remaining pool.
 */
#include "live/offers/InstantUnlock.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "framework/util/TextCase.h"
#include "game/flow/GameService.h"
#include "meta/home/ChoseFish.h"
#include "meta/home/FishPreview.h"
#include "meta/popups/TextFormat.h"
#include "sdk/grants/IAPManager.h"

namespace {
using user_record::Service;

using fw::SetActive;

using fw::Lower;

// Points into the configuration manager rather than at a copy; null when there is no manager,
// which callers have to handle.
const FishDataConfig* Catalogue() {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    return cfg ? &cfg->FishDataConfig : nullptr;
}

void PlayPress() {
    if (GameService* gs = GameService::TryInstance()) gs->PlayBtnPress();
}

using fw::Gui;
}  // namespace

// Returns null when the template does not load. The references are bound before the widget is
// handed out, but it holds no offers until Init runs.
InstantUnlock* InstantUnlock::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::ui::TemplateLoader::Load(kTemplate, parent);
    if (!go) return nullptr;
    auto* w = go->AddComponent<InstantUnlock>();
    w->BindRefs();
    return w;
}

void InstantUnlock::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    ItemName = refs.Get<engine::ui::Text>("ItemName");
    ItemDesc = refs.Get<engine::ui::Text>("ItemDesc");
    PriceText = refs.Get<engine::ui::Text>("PriceText");
    engine::GameObject* image = refs.Find("ItemImage");
    DefaultBg = refs.Find("DefaultBg");
    LegendBg = refs.Find("LegendBg");
    LegendTag = refs.Find("LegendTag");
    RareBg = refs.Find("RareBg");
    RareTag = refs.Find("RareTag");
    TooltipGo = refs.Find("TooltipGo");
    auto* roll = refs.Get<engine::ui::Button>("RollGo");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* tip = refs.Get<engine::ui::Button>("TooltipButton");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    RollGo = roll->gameObject();
    TooltipButton = tip->gameObject();
    // The template supplies a plain object for the picture, and the preview component is added
    // here. This has to follow the check, since image is dereferenced.
    ItemImage = image->AddComponent<FishPreview>();
    roll->onClick.Add(ENGINE_DELEGATE(void(), this, OnRollClicked));
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnBuyClicked));
    tip->onClick.Add(ENGINE_DELEGATE(void(), this, OnShowToolipClicked));
    LocalizedText::BindAll(*gameObject());
}

// A configuration set on the widget wins over the remote one, and the built-in defaults come last.
// The defaults are static because a reference is returned and must stay valid after the call.
const InstantUnlockConfig& InstantUnlock::Config() const {
    static const InstantUnlockConfig kDefaults;
    if (config) return *config;
    const GameService* gs = GameService::TryInstance();
    const FirebaseConfig* remote = gs ? gs->FirebaseRemoteConfig.get() : nullptr;
    return remote ? remote->InstantUnlockConfig : kDefaults;
}

// Without a player record the answer is no. Without a remote configuration the default level
// applies, and reaching exactly that level is enough. The widget's own config is not consulted, as
// this is asked before any widget exists.
bool InstantUnlock::ShownAtLadderPosition() {
    UserDataService* d = Service();
    const UserData* u = d ? d->UserData() : nullptr;
    const GameService* gs = GameService::TryInstance();
    const FirebaseConfig* remote = gs ? gs->FirebaseRemoteConfig.get() : nullptr;
    const int level = remote ? remote->InstantUnlockConfig.LevelShow : InstantUnlockConfig{}.LevelShow;
    return u && u->CurrentIndexProgression >= level;
}

// An entry qualifies when it is found in the catalogue with shop data and is not yet unlocked.
// Items of the progression kind must also have been passed by the player: a progression fish not
// yet reached is refused, while a fish of another unlock kind skips that test. Unknown types are
// refused.
bool InstantUnlock::Eligible(const InstantUnlockData& e) const {
    UserDataService* d = Service();
    const FishDataConfig* cat = Catalogue();
    if (!d || !cat) return false;
    if (e.Type == "fish") {
        const FishData* f = cat->GetFishShopById(e.Id);
        if (!f || !f->ShopData) return false;
        if (f->ShopData->UnlockType == FishUnlockType::Progression && !d->IsFishPassProgresison(e.Id)) return false;
        return !d->IsFishUnlocked(e.Id);
    }
    if (e.Type == "blade") {
        const BladeData* b = cat->GetBladeShopById(e.Id);
        if (!b || !b->ShopData) return false;
        if (b->ShopData->UnlockType == BladeUnlockType::Progression && !d->IsBladePassProgression(e.Id)) return false;
        return !d->IsBladeUnlocked(e.Id);
    }
    if (e.Type == "trail") {
        const TrailData* t = cat->GetTrailShopById(e.Id);
        if (!t || !t->ShopData) return false;
        if (t->ShopData->UnlockType == TrailUnlockType::Progression && !d->IsTrailPassProgression(e.Id)) return false;
        return !d->IsTrailUnlocked(e.Id);
    }
    return false;
}

// Draws without replacement until NumberRoll offers are held or the pool is empty. With NumberRoll
// 3 and 5 eligible entries, the first call takes 3 and leaves 2; after one purchase the next call
// takes 1 more. The pool stores positions in the configured list, so that list must not change
// between Init and a later draw.
void InstantUnlock::Draw() {
    const InstantUnlockConfig& cfg = Config();
    engine::Random& rng = engine::Random::Global();
    while (static_cast<int>(InstantUnlockList.size()) < cfg.NumberRoll && !listIndexAvalible.empty()) {
        // The pool size is the exclusive upper bound, so pos is a valid position for both the
        // lookup and the erase.
        const int pos = rng.Range(0, static_cast<int>(listIndexAvalible.size()));
        const InstantUnlockData& e = cfg.InstantUnlockDatas[static_cast<size_t>(listIndexAvalible[static_cast<size_t>(pos)])];
        InstantUnlockList.push_back(InstantUnlockData{e.Id, e.Type});
        listIndexAvalible.erase(listIndexAvalible.begin() + pos);
    }
}

// Starts the widget afresh and may be called repeatedly; offers from an earlier call are dropped
// and drawn anew.
void InstantUnlock::Init() {
    InstantUnlockList.clear();
    listIndexAvalible.clear();
    const InstantUnlockConfig& cfg = Config();
    for (size_t i = 0; i < cfg.InstantUnlockDatas.size(); ++i) {
        const InstantUnlockData& e = cfg.InstantUnlockDatas[i];
        if (e.Type.empty()) continue;
        if (Eligible(e)) listIndexAvalible.push_back(static_cast<int>(i));
    }
    Draw();
    rollList.clear();
    isBuying = false;
    rollCount = 0;
    SetActive(RollGo, true);
    SetActive(TooltipGo, false);
    // With nothing left to offer the widget hides itself, and the return below keeps the code from
    // reading the first element of an empty list.
    gameObject()->SetActive(!InstantUnlockList.empty());
    if (InstantUnlockList.empty()) return;
    CurIndex = 0;
    CurItemId = InstantUnlockList[0].Id;
    DrawItem();
}

// Redraws everything for the offer at CurIndex. If the catalogue or the item's shop data is not
// available, the rate stays Normal and the default background is used.
void InstantUnlock::DrawItem() {
    if (InstantUnlockList.empty()) return;
    const InstantUnlockData& e = InstantUnlockList[static_cast<size_t>(CurIndex)];
    const FishDataConfig* cat = Catalogue();
    ItemRate rate = ItemRate::Normal;
    FishPreview* picture = ItemImage.Get();
    // The text keys use the id in lower case, so a fish with the id Gold is looked up as
    // ID_FISH_NAME_gold. The catalogue and the preview still get the id as configured.
    const std::string id = Lower(e.Id);
    if (e.Type == "fish") {
        const FishData* f = cat ? cat->GetFishShopById(e.Id) : nullptr;
        if (f && f->ShopData) rate = f->ShopData->Rate;
        if (picture) picture->ShowItem(FishPreview::Item::Fish, e.Id);
        if (auto* t = ItemName.Get()) SetLocalizedText(*t, "ID_FISH_NAME_" + id, {});
        if (auto* t = ItemDesc.Get()) SetLocalizedText(*t, "ID_FISH_DESC_" + id, {});
    } else if (e.Type == "blade") {
        const BladeData* b = cat ? cat->GetBladeShopById(e.Id) : nullptr;
        if (b && b->ShopData) rate = b->ShopData->Rate;
        // A blade is previewed together with the last selected fish, unlike fish and trails, which
        // are shown by their own id alone.
        if (picture) picture->Init(ChoseFish::LastSelectFishAssetID(), e.Id);
        if (auto* t = ItemName.Get()) SetLocalizedText(*t, "ID_BLADE_NAME_" + id, {});
    } else if (e.Type == "trail") {
        const TrailData* tr = cat ? cat->GetTrailShopById(e.Id) : nullptr;
        if (tr && tr->ShopData) rate = tr->ShopData->Rate;
        if (picture) picture->ShowItem(FishPreview::Item::Trail, e.Id);
        if (auto* t = ItemName.Get()) SetLocalizedText(*t, "ID_TRAIL_NAME_" + id, {});
    }
    if (const IAPManager* iap = IAPManager::TryInstance()) {
        const std::string price = iap->GetProductPrice(kProductId);
        // An empty price leaves the label with the text it already had.
        if (!price.empty())
            if (auto* t = PriceText.Get()) t->SetText(price);
    }
    // Only fish have a description set above, so the tooltip is offered for them alone. An open
    // tooltip is closed because it belongs to the previous item.
    SetActive(TooltipButton, e.Type == "fish");
    SetActive(TooltipGo, false);
    SetActive(DefaultBg, rate == ItemRate::Normal);
    SetActive(RareBg, rate == ItemRate::Rare);
    SetActive(RareTag, rate == ItemRate::Rare);
    SetActive(LegendBg, rate == ItemRate::Legend);
    SetActive(LegendTag, rate == ItemRate::Legend);
    // rollList records each offer once, however often the player cycles past it. The type is part
    // of the key so that a fish and a blade with the same id count as two.
    const std::string key = e.Type + "_" + e.Id;
    if (std::find(rollList.begin(), rollList.end(), key) == rollList.end()) rollList.push_back(key);
}

void InstantUnlock::OnRollClicked() {
    // Moving CurIndex during a purchase would change which item is granted, since OnPurchased
    // reads it when the store answers.
    if (InstantUnlockList.empty() || isBuying) return;
    PlayPress();
    // Wraps round at the end: with 3 offers, index 2 is followed by 0. A single offer simply
    // redraws itself.
    CurIndex = (CurIndex + 1) % static_cast<int>(InstantUnlockList.size());
    CurItemId = InstantUnlockList[static_cast<size_t>(CurIndex)].Id;
    DrawItem();
}

void InstantUnlock::OnShowToolipClicked() {
    if (InstantUnlockList.empty() || isBuying) return;
    if (InstantUnlockList[static_cast<size_t>(CurIndex)].Type != "fish") return;
    SetActive(TooltipGo, true);
}

void InstantUnlock::OnBuyClicked() {
    PlayPress();
    if (InstantUnlockList.empty() || isBuying) return;
    IAPManager* iap = IAPManager::TryInstance();
    if (!iap) {
        engine::log::Error("InstantUnlock::OnBuyClicked:: no store");
        return;
    }
    // Raised before the store is called, so a second press or a roll is already refused if the
    // result comes back late, and a result that comes at once can lower it again.
    isBuying = true;
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    // The store may answer after the widget is gone. The callbacks therefore hold a Ref and do
    // nothing when it no longer resolves.
    engine::Ref<InstantUnlock> self = this;
    iap->BuyProduct(
        kProductId,
        [self](const std::string& id) {
            if (InstantUnlock* w = self.Get()) w->OnPurchased(id);
        },
        [self](const std::string& id, const std::string&) {
            if (InstantUnlock* w = self.Get()) w->OnPurchaseFailed(id);
        });
}

void InstantUnlock::OnPurchased(const std::string& productId) {
    if (productId != kProductId || InstantUnlockList.empty()) return;
    UserDataService* d = Service();
    UserData* u = d ? d->UserData() : nullptr;
    // Taken as a copy because the entry is erased from the list further down.
    const InstantUnlockData item = InstantUnlockList[static_cast<size_t>(CurIndex)];
    if (d && u) {
        if (item.Type == "fish") {
            // The bought item also becomes the current selection, both in the player record and in
            // the last choice kept by ChoseFish.
            ChoseFish::lastSelectFishId = item.Id;
            u->FishIdSelected = item.Id;
            d->UnlockFish(item.Id, true, false);
        } else if (item.Type == "blade") {
            ChoseFish::lastSelectBladeId = item.Id;
            u->BladeIdSelected = item.Id;
            d->UnlockBlade(item.Id, true, false);
        } else if (item.Type == "trail") {
            ChoseFish::lastSelectTrailId = item.Id;
            u->TrailIdSelected = item.Id;
            d->UnlockTrail(item.Id, true);
        }
        d->Save(false);
    }
    // The bought entry left the pool when it was drawn, so the refill cannot pick that position
    // again. New offers go to the end and CurIndex stays put: buying B from A, B, C and drawing D
    // gives A, C, D with C on display.
    InstantUnlockList.erase(InstantUnlockList.begin() + CurIndex);
    if (static_cast<int>(InstantUnlockList.size()) < Config().NumberRoll) Draw();
    if (InstantUnlockList.empty()) {
        gameObject()->SetActive(false);
    } else {
        // Needed when the last offer was bought and nothing replaced it: index 2 in a list now 2
        // long goes back to 0.
        if (CurIndex >= static_cast<int>(InstantUnlockList.size())) CurIndex = 0;
        CurItemId = InstantUnlockList[static_cast<size_t>(CurIndex)].Id;
        DrawItem();
    }
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    isBuying = false;
}

// The offers and CurIndex are left alone, so the player can try again for the same item.
void InstantUnlock::OnPurchaseFailed(const std::string& productId) {
    if (productId != kProductId) return;
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    isBuying = false;
}

// With always set, the level test is skipped. Otherwise a player below the required level gets a
// hidden anchor and no widget is created.
void InstantUnlockProvider::ShowInstantUnlock(engine::GameObject* anchor, bool always) {
    if (!anchor) return;
    if (!always && !InstantUnlock::ShownAtLadderPosition()) {
        anchor->SetActive(false);
        return;
    }
    anchor->SetActive(true);
    InstantUnlock* w = nullptr;
    // A widget from an earlier call is reused, so repeated calls do not stack copies under the
    // anchor. Only direct children are searched.
    for (engine::Transform* c : anchor->transform().children())
        if ((w = c->gameObject()->GetComponent<InstantUnlock>())) break;
    if (!w) w = InstantUnlock::Create(&anchor->transform());
    if (!w) {
        engine::log::Error("InstantUnlock:: template {} did not load", InstantUnlock::kTemplate);
        anchor->SetActive(false);
        return;
    }
    w->Init();
}
