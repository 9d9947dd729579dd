/*
 * Runs the shop: grids of fish, blade and trail cards, the shelf of store packs, and the receipt
 * shown after a pack unlocks. BindRefs finds and wires the widgets and must have run before Show,
 * which copies the player's selection, subscribes to messages and calls Init. Init fills the id
 * lists and grids, lays out the shelf and opens the requested tab; later calls rebuild the lists
 * only when the player data asks for it. Unlock and package messages lead to OnUnlockPackageID and
 * OnPackageUpdate, and Hide ends the subscriptions. Tabs are numbered 0 fish, 1 blade, 2 packs, 3
 * trails.
 */
#include "meta/shop/ShopScreen.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data/config/FirebaseConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/config/RemoteConfig.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/events/MessageBus.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIWidgets.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "framework/util/TextCase.h"
#include "game/flow/GameService.h"
#include "game/hud/CoinUpdate.h"
#include "game/hud/DiamondUpdate.h"
#include "meta/home/FishPreview.h"
#include "meta/progression/ProgressionMapEventManager.h"
#include "meta/progression/UiArt.h"
#include "meta/shop/GUI_IAPItem.h"
#include "meta/shop/GUI_ItemCard.h"
#include "meta/shop/ShopManager.h"
#include "meta/tutorials/TutorialCoin.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
using PackageUpdateMsg = QMClient::QMMessage::PackageUpdate;

using user_record::loaded::Service;
using fw::Gui;
using fw::SetActive;
void SetShown(const engine::Ref<engine::ui::Text>& t, bool on) {
    if (engine::ui::Text* text = t.Get()) text->gameObject()->SetActive(on);
}
using fw::Lower;
void PlayPress() {
    if (GameService* gs = GameService::TryInstance()) gs->PlayBtnPress();
}
void RequestGameFailAd() {
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowCutScreenAdDelay("game_fail", true, 1.0f);
}
// The position in these arrays is the tab number used by SelectShop, CurrentTab and the handler
// table in BindRefs. Reordering one without the others would open the wrong panel.
constexpr const char* kTabNames[] = {"tabFish", "tabBlade", "tabPack", "tabTrail"};
constexpr const char* kPanelNames[] = {"panelFish", "panelBlade", "panelPack", "panelTrail"};

// The category word of an item for the sorted shop.
int SortKey(const std::vector<std::string>& order, CardUnlock type, bool owned, bool passed) {
    // Gives the word's place in the remotely configured order. With {"coin", "iap"}, coin is 0 and
    // iap 1; a word the list lacks gives -1, which sorts its items ahead of the listed ones.
    auto pos = [&](const char* word) {
        auto it = std::find(order.begin(), order.end(), word);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    if (type == CardUnlock::Free) return -1;
    if (owned) return pos("unlocked");
    switch (type) {
        // Once its progression step is passed, such an item is sorted with the video items.
        case CardUnlock::Progression: return passed ? pos("video_ads") : pos("progression");
        case CardUnlock::VideoReward: return pos("video_ads");
        case CardUnlock::IAP: return pos("iap");
        case CardUnlock::Coin: return pos("coin");
        // Past the positions 0 to 4 that a list of just the five words above can give, so such
        // items come last.
        default: return 5;
    }
}
// Fish number the first two unlock types the other way round from blades and trails: 0 is
// Progression for a fish but VideoReward for the others, and 1 the reverse. Values 2 to 6 are cast
// unchanged, so those members of the source enums must keep the same numbers as in CardUnlock;
// anything above 6 becomes Unknown.
template <class E>
CardUnlock Normal(E t, bool fish) {
    int v = static_cast<int>(t);
    if (v == 0) return fish ? CardUnlock::Progression : CardUnlock::VideoReward;
    if (v == 1) return fish ? CardUnlock::VideoReward : CardUnlock::Progression;
    return v <= 6 ? static_cast<CardUnlock>(v) : CardUnlock::Unknown;
}
}  // namespace

// The order here is the order on the shelf, because BindRefs creates the cards in it and
// InitIAPItem gives out places as it walks them. An id also has to be active remotely and in the
// catalogue to be seen.
const std::vector<std::string>& ShopScreen::ShelfProducts() {
    static const std::vector<std::string> kShelf = {
        "com.kelvane.2000gold",      "com.kelvane.diamondsmall",  "com.kelvane.thefirstrare",
        "com.kelvane.armsofgod",     "com.kelvane.deepbeast",     "com.kelvane.mightymarine",
        "com.kelvane.yinyangofthesea", "com.kelvane.elemental",   "com.kelvane.newlegendary",
        "com.kelvane.festive",       "com.kelvane.gentman",       "com.kelvane.snowglobefish",
        "com.kelvane.enginesword",   "com.kelvane.cinderblade",   "com.kelvane.enchantedblade",
        "com.kelvane.dragonbladeorigin", "com.kelvane.frostbiteblade", "com.kelvane.moonsickleblade",
        "com.kelvane.snowqueenfish"};
    return kShelf;
}

