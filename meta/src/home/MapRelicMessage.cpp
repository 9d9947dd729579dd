/*
 * Drives a popup from which the player enters the "relic" map with a Legend-rate blade that is
 * owned, lent for a few matches after a rewarded video, or bought by watching a pack's videos. The
 * popup sorts the legend blades into owned and not owned, builds its rows once, and on each
 * showing lets the rows pick their blades again after a short wait. Rows share the popup's list of
 * blades already given out, so they must run in index order and the list must be emptied before
 * each round. Trial progress lives in the user record, so changing it through the pointer from
 * Relic() changes the record itself. Button handlers update that record first or last relative to
 * CheckChoosed on purpose, because that call reads the trial blade to decide which buttons other
 * rows get back.
 */
#include "meta/home/MapRelicMessage.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "game/flow/GameService.h"
#include "meta/popups/TextFormat.h"
#include "meta/progression/UiArt.h"
#include "meta/shop/ItemNames.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"

namespace {
// Each rewarded trial video sets TryMatchCount to this value instead of adding to it, so a player
// with 2 matches left ends up with 3, not 5.
constexpr int kTrialMatches = 3;
// Five rows go on board and five on boardNext. CheckBlade treats index 9, the last of the ten, as
// a special row, so the two numbers must change together.
constexpr size_t kRows = 10;
constexpr const char* kVideo = "shop_mfzs";

using user_record::Service;
using user_record::User;
using fw::Gui;
// Null when there is no user record, so callers test it before touching any trial field.
MapRelicData* Relic() {
    UserData* u = User();
    return u ? &u->Relic : nullptr;
}

using fw::SetActive;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!Contains(list, id)) list.push_back(id);
}

// A pack without an entry counts as zero videos; the entry is created by OnPackVideoWatched on the
// first one.
int AdsWatched(const std::string& pack) {
    UserData* u = User();
    if (!u) return 0;
    for (const auto& [key, n] : u->UserShopAdDic())
        if (key == pack) return n;
    return 0;
}

// A result of -1 means the shop has no such pack, which SetPrice and OnclickBuy treat as not for
// sale. Zero is different: the pack is on sale and callers raise the count to one video.
int AdsNeeded(const std::string& pack) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return 0;
    const auto& dic = cfg->ShopConfigDic();
    auto it = dic.find(pack);
    return it == dic.end() ? -1 : it->second.AdCount;
}
}  // namespace

// ---- ItemBladeRelic ----

std::string ItemBladeRelic::ProductKeyOf(const std::string& bladeId) {
    // The shop keys follow no single pattern, so they can't be derived from the blade id: "riven"
    // gives "rivenblademinigame" while "enginesword" stays as it is. A blade missing here yields
    // an empty key, which ends as a "-" price and a refused purchase.
    static const std::map<std::string, std::string> kPacks = {
        {"frostbite", "frostbiteblade"},      {"enginesword", "enginesword"}, {"riven", "rivenblademinigame"},
        {"plasma", "plasmablademinigame"},    {"dragonblade", "dragonbladediscount"},
        {"enchanted", "enchantedblade"},      {"cinder", "cinderblade"},   {"demon", "demonblademinigame"},
        {"mjolnir", "mjolnirblademinigame"},  {"moonsickle", "moonsickleblade"},
    };
    auto it = kPacks.find(bladeId);
    return it == kPacks.end() ? std::string() : it->second;
}

void ItemBladeRelic::BindRefs(const std::vector<std::string>& legendBlades) {
    engine::ui::TemplateRefs refs(gameObject());
    priceText = refs.Get<engine::ui::Text>("priceText");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* tryB = refs.Get<engine::ui::Button>("btnTry");
    auto* use = refs.Get<engine::ui::Button>("btnUse");
    engine::GameObject* chosen = refs.Find("btnChoosed");
    engine::GameObject* pictures = refs.Find("Pictures");
    // The lookups above may have failed, so the pointers must not be dereferenced before this
    // check. Throwing here also means no button has been wired yet.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnBuy = buy->gameObject();
    btnTry = tryB->gameObject();
    btnUse = use->gameObject();
    btnChoosed = chosen;
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickBuy));
    tryB->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickTry));
    use->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickUse));
    // One picture per legend blade, each marked with its blade.
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    // Pictures are added in the order of legendBlades, so position i in bladeRenderList matches
    // position i in the popup's legend list. Default() depends on that.
    for (const std::string& blade : legendBlades) {
        engine::GameObject* go = engine::ui::TemplateLoader::Load("ItemBladeRelicPicture", &pictures->transform());
        if (!go) throw std::runtime_error("ItemBladeRelic: template ItemBladeRelicPicture did not load");
        go->SetName(blade);
        // The blade's own drawing, slanted across the shine, in place of the plain template sword.
        if (const BladeAsset* art = cfg ? cfg->FishAssetsConfig.FindBladeAssetById(blade) : nullptr; art && !art->Lv1.empty()) {
            // The template's own sword parts are hidden only when the blade has art; otherwise
            // they stay as the picture.
            for (const char* plain : {"Blade", "Hilt"})
                if (engine::GameObject* g = engine::ui::TemplateRefs::FindByName(go, plain)) g->SetActive(false);
            engine::GameObject* drawn = ui_art::Make(&go->transform(), "BladeArt", art->Lv1, {0, 20}, {230, 70});
            drawn->transform().SetLocalRotation(50);
        }
        if (engine::GameObject* nameGo = engine::ui::TemplateRefs::FindByName(go, "BladeName"))
            if (auto* t = nameGo->GetComponent<engine::ui::Text>()) {
                // The label uses the shop name and falls back to the blade id when there is no
                // shop data or its name is empty.
                const BladeData* b = cfg ? cfg->FishDataConfig.GetBladeShopById(blade) : nullptr;
                ShowItemName(t, ItemNameKind::Blade, blade,
                             b && b->ShopData && !b->ShopData->Name.empty() ? b->ShopData->Name : blade);
            }
        auto* mark = go->AddComponent<BladeRelicID>();
        mark->id = blade;
        bladeRenderList.push_back(mark);
    }
    LocalizedText::BindAll(*gameObject());
}

void ItemBladeRelic::Init(int rowIndex) { index = rowIndex; }

// Compares addresses, not values, so the argument must be one of this row's four button members.
// Passing a copy of one would hide all four.
void ItemBladeRelic::ShowOnly(const engine::Ref<engine::GameObject>& button) {
    for (const auto* b : {&btnBuy, &btnTry, &btnUse, &btnChoosed}) SetActive(*b, b == &button);
}

// An id that matches no picture hides them all.
void ItemBladeRelic::ShowPicture(const std::string& bladeId) {
    for (const auto& r : bladeRenderList)
        if (BladeRelicID* m = r.Get()) m->gameObject()->SetActive(m->id == bladeId);
}

// Used when the player has neither an owned legend blade nor trial matches: row i simply shows
// legend blade i for sale. It leaves id alone; SetProductId then reads it from the picture made
// active here.
void ItemBladeRelic::Default() {
    for (size_t i = 0; i < bladeRenderList.size(); ++i)
        if (BladeRelicID* m = bladeRenderList[i].Get()) m->gameObject()->SetActive(static_cast<int>(i) == index);
    ShowOnly(btnBuy);
}

// Adding the blade to the popup's list is what makes Given() true for it, so later rows pass over
// it and no blade appears twice.
void ItemBladeRelic::Give(const std::string& bladeId, bool owned) {
    id = bladeId;
    isOwned = owned;
    if (MapRelicMessage* p = popup.Get()) p->listBladeArray.push_back(bladeId);
}