// Collects the template's widgets first and wires them afterwards. The shelf cards are created
// here too, and InitIAPItem later shows or hides them.
void ShopScreen::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    listToggle.clear();
    listShop.clear();
    for (const char* n : kTabNames) listToggle.push_back(refs.Get<engine::ui::Toggle>(n));
    for (const char* n : kPanelNames) listShop.push_back(refs.Get<engine::ui::CanvasGroup>(n));
    fishShop = refs.Get<engine::ui::RecyclingList>("fishShop");
    bladeShop = refs.Get<engine::ui::RecyclingList>("bladeShop");
    trailShop = refs.Get<engine::ui::RecyclingList>("trailShop");
    board = refs.Find("board");
    OutOfPack = refs.Find("OutOfPack");
    UnlockPackageScreen = refs.Find("UnlockPackageScreen");
    scrollViewIAP = refs.Find("scrollViewIAP");
    ItemParentGrid = refs.Find("ItemParentGrid");
    engine::GameObject* shelf = refs.Find("scrollViewIAPContent");
    engine::GameObject* render = refs.Find("FishRender");
    descriptionItemFish = refs.Get<engine::ui::Text>("descriptionItemFish");
    descriptionItemBlade = refs.Get<engine::ui::Text>("descriptionItemBlade");
    UnlockIAPTitleText = refs.Get<engine::ui::Text>("UnlockIAPTitleText");
    txtCoin = refs.Get<engine::ui::Text>("txtCoin");
    txtDiamond = refs.Get<engine::ui::Text>("txtDiamond");
    struct Btn {
        const char* name;
        std::function<void()> fn;
    };
    const std::vector<Btn> buttons = {{"btnHome", [this] { OnClickHome(); }},
                                      {"btnCloseUnlockPackage", [this] { OnClickCloseUnlockPackage(); }},
                                      {"btnCoinPlus", [this] { OnClickCoinPlus(); }},
                                      {"btnDiamondPlus", [this] { OnClickDiamondPlus(); }}};
    std::vector<engine::ui::Button*> found;
    for (const Btn& b : buttons) found.push_back(refs.Get<engine::ui::Button>(b.name));
    // The pointers gathered above may be unusable until this passes; the wiring below dereferences
    // them without further checks.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    for (size_t i = 0; i < buttons.size(); ++i)
        found[i]->onClick.Add(engine::Delegate<void()>::Keyed(this, buttons[i].name, buttons[i].fn));
    using ToggleFn = void (ShopScreen::*)(bool);
    const ToggleFn tabs[] = {&ShopScreen::ShowFishShop, &ShopScreen::ShowBladeShop, &ShopScreen::ShowIAPShop,
                             &ShopScreen::ShowTrailShop};
    for (size_t i = 0; i < listToggle.size(); ++i) {
        // Copied by value into the lambda, because the tabs array is local and gone by the time a
        // toggle fires.
        ToggleFn fn = tabs[i];
        listToggle[i]->onValueChanged.Add(
            engine::Delegate<void(bool)>::Keyed(this, kTabNames[i], [this, fn](bool on) { (this->*fn)(on); }));
    }
    FishRender = render->AddComponent<FishPreview>();
    for (const std::string& id : ShelfProducts())
        if (GUI_IAPItem* card = GUI_IAPItem::Create(id, &shelf->transform())) listIAPItem.push_back(card);
    txtCoin->gameObject()->AddComponent<CoinUpdate>()->CoinText = txtCoin.Get();
    txtDiamond->gameObject()->AddComponent<DiamondUpdate>()->DiamondText = txtDiamond.Get();
    LocalizedText::BindAll(*gameObject());
}

// Drops the existing subscriptions in both cases and adds them again only when on is true, so
// calling Show twice without Hide leaves one of each. Unsubscribing works with freshly built
// listeners since they are keyed by this screen and a name.
void ShopScreen::Listen(bool on) {
    MessageBus* bus = MessageBus::TryInstance();
    auto unlock = MessageBus::Listener::Keyed(this, "OnUnlockPackageID", [this](const Message& m) {
        if (const auto* id = std::any_cast<std::string>(&m.data)) OnUnlockPackageID(*id);
    });
    auto iapLock = MessageBus::Listener::Keyed(this, "OnClickIAPLock", [this](const Message&) { OpenShopFromInit(2); });
    if (bus) {
        bus->Unsubscribe(MessageBusType::UnlockPackageID, unlock);
        bus->Unsubscribe(MessageBusType::OnClickIAPLock, iapLock);
        if (on) {
            bus->Subscribe(MessageBusType::UnlockPackageID, unlock);
            bus->Subscribe(MessageBusType::OnClickIAPLock, iapLock);
        }
    }
    // The empty body does not matter: removal goes by the key, the same owner and name as the
    // handler added below.
    QmEventMgr::RemoveListener<PackageUpdateMsg>(
        QmEventHandler<PackageUpdateMsg>::Action::Keyed(this, "OnPackageUpdate", [](const PackageUpdateMsg&) {}));
    if (on)
        QmEventMgr::AddListener<PackageUpdateMsg>(
            this, QmEventHandler<PackageUpdateMsg>::Action::Keyed(
                      this, "OnPackageUpdate", [this](const PackageUpdateMsg& u) { OnPackageUpdate(u); }));
}