// Picks this row's blade by priority: the special cases for rows 9 and 0, then owned blades, the
// blade on trial, one untried blade, and finally any unowned blade left. Example: with legends A,
// B, C, D, only C owned and selected, and nothing tried, row 0 takes C, row 1 takes A as the
// untried offer, row 2 takes B and row 3 takes D.
void ItemBladeRelic::CheckBlade() {
    MapRelicMessage* p = popup.Get();
    MapRelicData* r = Relic();
    UserData* u = User();
    if (!p || !r || !u) return;
    // The last row is kept for the blade tried before the current one. If an earlier row already
    // took it, this row falls through to the general rules.
    if (index == 9 && r->isHasTriedLegendWeapon && !p->Given(r->bladeTriedId) && !r->bladeTriedId.empty()) {
        engine::log::Info("id index 9 {}", id);
        engine::log::Info("bladeTriedIdRelic {}", r->bladeTriedId);
        Give(r->bladeTriedId, false);
        return;
    }
    // Row 0 is the one shown as chosen, so it looks for the blade in use: the selected blade if it
    // is an owned legend, then the trial blade if it was the last one played and has matches left,
    // then the last played blade if owned. If none fits, the general rules apply.
    if (index == 0) {
        if (p->Owns(u->BladeIdSelected)) {
            Give(u->BladeIdSelected, true);
            return;
        }
        if (!r->bladeTryId.empty() && r->bladeIdPlayInGame == r->bladeTryId && r->TryMatchCount > 0) {
            engine::log::Info("id index 0 {}", id);
            engine::log::Info("bladeTryIdRelic {}", r->bladeTryId);
            Give(r->bladeTryId, false);
            return;
        }
        if (p->Owns(r->bladeIdPlayInGame)) {
            Give(r->bladeIdPlayInGame, true);
            return;
        }
    }
    for (const std::string& b : p->listBladeLegendOwned)
        if (!p->Given(b)) {
            Give(b, true);
            return;
        }
    if (p->listBladeLegendNotOwned.empty()) return;
    // Remembering the blade in IDTryingItem lets SetState offer a use button on this row, since
    // its trial is already paid for.
    if (!r->bladeTryId.empty() && r->TryMatchCount > 0 && !p->Given(r->bladeTryId)) {
        p->IDTryingItem = r->bladeTryId;
        Give(r->bladeTryId, false);
        return;
    }
    // IDTryItem is empty until the first row gets here, so a single row per showing is given an
    // untried blade by this rule. Later rows take whatever unowned blade comes next, tried or not.
    if (p->IDTryItem.empty())
        for (const std::string& b : p->listBladeLegendNotOwned)
            if (!p->Given(b) && !Contains(r->listBladeTried, b)) {
                p->IDTryItem = b;
                Give(b, false);
                return;
            }
    for (const std::string& b : p->listBladeLegendNotOwned)
        if (!p->Given(b)) {
            Give(b, false);
            return;
        }
}

void ItemBladeRelic::SetState() {
    MapRelicMessage* p = popup.Get();
    MapRelicData* r = Relic();
    if (!p || !r) return;
    // With no owned legend and no matches left there is nothing to choose from, so the rows skip
    // the dealing and all go up for sale.
    if (!p->isOwnedLegendWeapon && r->TryMatchCount == 0) {
        Default();
    } else if (p->isOwnedLegendWeapon || r->isTryLegendWeapon) {
        CheckBlade();
        ShowPicture(id);
        // Runs after CheckBlade because it needs the blade just dealt: an owned one selects look
        // 2, a trial one look 1.
        if (index == 0) {
            ShowOnly(btnChoosed);
            isChoosed = true;
            p->SetLook(p->Owns(id) ? 2 : 1);
            p->RefreshCountText();
        } else if (isOwned) {
            ShowOnly(btnUse);
        } else if (!p->IDTryingItem.empty() && id == p->IDTryingItem && id != r->bladeTriedId) {
            // A running trial can be resumed without another video, unless this blade is also
            // recorded as the previously tried one.
            ShowOnly(btnUse);
        } else if (p->isTryItem) {
            // The popup's flag means the single try offer is already used up, so the remaining
            // unowned rows can only be bought.
            ShowOnly(btnBuy);
        } else {
            engine::log::Info("co item try {}", id);
            ShowOnly(btnTry);
            p->isTryItem = true;
            // CheckChoosed reads this flag to bring the try button back when another row becomes
            // the chosen one.
            isBladeUseTotry = true;
        }
    }
    // These two come last and in this order: the product depends on the visible picture, and the
    // price depends on the product.
    SetProductId();
    SetPrice();
}

// Takes the id from the active picture because Default() sets only the picture. For a dealt row
// the picture and the id already agree.
void ItemBladeRelic::SetProductId() {
    for (const auto& r : bladeRenderList)
        if (BladeRelicID* m = r.Get(); m && m->gameObject()->activeSelf()) {
            id = m->id;
            break;
        }
    const std::string key = ProductKeyOf(id);
    productId = key.empty() ? std::string() : std::string(IAPManager::kPrefix) + key;
}

void ItemBladeRelic::SetPrice() {
    engine::ui::Text* t = priceText.Get();
    if (!t) return;
    const int needed = productId.empty() ? -1 : AdsNeeded(productId);
    // A blade without a pack in the shop is not for sale here.
    if (needed < 0) {
        t->SetText("-");
        return;
    }
    // The price is progress in videos: a pack needing 5 with 2 watched reads "2/5", and one with a
    // count of 0 reads "0/1", matching the minimum in OnPackVideoWatched.
    t->SetText(FormatText("{0}/{1}", {std::to_string(AdsWatched(productId)), std::to_string(std::max(needed, 1))}));
}

// Takes the chosen mark away from the other rows and gives them back a suitable button. Callers
// set their own row's buttons themselves, as this row is skipped.
void ItemBladeRelic::CheckChoosed() {
    MapRelicMessage* p = popup.Get();
    MapRelicData* r = Relic();
    if (!p || !r) return;
    for (const auto& ref : p->rows) {
        ItemBladeRelic* row = ref.Get();
        if (!row || row == this || row->id == id || !row->isChoosed) continue;
        row->isChoosed = false;
        // The answer depends on when the caller changes bladeTryId. After a new trial video it
        // already names the new blade, so the old trial row returns to buy; in OnClickUse it still
        // names the old one, so that row keeps its use button.
        const bool use = p->Owns(row->id) || row->id == r->bladeTryId;
        SetActive(row->btnUse, use);
        SetActive(row->btnBuy, !use);
        SetActive(row->btnTry, row->isBladeUseTotry);
        SetActive(row->btnChoosed, false);
    }
}

void ItemBladeRelic::OnClickTry() {
    // The video ends later, when this row may be gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<ItemBladeRelic> self = this;
    if (QmAdsManager* ads = QmAdsManager::TryInstance())
        ads->ShowRewardedVideoAd(kVideo, [self] {
            if (ItemBladeRelic* row = self.Get()) row->OnFinishWatchedVideo(true, std::string());
        });
}

// Starts a trial of this row's blade. If another trial still has matches, its blade moves to
// bladeTriedId: with A on trial and 2 matches left, a video for B records A as tried, B as the
// trial blade, and 3 matches.
void ItemBladeRelic::OnFinishWatchedVideo(bool isSuccess, const std::string&) {
    MapRelicData* r = Relic();
    MapRelicMessage* p = popup.Get();
    if (!isSuccess || !r || !p) return;
    if (!r->isTryLegendWeapon) {
        r->bladeTryId = id;
        r->isTryLegendWeapon = true;
    } else if (r->TryMatchCount > 0) {
        // The old trial blade must be copied before the next line overwrites it.
        r->bladeTriedId = r->bladeTryId;
        r->bladeTryId = id;
        r->isHasTriedLegendWeapon = true;
    }
    r->TryMatchCount = kTrialMatches;
    // Must follow the change of bladeTryId above, or the previous trial row would still be offered
    // for use.
    CheckChoosed();
    ShowOnly(btnChoosed);
    isChoosed = true;
    isBladeUseTotry = false;
    p->SetLook(1);
    p->RefreshCountText();
    if (UserDataService* d = Service()) d->Save(true);
}

// Switches to this row's blade without a video. An unowned blade with matches left becomes the
// trial blade and leaves the normal selection untouched; an owned one becomes the selected blade.
void ItemBladeRelic::OnClickUse() {
    MapRelicData* r = Relic();
    MapRelicMessage* p = popup.Get();
    UserData* u = User();
    if (!r || !p || !u) return;
    // Called before bladeTryId changes, so the row being left still counts as the trial blade and
    // can be switched back to.
    CheckChoosed();
    if (!p->Owns(id) && r->TryMatchCount > 0) {
        r->bladeTryId = id;
        p->SetLook(1);
        p->RefreshCountText();
    } else {
        u->BladeIdSelected = id;
        p->SetLook(2);
    }
    ShowOnly(btnChoosed);
    isChoosed = true;
}

void ItemBladeRelic::OnclickBuy() {
    if (productId.empty() || AdsNeeded(productId) < 0) {
        engine::log::Warn("ItemBladeRelic::OnclickBuy:: no pack for blade {}", id);
        return;
    }
    GUIManagerBase* gui = Gui();
    // The loading screen goes up before the video is requested; the outcome handlers take it down
    // again, so a new exit after this point has to hide it too.
    if (gui) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) {
        // Goes through the failure handler because that also hides the loading screen just shown.
        OnFailPurchase(productId, "no ads");
        return;
    }
    engine::Ref<ItemBladeRelic> self = this;
    // Copied so that the video counts for the pack that was clicked, even if the row has been
    // given another blade by the time it ends.
    const std::string pack = productId;
    // The pack's videos: each one counts; the last one grants the pack.
    ads->ShowRewardedVideoAd(
        kVideo,
        [self, pack] {
            if (ItemBladeRelic* row = self.Get()) row->OnPackVideoWatched(pack);
        },
        [self, pack] {
            if (ItemBladeRelic* row = self.Get()) row->OnFailPurchase(pack, "no video");
        });
}