bool ShopScreen::Show(const GUIParams& parameters) {
    if (GUIManagerBase* gui = Gui()) {
        if (gui->IsShowed(GUIName::GUI_ChoseFishHandler)) gui->HideGUI(GUIName::GUI_ChoseFishHandler);
        gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    }
    // Parameters replace the stored data: a first value that is not a Data clears it. Called
    // without parameters, the screen keeps the data of the earlier Show, including its tab and
    // OnHome callback.
    if (!parameters.empty()) {
        if (const auto* d = std::any_cast<Data>(&parameters[0]))
            data = *d;
        else
            data.reset();
    }
    Listen(true);
    // The coin tutorial walks the player to the fish it pays for.
    if (GUIManagerBase* gui = Gui(); gui && gui->IsShowed(GUIName::GUI_TutorialCoinHandler))
        focusItemId = TutorialCoin::kFishId;
    // Copied before Init, which feeds these ids to the fish preview and the description keys.
    if (UserDataService* d = Service()) {
        fishIdSelected = d->UserData()->FishIdSelected;
        bladeIdSelected = d->UserData()->BladeIdSelected;
        trailIdSelected = d->UserData()->TrailIdSelected;
    }
    const int tab = CurrentTab();
    if (tab == 0) SetShown(descriptionItemFish, true), SetShown(descriptionItemBlade, false);
    if (tab == 1) SetShown(descriptionItemFish, false), SetShown(descriptionItemBlade, true);
    if (tab == 3) SetShown(descriptionItemFish, false), SetShown(descriptionItemBlade, false);
    Init();
    if (tab != 2) RequestGameFailAd();
    RefreshBalances();
    return GUIBase::Show(parameters);
}

// Keeps an out-of-range request usable: 7 becomes 3, -1 becomes 0, and no data means the fish tab.
int ShopScreen::CurrentTab() const { return data ? std::clamp(data->ShopIndex, 0, 3) : 0; }

void ShopScreen::Hide(const GUIParams& parameters) {
    if (AdsManager* ads = AdsManager::TryInstance()) ads->HideBannerAds();
    isShowFish = isShowTraiShop = false;
    Listen(false);
    GUIBase::Hide(parameters);
}

// Installs the two callbacks through which the recycling grid makes cells and fills them. Cells
// are reused, so bindItem must set a card up anew for the index it is given.
void ShopScreen::BuildGrid(engine::ui::RecyclingList* grid, ItemKind kind) {
    if (!grid) return;
    engine::Ref<ShopScreen> self = this;
    grid->createItem = [kind](engine::Transform* parent) -> engine::GameObject* {
        GUI_ItemCard* card = GUI_ItemCard::Create(kind, parent);
        return card ? card->gameObject() : nullptr;
    };
    grid->bindItem = [self, kind](engine::GameObject* cell, int index) {
        ShopScreen* s = self.Get();
        GUI_ItemCard* card = cell ? cell->GetComponent<GUI_ItemCard>() : nullptr;
        if (!s || !card) return;
        // The list is looked up at bind time through the screen, so a list rebuilt by Init is used
        // without installing the callbacks again.
        const auto& list = kind == ItemKind::Fish ? s->listFishData : kind == ItemKind::Blade ? s->listBladeData
                                                                                              : s->listTrailData;
        if (index < 0 || index >= static_cast<int>(list.size())) return;
        // These are static members, so the address captured by the card's callback stays valid
        // however long the card lives.
        int* assetIndex = kind == ItemKind::Fish    ? &UserDataService::fishAssetIndex
                          : kind == ItemKind::Blade ? &UserDataService::bladeAssetIndex
                                                    : &UserDataService::trailAssetIndex;
        card->Init(list[index], index, [assetIndex](int i) { *assetIndex = i; });
    };
}