// Counts one video and grants the pack when the total is reached. With AdCount 3 and 1 already
// watched, this call makes 2 and returns; the next makes 3 and asks IAPManager for the grant.
void ItemBladeRelic::OnPackVideoWatched(const std::string& pack) {
    UserData* u = User();
    UserDataService* d = Service();
    if (!u || !d) return;
    auto& dic = u->UserShopAdDic();
    auto it = std::find_if(dic.begin(), dic.end(), [&](const auto& e) { return e.first == pack; });
    // insert returns the new entry's position, so the increment below works the same for a first
    // video as for later ones.
    if (it == dic.end()) it = dic.insert(dic.end(), {pack, 0});
    const int watched = ++it->second;
    // Saved before the total is checked, so progress is kept when the pack still needs more
    // videos.
    d->SaveUserShopAdData();
    SetPrice();
    // A pack with no video count set still takes one video.
    if (watched < std::max(AdsNeeded(pack), 1)) {
        if (GUIManagerBase* g = Gui()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
        return;
    }
    IAPManager* iap = IAPManager::TryInstance();
    if (iap && iap->ProductPurcharsed(pack)) OnSuccessPurchase(pack);
    else OnFailPurchase(pack, "not granted");
}

void ItemBladeRelic::OnSuccessPurchase(const std::string&) {
    if (data && data->onSuccess) data->onSuccess();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    ShowOnly(btnChoosed);
    // A bought blade is equipped at once, without a press on the use button.
    if (UserData* u = User()) u->BladeIdSelected = id;
    isChoosed = true;
    isOwned = true;
    CheckChoosed();
    if (MapRelicMessage* p = popup.Get()) {
        p->SetLook(2);
        // The popup's lists are otherwise rebuilt only at binding and on showing, so the blade is
        // moved by hand here. That makes Owns() true for it while the popup stays open.
        auto& notOwned = p->listBladeLegendNotOwned;
        notOwned.erase(std::remove(notOwned.begin(), notOwned.end(), id), notOwned.end());
        AddOnce(p->listBladeLegendOwned, id);
        p->isOwnedLegendWeapon = true;
    }
    if (UserDataService* d = Service()) d->Save(true);
}

// Shared end for a missing ads manager, a failed video and a refused grant. It changes no counts,
// so videos already watched remain.
void ItemBladeRelic::OnFailPurchase(const std::string&, const std::string&) {
    if (data && data->OnFail) data->OnFail();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

// ---- MapRelicMessage ----

void MapRelicMessage::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    board = refs.Find("board");
    boardNext = refs.Find("boardNext");
    localizedText = refs.Get<engine::ui::Text>("localizedText");
    // Position in this list is the value SetLook takes, so the order of the names matters.
    for (const char* name : {"look0", "look1", "look2"}) looks.push_back(refs.Find(name));
    const std::pair<const char*, void (MapRelicMessage::*)()> buttons[] = {
        {"btnWatchVideo", &MapRelicMessage::OnClickWatchVideo}, {"btnTry", &MapRelicMessage::OnClickTry},
        {"btnPlay", &MapRelicMessage::OnClickPlay},             {"btnPlayAnotherMap", &MapRelicMessage::OnClickPlayAnotherMap},
        {"btnClose", &MapRelicMessage::OnClickClose},
    };
    std::vector<engine::ui::Button*> found;
    // Filled in the same order as buttons, which lets the loop below pair each button with its
    // handler by index.
    for (const auto& b : buttons) found.push_back(refs.Get<engine::ui::Button>(b.first));
    if (!refs.Check()) throw std::runtime_error(refs.error());
    for (size_t i = 0; i < found.size(); ++i) {
        // Copied into a local so the lambda owns it; the buttons table is gone once this method
        // returns.
        auto method = buttons[i].second;
        found[i]->onClick.Add(engine::Delegate<void()>::Keyed(this, buttons[i].first, [this, method] { (this->*method)(); }));
    }
    LocalizedText::BindAll(*gameObject());
    // The first start: the legend list and the rows, built once.
    listBladeArray.clear();
    isTryItem = false;
    IDTryItem.clear();
    // Must come before the rows are built, since both their number and their pictures come from
    // the legend list.
    CheckOwnedLegendWeapon();
    InstantiateItemBlade();
}

// Builds the legend list from config first, then picks the owned blades out of it, and finally
// takes the rest as not owned. Both config order and unlock order carry over to the rows, which
// take the first blade not yet given.
void MapRelicMessage::CheckOwnedLegendWeapon() {
    // Built afresh each time: a list kept across showings would gain repeated ids.
    listBladeLegend.clear();
    listBladeLegendOwned.clear();
    listBladeLegendNotOwned.clear();
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (cfg)
        for (const BladeData& b : cfg->FishDataConfig.BladeDatas)
            if (b.ShopData && b.ShopData->Rate == ItemRate::Legend && listBladeLegend.size() <= 10)
                AddOnce(listBladeLegend, b.Id);
    UserData* u = User();
    if (u)
        for (const std::string& id : u->listBladeUnlocked)
            if (Contains(listBladeLegend, id)) {
                AddOnce(listBladeLegendOwned, id);
                isOwnedLegendWeapon = true;
            }
    for (const std::string& id : listBladeLegend)
        if (!Contains(listBladeLegendOwned, id)) listBladeLegendNotOwned.push_back(id);
    // Once as many blades have been tried as are still unowned, the history is emptied so that
    // trials can be offered again. For example, 9 unowned and 9 tried clears it.
    if (MapRelicData* r = Relic(); r && r->listBladeTried.size() >= listBladeLegendNotOwned.size()) r->listBladeTried.clear();
    // With nine or more legends owned the try offer counts as used from the start, so SetState
    // shows buy where it would have shown try.
    if (listBladeLegendOwned.size() > 8) isTryItem = true;
}

// Fewer than ten legends give fewer rows. The first five go on board, the others on boardNext.
void MapRelicMessage::InstantiateItemBlade() {
    for (size_t i = 0; i < listBladeLegend.size() && i < kRows; ++i) {
        engine::GameObject* parent = i < 5 ? board.Get() : boardNext.Get();
        if (!parent) continue;
        engine::GameObject* go = engine::ui::TemplateLoader::Load(ItemBladeRelic::kTemplate, &parent->transform());
        if (!go) throw std::runtime_error("MapRelicMessage: template ItemBladeRelic did not load");
        go->SetName("ItemBladeRelic" + std::to_string(i));
        auto* row = go->AddComponent<ItemBladeRelic>();
        row->popup = this;
        // Each row loads a picture for every legend blade, so it can later show whichever one it
        // is dealt without loading templates again.
        row->BindRefs(listBladeLegend);
        row->Init(static_cast<int>(i));
        // Five columns 320 apart, centred on zero: row 0 sits at -640, row 2 at 0, row 4 at 640,
        // and row 7 at 0 on the second board.
        if (auto* rt = engine::ui::RectTransform::Of(go)) rt->SetAnchoredPosition({-640.0f + 320.0f * (i % 5), 0});
        rows.push_back(row);
    }
}

bool MapRelicMessage::Given(const std::string& bladeId) const { return Contains(listBladeArray, bladeId); }
bool MapRelicMessage::Owns(const std::string& bladeId) const { return Contains(listBladeLegendOwned, bladeId); }

void MapRelicMessage::OnBeginShowing() {
    // Blades left over from the last showing would still count as given, and the rows would find
    // nothing to take.
    listBladeArray.clear();
    // Reset before CheckOwnedLegendWeapon, which may set it back to true.
    isTryItem = false;
    IDTryItem.clear();
    IDTryingItem.clear();
    CheckOwnedLegendWeapon();
    // Stops a pending round from an earlier showing; a second run over the same list would find
    // the blades already given out.
    StopCoroutine(stateRoutine_);
    stateRoutine_ = StartCoroutine(SetState());
}

bool MapRelicMessage::Show(const GUIParams& parameters) {
    const bool shown = GUIBase::Show(parameters);
    OnBeginShowing();
    return shown;
}

engine::Routine MapRelicMessage::SetState() {
    auto wait = engine::WaitForSeconds(0.01f);
    co_await wait;
    ApplyState();
}

void MapRelicMessage::ApplyState() {
    MapRelicData* r = Relic();
    if (r && !isOwnedLegendWeapon && r->TryMatchCount == 0) {
        SetLook(0);
        // With no trial left, the last row no longer needs to be held for a previously tried
        // blade.
        r->isHasTriedLegendWeapon = false;
    }
    // Order matters: row 0 gets first choice of the blade in use, and each later row depends on
    // what the earlier ones took.
    for (const auto& ref : rows)
        if (ItemBladeRelic* row = ref.Get()) row->SetState();
}

// Shows one look and hides the others: 0 for no legend blade at hand, 1 for a trial, 2 for an
// owned one.
void MapRelicMessage::SetLook(int value) {
    look = value;
    for (size_t i = 0; i < looks.size(); ++i) SetActive(looks[i], static_cast<int>(i) == value);
}

void MapRelicMessage::RefreshCountText() {
    MapRelicData* r = Relic();
    if (engine::ui::Text* t = localizedText.Get())
        SetLocalizedText(*t, "ID_GUI_RELIC_TRY_LEFT", {std::to_string(r ? r->TryMatchCount : 0)});
}

void MapRelicMessage::Play(const std::string& bladeId, const std::string& mapId) {
    UserData* u = User();
    GameService* gs = GameService::TryInstance();
    if (!u || !gs) {
        engine::log::Error("MapRelicMessage::Play:: no data service or flow service");
        return;
    }
    gs->PlayGame(u->PlayerName, u->FishIdSelected, bladeId, mapId);
}

void MapRelicMessage::OnClickWatchVideo() {
    engine::Ref<MapRelicMessage> self = this;
    if (QmAdsManager* ads = QmAdsManager::TryInstance())
        ads->ShowRewardedVideoAd(kVideo, [self] {
            if (MapRelicMessage* p = self.Get()) p->OnFinishWatchedVideo(true, std::string());
        });
}

// Lends a random legend blade and starts a match with it at once, unlike the row's video, which
// leaves the popup open.
void MapRelicMessage::OnFinishWatchedVideo(bool isSuccess, const std::string&) {
    MapRelicData* r = Relic();
    if (!isSuccess || !r || listBladeLegend.empty()) return;
    // The bound is the smaller of 4 and the list size, so the pick comes from the front of the
    // list: 10 legends give a bound of 4, 2 legends a bound of 2.
    const int pick = engine::Random::Global().Range(0, std::min<int>(4, static_cast<int>(listBladeLegend.size())));
    r->TryMatchCount = kTrialMatches;
    r->bladeTryId = listBladeLegend[static_cast<size_t>(pick)];
    AddOnce(r->listBladeTried, r->bladeTryId);
    r->isTryLegendWeapon = true;
    // Row 0 compares this with bladeTryId on the next showing; equal values with matches left make
    // the trial blade the chosen one.
    r->bladeIdPlayInGame = r->bladeTryId;
    // Saved before the match starts, so the new trial is already stored when play begins.
    if (UserDataService* d = Service()) d->Save(true);
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_MapRelicMessageHandler);
    Play(r->bladeTryId, "relic");
}