std::vector<std::string> ShopScreen::GetTotalFishBladeData(ItemKind kind) {
    std::vector<std::string> out;
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    UserDataService* d = Service();
    if (!cfg || !d) return out;
    const FirebaseConfig& remote = CurrentRemoteConfig();
    const ProgressionMapEventManager* ladders = ProgressionMapEventManager::TryInstance();
    // Default items are always available; Christmax depends on the player service and other events
    // on the progression manager, without which they count as inactive.
    auto active = [&](MapEvent e) {
        if (e == MapEvent::Default) return true;
        if (e == MapEvent::Christmax) return d->isChristmasMapUnlock();
        return ladders && ladders->isMapActive(e);
    };
    struct Row {
        std::string id;
        int key;
    };
    std::vector<Row> rows;
    const bool iapOn = d->UserData()->IsUnlockIAP;
    auto consider = [&](const std::string& id, const auto& shop, bool owned, bool passed, bool fish) {
        if (!shop) return;
        const CardUnlock type = Normal(shop->UnlockType, fish);
        // Owned items stay listed even after their event ends. The others need an active event,
        // and IAP items also need IsUnlockIAP.
        if (!owned && (!active(shop->MapEvent) || (type == CardUnlock::IAP && !iapOn))) return;
        rows.push_back({id, SortKey(remote.AB_SortShopValue, type, owned, passed)});
    };
    const auto& c = cfg->FishDataConfig;
    static const std::vector<std::string> kReviewHidden = {"narwhal", "snowqueen", "sharkjira"};
    if (kind == ItemKind::Fish)
        for (const FishData& f : c.FishDatas) {
            // Comes before the ownership test, so while IsReviewing is set these fish are hidden
            // from their owners as well.
            if (remote.IsReviewing && std::count(kReviewHidden.begin(), kReviewHidden.end(), f.Id)) continue;
            consider(f.Id, f.ShopData, d->IsFishUnlocked(f.Id), d->IsFishPassProgresison(f.Id), true);
        }
    if (kind == ItemKind::Blade)
        for (const BladeData& b : c.BladeDatas)
            consider(b.Id, b.ShopData, d->IsBladeUnlocked(b.Id), d->IsBladePassProgression(b.Id), false);
    if (kind == ItemKind::Trail)
        for (const TrailData& t : c.TrailDatas)
            consider(t.Id, t.ShopData, d->IsTrailUnlocked(t.Id), d->IsTrailPassProgression(t.Id), false);
    // A stable sort keeps catalogue order inside a category: keys 2, 0, 2, 0 put the second and
    // fourth item first, then the first and third. With the switch off, catalogue order is used as
    // it is.
    if (remote.AB_SortShop)
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    for (const Row& r : rows) out.push_back(r.id);
    return out;
}

// Brings the whole screen up to date and can run many times. The id lists must be filled before
// the grids get their counts, and the callbacks must be installed before the grids are told to
// show cells.
void ShopScreen::Init() {
    UserDataService* d = Service();
    const bool rebuild = !isInit || (d && d->RequestUpdateShop);
    if (rebuild) {
        listFishData = GetTotalFishBladeData(ItemKind::Fish);
        listBladeData = GetTotalFishBladeData(ItemKind::Blade);
        listTrailData = GetTotalFishBladeData(ItemKind::Trail);
    }
    if (!isInit) {
        BuildGrid(fishShop.Get(), ItemKind::Fish);
        BuildGrid(bladeShop.Get(), ItemKind::Blade);
        BuildGrid(trailShop.Get(), ItemKind::Trail);
    }
    const std::pair<engine::ui::RecyclingList*, size_t> grids[] = {{fishShop.Get(), listFishData.size()},
                                                                    {bladeShop.Get(), listBladeData.size()},
                                                                    {trailShop.Get(), listTrailData.size()}};
    for (auto [grid, n] : grids) {
        if (!grid) continue;
        // Only a rebuild jumps back to the top; otherwise the scroll position is left alone and
        // the cells are just refreshed.
        if (rebuild) {
            grid->SetItemCount(static_cast<int>(n));
            grid->ScrollToIndex(0);
        }
        grid->Refresh();
    }
    SetActive(UnlockPackageScreen, false);
    SetActive(scrollViewIAP, true);
    RefreshFishRender();
    InitIAPItem();
    OpenShopFromInit(CurrentTab());
    // Has to be set before FocusItem, which otherwise just stores the id and returns false.
    isInit = true;
    if (!focusItemId.empty()) FocusItem(focusItemId);
}

// Opens a tab from code rather than by a tap. The toggles are set without notifying, so the tab
// handlers and their side effects, such as the ad request and the save in ShowIAPShop, do not run;
// SelectShop then switches the panels directly.
void ShopScreen::OpenShopFromInit(int tab) {
    if (tab == 2) {
        SetActive(board, false);
    } else {
        SetActive(board, true);
        if (tab == 1) SetDecsBlade();
        if (tab == 0) SetDescFish();
    }
    for (size_t i = 0; i < listToggle.size(); ++i) {
        const bool on = static_cast<int>(i) == tab;
        if (engine::ui::Toggle* t = listToggle[i].Get()) t->SetIsOnWithoutNotify(on);
    }
    SelectShop(tab);
}

// Activates one panel and turns the others off together with their input. The toggles are not
// touched, so callers from code must set them first, as OpenShopFromInit does.
void ShopScreen::SelectShop(int index) {
    for (size_t i = 0; i < listShop.size(); ++i) {
        engine::ui::CanvasGroup* g = listShop[i].Get();
        if (!g) continue;
        const bool on = static_cast<int>(i) == index;
        g->alpha = 1;
        g->gameObject()->SetActive(on);
        g->interactable = on;
        g->blocksRaycasts = on;
    }
    SetActive(board, index != 2);
    // Without the preview board the pack shelf stands in the middle of the screen.
    if (engine::GameObject* panels = engine::ui::TemplateRefs::FindByName(gameObject(), "Panels"))
        if (auto* rt = engine::ui::RectTransform::Of(panels)) {
            engine::Vector2 at = rt->anchoredPosition();
            at.x = index == 2 ? 0.0f : kPanelsBesideBoardX;
            rt->SetAnchoredPosition(at);
        }
}

void ShopScreen::ShowFishShop(bool on) {
    // A toggle also reports being switched off; the tab that was switched on does the work.
    if (!on) return;
    SelectShop(0);
    isShowFish = true;
    SetShown(descriptionItemFish, true);
    SetShown(descriptionItemBlade, false);
    SetDescFish();
    isShowTraiShop = false;
    RefreshFishRender();
}

void ShopScreen::ShowBladeShop(bool on) {
    if (!on) return;
    SelectShop(1);
    SetShown(descriptionItemFish, false);
    SetShown(descriptionItemBlade, true);
    SetDecsBlade();
    isShowTraiShop = false;
    RefreshFishRender();
}

void ShopScreen::ShowTrailShop(bool on) {
    if (!on) return;
    SelectShop(3);
    isShowTraiShop = true;
    RefreshFishRender();
    SetShown(descriptionItemFish, false);
    SetShown(descriptionItemBlade, false);
}

// Runs for both toggle states. Switched off means that the player leaves the packs, which is when
// the ad is requested; the progression part below applies either way. OnPackageUpdate also calls
// it directly with true.
void ShopScreen::ShowIAPShop(bool on) {
    if (on) {
        SelectShop(2);
        isShowFish = false;
    } else {
        RequestGameFailAd();
    }
    UserDataService* d = Service();
    // Holds for a CurrentIndexProgression of up to 2: 2 + 1 = 3 passes, 3 + 1 = 4 does not.
    if (d && d->UserData()->CurrentIndexProgression + 1 <= 3) {
        d->UserData()->isShowShopIAP = true;
        d->Save(true);
    }
}

void ShopScreen::RefreshFishRender() {
    if (FishPreview* p = FishRender.Get()) {
        p->Init(fishIdSelected, bladeIdSelected);
        p->gameObject()->SetActive(true);
    }
}

// Points the text's LocalizedText at the entry for the selected fish: an id "Narwhal" gives the
// key ID_FISH_DESC_narwhal. If the component is missing, the text stays as it is.
void ShopScreen::SetDescFish() {
    if (engine::ui::Text* t = descriptionItemFish.Get())
        if (auto* lt = t->gameObject()->GetComponent<LocalizedText>())
            lt->SetEntry("Localizatiion", "ID_FISH_DESC_" + Lower(fishIdSelected));
}

void ShopScreen::SetDecsBlade() {
    if (engine::ui::Text* t = descriptionItemBlade.Get())
        if (auto* lt = t->gameObject()->GetComponent<LocalizedText>())
            lt->SetEntry("Localizatiion", "ID_BLADE_DESC_1_" + Lower(bladeIdSelected));
}

void ShopScreen::RefreshIAP() { InitIAPItem(); }

// Decides which shelf cards are visible and closes up the gaps between them. A card must be active
// remotely, known to the catalogue, unbought if it is not consumable, and not marked Hiden;
// failing one test is enough to hide it.
void ShopScreen::InitIAPItem() {
    listIAPActive = CurrentRemoteConfig().ListIAPActive;
    UserDataService* d = Service();
    ShopManager* shop = ShopManager::Instance();
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    int shown = 0;
    for (const auto& ref : listIAPItem) {
        GUI_IAPItem* card = ref.Get();
        if (!card) continue;
        const std::string id = card->PackageIAP();
        if (std::find(listIAPActive.begin(), listIAPActive.end(), id) == listIAPActive.end()) {
            engine::log::Error("Call Disable this item: {}", id);
            card->gameObject()->SetActive(false);
            continue;
        }
        const PackageIAP* pack = cfg ? cfg->GameShopConfig.GetPackageIAP(id) : nullptr;
        if (!pack) {
            engine::log::Error("khong ton tai {}", id);
            card->gameObject()->SetActive(false);
            continue;
        }
        bool qualifies = false;
        if (pack->Type == ProductType::Consumable) {
            // Consumables never enter the daily draw, since ClassifyActivePack takes NonConsumable
            // packs only, so the two allowed ones are named here.
            qualifies = id == "com.kelvane.2000gold" || id == "com.kelvane.diamondsmall";
        } else {
            if (d && d->CheckPackagePurchared(id)) {
                card->gameObject()->SetActive(false);
                continue;
            }
            if (shop) {
                const auto& daily = shop->DailyShopPackageIdList();
                const auto& active = shop->AllActivePackIdList;
                // Both lists are needed: the daily list is a saved draw, while the active list is
                // recomputed and drops packs whose items the player has since unlocked.
                qualifies = std::find(daily.begin(), daily.end(), id) != daily.end() &&
                            std::find(active.begin(), active.end(), id) != active.end();
            }
        }
        const bool show = qualifies && pack->Event != PackageEvent::Hiden;
        card->gameObject()->SetActive(show);
        if (show) {
            card->Init(this);
            // Two columns from the top of the shelf.
            if (auto* rt = engine::ui::RectTransform::Of(card->gameObject())) {
                rt->SetAnchorMin({0.5f, 1});
                rt->SetAnchorMax({0.5f, 1});
                rt->SetPivot({0.5f, 1});
                // shown counts just the visible cards. The fourth has shown = 3: odd, so x is 275,
                // and row 3 / 2 = 1 puts it at y = -20 - 195 = -215.
                rt->SetAnchoredPosition({shown % 2 == 0 ? -275.0f : 275.0f, -20.0f - (shown / 2) * 195.0f});
            }
            ++shown;
        }
    }
    // The height follows the number of rows, rounded up: five cards give (5 + 1) / 2 = 3 rows and
    // 40 + 3 * 195 = 625.
    if (engine::GameObject* sv = scrollViewIAP.Get())
        if (auto* rect = sv->GetComponent<engine::ui::ScrollRect>())
            if (auto* content = rect->content.Get())
                content->SetSizeDelta({1100, 40.0f + ((shown + 1) / 2) * 195.0f});
    SetActive(OutOfPack, shown == 0);
    if (listToggle.size() > 2)
        if (engine::ui::Toggle* t = listToggle[2].Get()) t->gameObject()->SetActive(d && d->UserData()->IsUnlockIAP);
}