// Plays the current trial blade again and marks it as tried, so it is not picked as the untried
// offer. The match count is not lowered here.
void MapRelicMessage::OnClickTry() {
    MapRelicData* r = Relic();
    if (!r) return;
    r->bladeIdPlayInGame = r->bladeTryId;
    AddOnce(r->listBladeTried, r->bladeTryId);
    Play(r->bladeTryId, "relic");
}

void MapRelicMessage::OnClickPlay() {
    MapRelicData* r = Relic();
    UserData* u = User();
    if (!r || !u) return;
    r->bladeIdPlayInGame = u->BladeIdSelected;
    r->isHasTriedLegendWeapon = false;
    std::string blade = u->BladeIdSelected;
    // The selected blade may not be a legend. In that case the match uses the blade shown in row
    // 0, the chosen row.
    if (!Owns(blade)) {
        ItemBladeRelic* first = rows.empty() ? nullptr : rows.front().Get();
        blade = first ? first->id : blade;
    }
    Play(blade, "relic");
}

void MapRelicMessage::OnClickPlayAnotherMap() {
    MapRelicData* r = Relic();
    UserData* u = User();
    if (!r || !u) return;
    // The fallback is written into the record, so later uses see "default" as the last map too.
    if (r->lastMapIdSelected.empty()) r->lastMapIdSelected = "default";
    Play(u->BladeIdSelected, r->lastMapIdSelected);
}

void MapRelicMessage::OnClickClose() {
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_MapRelicMessageHandler);
}