// Scrolls the shelf to a card by moving the content up by the card's distance from the top: a card
// at y -215 puts the content at 215. It relies on the positions given out by InitIAPItem, so that
// must have run.
void ShopScreen::ShowPackageByProductID(const std::string& productId) {
    for (const auto& ref : listIAPItem) {
        GUI_IAPItem* card = ref.Get();
        if (!card || card->productId != productId) continue;
        if (engine::GameObject* sv = scrollViewIAP.Get())
            if (auto* rect = sv->GetComponent<engine::ui::ScrollRect>())
                if (auto* content = rect->content.Get()) {
                    auto* cardRect = engine::ui::RectTransform::Of(card->gameObject());
                    engine::Vector2 p = content->anchoredPosition();
                    p.y = cardRect ? -cardRect->anchoredPosition().y : p.y;
                    content->SetAnchoredPosition(p);
                }
    }
}

// Opens the tab holding the item and scrolls to it; returns whether it was found. Before the first
// Init there are no lists to search, so the id is kept and Init calls this again.
bool ShopScreen::FocusItem(const std::string& id) {
    focusItemId = id;
    if (!isInit) return false;
    const std::pair<const std::vector<std::string>*, int> lists[] = {{&listFishData, 0}, {&listBladeData, 1},
                                                                      {&listTrailData, 3}};
    engine::ui::RecyclingList* grids[] = {fishShop.Get(), bladeShop.Get(), trailShop.Get()};
    for (int i = 0; i < 3; ++i) {
        auto it = std::find(lists[i].first->begin(), lists[i].first->end(), id);
        if (it == lists[i].first->end()) continue;
        OpenShopFromInit(lists[i].second);
        if (grids[i]) {
            grids[i]->ScrollToIndex(static_cast<int>(it - lists[i].first->begin()));
            grids[i]->UpdateCells();
        }
        focusItemId.clear();
        return true;
    }
    focusItemId.clear();
    return false;
}

// Finds the card now showing an item. The result is null when the id is in no list, and also when
// the grid has no cell for its row, which a recycling list need not have for a row scrolled out of
// view. Cells are reused, so do not keep the pointer as that item's card.
GUI_ItemCard* ShopScreen::CardFor(const std::string& id) {
    const std::pair<const std::vector<std::string>*, engine::ui::RecyclingList*> lists[] = {
        {&listFishData, fishShop.Get()}, {&listBladeData, bladeShop.Get()}, {&listTrailData, trailShop.Get()}};
    for (auto [list, grid] : lists) {
        auto it = std::find(list->begin(), list->end(), id);
        if (it == list->end() || !grid) continue;
        grid->UpdateCells();
        engine::GameObject* cell = grid->CellFor(static_cast<int>(it - list->begin()));
        return cell ? cell->GetComponent<GUI_ItemCard>() : nullptr;
    }
    return nullptr;
}

// Replaces the shelf with a receipt for the unlocked pack. Old cells are cleared, product-specific
// cells come first, then cells for what the catalogue entry lists, and the title and layout are
// set last.
void ShopScreen::OnUnlockPackageID(const std::string& productId) {
    SetActive(UnlockPackageScreen, true);
    SetActive(scrollViewIAP, false);
    engine::GameObject* grid = ItemParentGrid.Get();
    if (!grid) return;
    // The children are copied first because destroying one changes the list being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* c : grid->transform().children()) old.push_back(c->gameObject());
    for (engine::GameObject* g : old) engine::DestroyImmediate(g);
    countItemParentGrid = 0;
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    const PackageIAP* pack = cfg ? cfg->GameShopConfig.GetPackageIAP(productId) : nullptr;
    engine::Transform* parent = &grid->transform();
    // A receipt cell: a picture of what the pack gave above its caption (the caption alone,
    // centred, when it has no picture). The caption is the cell's last child.
    enum class Pic { None, Coin, Diamond, Gift, NoAds };
    auto receipt = [&](const std::string& name, const std::string& text, Pic pic = Pic::None) {
        GUIWidgets::MakePanel(parent, name, {0, 0}, {260, 300}, GUIWidgets::Ocean(), GUIWidgets::Navy(), 30);
        engine::Transform* cell = parent->children().back();
        auto shape = [&](const char* part, engine::Vector2 pos, engine::Vector2 size, engine::Color c, float rotation,
                         engine::ui::ImageShape kind, float radius = 0) {
            GUIGradientImage* img = GUIWidgets::MakePanel(cell, part, pos, size, c, c, radius);
            img->shape = kind;
            img->raycastTarget = false;
            if (rotation != 0) img->transform().SetLocalRotation(rotation);
        };
        using Shape = engine::ui::ImageShape;
        const engine::Vector2 at{0, 40};
        switch (pic) {
            case Pic::Coin: ui_art::Make(cell, "Picture", "icon_coin:#F5C518", at, {150, 150}); break;
            case Pic::Diamond: ui_art::Make(cell, "Picture", "icon_diamond:#7FE3FF", at, {170, 170}); break;
            case Pic::Gift: {
                const engine::Color box = engine::Color::FromHex("#e84a5f"), ribbon = engine::Color::FromHex("#ffd166");
                shape("BowL", {-26, 96}, {56, 40}, ribbon, 20, Shape::Ellipse);
                shape("BowR", {26, 96}, {56, 40}, ribbon, -20, Shape::Ellipse);
                shape("Box", {0, 22}, {130, 100}, box, 0, Shape::RoundedRectangle, 12);
                shape("Lid", {0, 76}, {150, 34}, engine::Color::FromHex("#ff6b7d"), 0, Shape::RoundedRectangle, 10);
                shape("Ribbon", {0, 36}, {26, 134}, ribbon, 0, Shape::RoundedRectangle, 6);
                break;
            }
            case Pic::NoAds: {
                shape("Screen", {0, 44}, {150, 104}, engine::Color::FromHex("#dfe9f5"), 0, Shape::RoundedRectangle, 16);
                shape("Glass", {0, 44}, {126, 80}, engine::Color::FromHex("#2c4a6e"), 0, Shape::RoundedRectangle, 10);
                shape("Play", {6, 44}, {34, 34}, engine::Color::FromHex("#dfe9f5"), 45, Shape::RoundedRectangle, 4);
                shape("Stand", {0, -14}, {60, 14}, engine::Color::FromHex("#dfe9f5"), 0, Shape::RoundedRectangle, 7);
                shape("Slash", {0, 40}, {170, 20}, engine::Color::FromHex("#ff4d4d"), -35, Shape::RoundedRectangle, 10);
                break;
            }
            case Pic::None: break;
        }
        const bool pictured = pic != Pic::None;
        engine::ui::Text* label = GUIWidgets::MakeLabel(cell, "txtValue", {0, pictured ? -88.0f : 0.0f},
                                                        {240, pictured ? 90.0f : 120.0f}, text, pictured ? 44 : 52,
                                                        GUIWidgets::Gold());
        label->bold = true;
        label->outlineColor = engine::Color{0, 0, 0, 0.45f};
        return cell->gameObject();
    };
    // A receipt cell whose caption is a language table entry.
    auto namedReceipt = [&](const std::string& name, const std::string& key, Pic pic) {
        engine::GameObject* row = receipt(name, "", pic);
        // Finds the caption as the last child, so receipt must go on creating the label after the
        // picture.
        if (auto* t = row->transform().children().back()->gameObject()->GetComponent<engine::ui::Text>())
            LocalizedText::Bind(*t, key);
        return row;
    };
    bool titleShown = true;
    if (productId == "com.kelvane.offerboosterpack") {
        engine::GameObject* row = receipt("GUI_ReceiveFish_EnegryItem", "+300");
        auto* item = row->AddComponent<GUI_ReceiveFish_EnegryItem>();
        item->enegryvalueText = row->transform().children().back()->gameObject()->GetComponent<engine::ui::Text>();
        item->Init("offerboosterpack", 300, 2, 0, nullptr);
        titleShown = false;
    } else if (productId == "com.kelvane.megapack") {
        engine::GameObject* row = namedReceipt("GUI_Receive_MegaPack", "ID_GUI_SHOP_RECEIPT_MEGA", Pic::Gift);
        engine::Ref<ShopScreen> self = this;
        row->AddComponent<GUI_Receive_MegaPack>()->Init([self] {
            if (ShopScreen* s = self.Get()) s->OnClickCloseUnlockPackage();
        });
        titleShown = false;
    } else if (productId == "com.kelvane.revivecharm") {
        receipt("ReviveCharmReceipt", "+1");
        titleShown = false;
    }
    if (!pack) {
        engine::log::Error("ShopScreen: pack {} is not in the catalogue; its receipt lists nothing", productId);
    } else {
        auto cards = [&](const std::vector<std::string>& ids, ItemKind kind) {
            for (const std::string& id : ids) {
                GUI_ItemCard* card = GUI_ItemCard::Create(kind, parent);
                if (!card) continue;
                // -1 and no callback, because this card stands outside the grids and has no row
                // there.
                card->Init(id, -1, nullptr);
                ++countItemParentGrid;
            }
        };
        cards(pack->ListFishIDItem, ItemKind::Fish);
        cards(pack->ListBladeIDItem, ItemKind::Blade);
        cards(pack->ListTrailIDItem, ItemKind::Trail);
        // The comma operator keeps the increment under the if. The cells made from the catalogue
        // entry are counted because TurnOnItemParent picks the layout by that number.
        if (pack->AddCoin > 0) receipt("GUI_BagCoinItem", "+" + std::to_string(pack->AddCoin), Pic::Coin), ++countItemParentGrid;
        if (pack->isNoAdsNewbie) namedReceipt("NoAdsItem", "ID_GUI_SHOP_RECEIPT_NOADS", Pic::NoAds), ++countItemParentGrid;
        if (pack->AddDiamond > 0)
            receipt("GUI_DiamondItem", "+" + std::to_string(pack->AddDiamond), Pic::Diamond), ++countItemParentGrid;
    }
    if (engine::ui::Text* t = UnlockIAPTitleText.Get()) {
        t->gameObject()->SetActive(titleShown);
        // The gold title needs a known pack with coins or diamonds and neither fish nor blades; an
        // unknown product falls back to the pack title.
        const bool goldOnly = pack && pack->ListFishIDItem.empty() && pack->ListBladeIDItem.empty() &&
                              (pack->AddCoin > 0 || pack->AddDiamond > 0);
        if (auto* lt = t->gameObject()->GetComponent<LocalizedText>())
            lt->SetKey(goldOnly ? "ID_GUI_SHOP_GOLD_BUY_TITLE" : "ID_GUI_SHOP_PACK_UNLOCK_TITLE");
    }
    TurnOnItemParent();
}

void ShopScreen::TurnOnItemParent() {
    engine::GameObject* grid = ItemParentGrid.Get();
    if (!grid) return;
    grid->SetActive(true);
    engine::log::Info("ShopScreen: {} cells", countItemParentGrid);
    // Exactly six cells are scaled to 0.83 with a spacing of 60; other counts use full size and
    // 100.
    const bool six = countItemParentGrid == 6;
    grid->transform().SetLocalScale({six ? 0.83f : 1.0f, six ? 0.83f : 1.0f, 1});
    if (auto* layout = grid->GetComponent<engine::ui::GridLayoutGroup>()) layout->spacing.x = six ? 60.0f : 100.0f;
    countItemParentGrid = 0;
}

// Packs are classified first because Init reads AllActivePackIdList through InitIAPItem; a pack
// recorded as bought has then dropped out of it. UpdatePackageShop chooses between switching to
// the pack tab and refreshing the whole screen.
void ShopScreen::OnPackageUpdate(const PackageUpdateMsg& update) {
    if (ShopManager* m = ShopManager::Instance()) m->ClassifyActivePack();
    if (update.UpdatePackageShop)
        ShowIAPShop(true);
    else
        Init();
    RefreshBalances();
}

void ShopScreen::RefreshBalances() {
    UserDataService* d = Service();
    if (engine::ui::Text* t = txtCoin.Get()) t->SetText(std::to_string(d ? d->UserData()->CoinBalance : 0));
    if (engine::ui::Text* t = txtDiamond.Get()) t->SetText(std::to_string(d ? d->UserData()->DiamondBalance : 0));
}

// Leaves the shop. An OnHome callback passed to Show decides where to go; without one the fish
// choice opens. The screens are hidden first, so these calls cannot hide whatever comes next.
void ShopScreen::OnClickHome() {
    if (GUIManagerBase* gui = Gui()) {
        gui->HideGUI(GUIName::GUI_ShopHandler);
        gui->HideGUI(GUIName::GUI_EndGameV2Handler);
        gui->HideGUI(GUIName::GUI_EndGameEndlessHandler);
        if (data && data->OnHome)
            data->OnHome();
        else
            gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    }
    SetShown(descriptionItemFish, false);
    SetShown(descriptionItemBlade, false);
}

void ShopScreen::OnClickCloseUnlockPackage() {
    OnClickHome();
    // Repeated after OnClickHome, because the OnHome callback runs inside it and could have opened
    // this screen.
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_EndGameV2Handler);
}

void ShopScreen::OnClickCoinPlus() {
    PlayPress();
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_CoinPackOfferHandler);
}

void ShopScreen::OnClickDiamondPlus() {
    PlayPress();
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_DiamondPackOfferHandler);
}

void ShopScreen::OnBackKeyAndroid() {
    engine::GameObject* view = UnlockPackageScreen.Get();
    // activeInHierarchy is also false when a parent is off, so the receipt counts as open only
    // while its whole branch is active.
    if (view && view->activeInHierarchy())
        OnClickCloseUnlockPackage();
    else
        OnClickHome();
}
