/*
 * Runs the shop cards for fish, blades and trails, with one class branching on kind. Init stores
 * the item id and its requirement, ReloadObject draws name, look and counter, and
 * CheckUnlockStatus picks the panel that shows how the item can be obtained. The unlock handlers
 * change the player's record, then go through OnClickSelected, which saves the choice and
 * announces RequestUpdateShopItem so that enabled cards check themselves again. Ownership is read
 * from UserDataService each time and not cached on the card.
 */
#include "meta/shop/GUI_ItemCard.h"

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
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "framework/util/TextCase.h"
#include "game/flow/GameService.h"
#include "meta/home/ChoseFish.h"
#include "meta/home/FishPreview.h"
#include "meta/shop/ShopScreen.h"
#include "meta/shop/TemplateCard.h"
#include "meta/tutorials/TutorialCoin.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
using user_record::loaded::Service;
using fw::Lower;
using fw::Upper;
using fw::SetActive;
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (engine::ui::Text* text = t.Get()) text->SetText(s);
}
void PlayPress() {
    if (GameService* gs = GameService::TryInstance()) gs->PlayBtnPress();
}
// Returns the shop only while it is on show, so cards used on other screens leave it alone.
ShopScreen* ShownShop() {
    GUIManagerBase* gui = fw::Gui();
    if (!gui || !gui->IsShowed(GUIName::GUI_ShopHandler)) return nullptr;
    return gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
}
void Open(int id) {
    if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUI(id);
}
// Fish data numbers progression 0 and video 1. Values 2 to 6 are cast directly, so both enums must
// keep the same numbers there; 7 or a negative value becomes Unknown.
CardUnlock FromFish(FishUnlockType t) {
    int v = static_cast<int>(t);
    if (v == 0) return CardUnlock::Progression;
    if (v == 1) return CardUnlock::VideoReward;
    return v >= 2 && v <= 6 ? static_cast<CardUnlock>(v) : CardUnlock::Unknown;
}
// Blades and trails number the first two kinds the other way round from fish: 0 is video and 1 is
// progression. Using FromFish for them would swap the two panels.
template <class E>
CardUnlock FromBladeLike(E t) {
    int v = static_cast<int>(t);
    if (v == 0) return CardUnlock::VideoReward;
    if (v == 1) return CardUnlock::Progression;
    return v >= 2 && v <= 6 ? static_cast<CardUnlock>(v) : CardUnlock::Unknown;
}
// The position in this list is the panel number given to ShowPanel, so the order must match the
// panel constants.
const char* kPanelNames[] = {"lockSelect", "lockVideo", "lockFragment", "lockIAP", "lockCoin", "lockPlain", "lockDiamond"};
}  // namespace

GUI_ItemCard* GUI_ItemCard::Create(ItemKind kind, engine::Transform* parent) {
    static const GUIScreenDesc desc = GUIScreens::FromTemplateFile("ShopItemCard");
    engine::GameObject* root = template_card::Build(desc, parent);
    if (!root) return nullptr;
    GUI_ItemCard* card = nullptr;
    // Each kind gets its own component class on the same template, and the shared code below tells
    // them apart by kind.
    switch (kind) {
        case ItemKind::Fish: card = root->AddComponent<GUI_FishItem>(); break;
        case ItemKind::Blade: card = root->AddComponent<GUI_BladeItem>(); break;
        case ItemKind::Trail: card = root->AddComponent<GUI_TrailItem>(); break;
    }
    return template_card::Bind(card);
}

// Collects the references, tests them together, and only then attaches click handlers. Nothing is
// wired when a required part is missing, because the failed check throws.
void GUI_ItemCard::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    listLock.clear();
    for (const char* name : kPanelNames) listLock.push_back(refs.Find(name));
    FishName = refs.Get<engine::ui::Text>("FishName");
    CoinAmountUnlock = refs.Get<engine::ui::Text>("CoinAmountUnlock");
    DiamondAmountUnlockText = refs.Get<engine::ui::Text>("DiamondAmountUnlockText");
    DiamondUnlockOriginText = refs.Get<engine::ui::Text>("DiamondUnlockOriginText");
    TxtFishUnlockAdCount = refs.Get<engine::ui::Text>("TxtFishUnlockAdCount");
    TxtFishFragment = refs.Get<engine::ui::Text>("TxtFishFragment");
    FishFullImg = refs.Find("FishFullImg");
    imgSelected = refs.Find("imgSelected");
    progressLocked = refs.Find("progressLocked");
    DiscountDiamondInclude = refs.Find("DiscountDiamondInclude");
    BtnUnlockNormal = refs.Find("BtnUnlockNormal");
    BtnUnlockMulti = refs.Find("BtnUnlockMulti");
    bgDefault = refs.Find("bgDefault");
    bgRare = refs.Find("bgRare");
    bgIap = refs.Find("bgIap");
    TagRare = refs.Find("TagRare");
    TagLegend = refs.Find("TagLegend");
    struct Btn {
        const char* name;
        void (GUI_ItemCard::*action)();
    };
    // The coin and diamond handlers return bool and don't fit the void pointer type, so their
    // entries are null and the loop below wraps them by name. A new entry with a null action needs
    // its own branch there, or its click would call through a null pointer.
    const Btn buttons[] = {{"btnSelect", &GUI_ItemCard::OnClickSelected},
                           {"btnVideo", &GUI_ItemCard::OnClickWatchVideo},
                           {"btnCoin", nullptr},
                           {"btnDiamond", nullptr},
                           {"btnLocked", &GUI_ItemCard::OnClickOnLockItem},
                           {"btnIAP", &GUI_ItemCard::OnClickIAPLock}};
    // Kept in the order of the table above, since the wiring loop pairs both by index and
    // btnSelect is taken from position 0.
    std::vector<engine::ui::Button*> found;
    for (const Btn& b : buttons) found.push_back(refs.Get<engine::ui::Button>(b.name));
    if (!refs.Check()) throw std::runtime_error(refs.error());
    for (size_t i = 0; i < found.size(); ++i) {
        auto action = buttons[i].action;
        std::function<void()> fn;
        if (std::string(buttons[i].name) == "btnCoin")
            fn = [this] { OnClickCoinUnlock(); };
        else if (std::string(buttons[i].name) == "btnDiamond")
            fn = [this] { OnClickDiamondUnlock(); };
        else
            fn = [this, action] { (this->*action)(); };
        found[i]->onClick.Add(engine::Delegate<void()>::Keyed(this, buttons[i].name, fn));
    }
    btnSelect = found[0]->gameObject();
    preview = FishFullImg->AddComponent<FishPreview>();
    LocalizedText::BindAll(*gameObject());
}

void GUI_ItemCard::OnEnable() {
    if (MessageBus* bus = MessageBus::TryInstance()) {
        auto l = MessageBus::Listener::Keyed(this, "CheckUnlockStatus", [this](const Message&) { CheckUnlockStatus(); });
        // Removing the listener before adding it leaves one subscription even if the card is
        // enabled twice. The match works by key, so the lambda's content doesn't matter.
        bus->Unsubscribe(MessageBusType::RequestUpdateShopItem, l);
        bus->Subscribe(MessageBusType::RequestUpdateShopItem, l);
    }
}

void GUI_ItemCard::OnDisable() {
    // The empty lambda is never run; owner and name must equal those used in OnEnable for the
    // removal to find its listener.
    if (MessageBus* bus = MessageBus::TryInstance())
        bus->Unsubscribe(MessageBusType::RequestUpdateShopItem,
                         MessageBus::Listener::Keyed(this, "CheckUnlockStatus", [](const Message&) {}));
}

// Looks the item up in the catalogue of its kind. A missing configuration, item or shop entry
// yields Unknown, which CheckUnlockStatus answers by leaving the panels as they are.
CardUnlock GUI_ItemCard::UnlockType() const {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return CardUnlock::Unknown;
    const auto& c = cfg->FishDataConfig;
    switch (kind) {
        case ItemKind::Fish:
            if (auto* f = c.GetFishShopById(Id); f && f->ShopData) return FromFish(f->ShopData->UnlockType);
            break;
        case ItemKind::Blade:
            if (auto* b = c.GetBladeShopById(Id); b && b->ShopData) return FromBladeLike(b->ShopData->UnlockType);
            break;
        case ItemKind::Trail:
            if (auto* t = c.GetTrailShopById(Id); t && t->ShopData) return FromBladeLike(t->ShopData->UnlockType);
            break;
    }
    return CardUnlock::Unknown;
}

// Gives the catalogue number, whose meaning depends on the unlock type: a price for coin and
// diamond items, a number of views for video items. Missing data gives 0.
int GUI_ItemCard::ValueRequireUnlock() const {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return 0;
    const auto& c = cfg->FishDataConfig;
    if (kind == ItemKind::Fish)
        if (auto* f = c.GetFishShopById(Id); f && f->ShopData) return f->ShopData->ValueRequireUnlock;
    if (kind == ItemKind::Blade)
        if (auto* b = c.GetBladeShopById(Id); b && b->ShopData) return b->ShopData->ValueRequireUnlock;
    if (kind == ItemKind::Trail)
        if (auto* t = c.GetTrailShopById(Id); t && t->ShopData) return t->ShopData->ValueRequireUnlock;
    return 0;
}

std::string GUI_ItemCard::PackageContains() const {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!cfg) return {};
    const auto& c = cfg->FishDataConfig;
    if (kind == ItemKind::Fish)
        if (auto* f = c.GetFishShopById(Id); f && f->ShopData) return f->ShopData->IAP_PackageContains;
    if (kind == ItemKind::Blade)
        if (auto* b = c.GetBladeShopById(Id); b && b->ShopData) return b->ShopData->IAP_PackageContains;
    if (kind == ItemKind::Trail)
        if (auto* t = c.GetTrailShopById(Id); t && t->ShopData) return t->ShopData->IAP_PackageContains;
    return {};
}

bool GUI_ItemCard::IsOwned() const {
    UserDataService* d = Service();
    if (!d) return false;
    if (kind == ItemKind::Fish) return d->IsFishUnlocked(Id);
    if (kind == ItemKind::Blade) return d->IsBladeUnlocked(Id);
    return d->IsTrailUnlocked(Id);
}

// Counts how often the id occurs in the unlocked list, so repeated entries are meaningful here.
// Three entries for one id give 3, the progress compared with the requirement.
int GUI_ItemCard::CountValue() const {
    UserDataService* d = Service();
    if (!d) return 0;
    const UserData& u = *d->UserData();
    const auto& list = kind == ItemKind::Fish ? u.listFishUnlocked : kind == ItemKind::Blade ? u.listBladeUnlocked
                                                                                             : u.listTrailUnlocked;
    return static_cast<int>(std::count(list.begin(), list.end(), Id));
}

// Trails show their catalogue value as the diamond price; that value is what they charge too.
int GUI_ItemCard::DiamondPrice() const { return kind == ItemKind::Trail ? ValueRequireUnlock() : _valueReuireUnlock; }

void GUI_ItemCard::Init(const std::string& id, int index, std::function<void(int)> onSelect) {
    // The id comes first because UnlockType and ValueRequireUnlock both search by it.
    Id = id;
    gameObject()->SetName(id);  // screens that point at a card find it by its item id
    Index = index;
    // Progression items need a single video whatever the catalogue says, so their counter reads
    // "0/1" at the start.
    _valueReuireUnlock = UnlockType() == CardUnlock::Progression ? 1 : ValueRequireUnlock();
    ReloadObject();
    // Cards can be given a new item; clearing keeps the previous item's callback from firing too.
    OnSelect.Clear();
    OnSelect += std::move(onSelect);
}

void GUI_ItemCard::ReloadObject() {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    std::string name;
    ItemRate rate = ItemRate::Normal;
    bool iap = UnlockType() == CardUnlock::IAP;
    if (cfg) {
        const auto& c = cfg->FishDataConfig;
        if (kind == ItemKind::Fish) {
            if (auto* f = c.GetFishShopById(Id); f && f->ShopData) rate = f->ShopData->Rate;
        } else if (kind == ItemKind::Blade) {
            if (auto* b = c.GetBladeShopById(Id); b && b->ShopData) rate = b->ShopData->Rate, name = b->ShopData->Name;
        } else if (auto* t = c.GetTrailShopById(Id); t && t->ShopData) {
            rate = t->ShopData->Rate, name = t->ShopData->Name;
        }
    }
    if (FishPreview* p = preview.Get())
        p->ShowItem(kind == ItemKind::Fish    ? FishPreview::Item::Fish
                    : kind == ItemKind::Blade ? FishPreview::Item::Blade
                                              : FishPreview::Item::Trail,
                    Id);
    if (engine::ui::Text* t = FishName.Get()) {
        // Fish are named by id, blades and trails by catalogue name with the id as fallback. Fish
        // "orca" gives ID_FISH_NAME_orca, and a blade named Ice gives ID_BLADE_NAME_ice.
        const std::string key = kind == ItemKind::Fish    ? "ID_FISH_NAME_" + Lower(Id)
                                : kind == ItemKind::Blade ? "ID_BLADE_NAME_" + Lower(name.empty() ? Id : name)
                                                          : "ID_TRAIL_NAME_" + Lower(name.empty() ? Id : name);
        if (auto* lt = t->gameObject()->GetComponent<LocalizedText>())
            lt->SetEntry("Localizatiion", key);
        else
            t->SetText(Upper(name.empty() ? Id : name));
    }
    // Trails never use several videos, whatever the remote setting says; OnFinishWatchedVideo
    // applies the same test.
    const bool multi = kind != ItemKind::Trail && CurrentRemoteConfig().AB_MultibleVideoUnlockAD;
    SetActive(BtnUnlockNormal, !multi);
    SetActive(BtnUnlockMulti, multi);
    SetText(TxtFishUnlockAdCount, std::to_string(CountValue()) + "/" + std::to_string(_valueReuireUnlock));
    CheckUnlockStatus();
    // A blade or trail sold as IAP takes the legend background even at normal rate, but not the
    // legend tag, which follows the rate alone. A normal fish sold as IAP keeps the default
    // background.
    const bool legendLook = rate == ItemRate::Legend || (kind != ItemKind::Fish && iap);
    SetActive(bgDefault, rate == ItemRate::Normal && !(kind != ItemKind::Fish && iap));
    SetActive(bgRare, rate == ItemRate::Rare);
    SetActive(bgIap, legendLook);
    SetActive(TagRare, rate == ItemRate::Rare);
    SetActive(TagLegend, rate == ItemRate::Legend);
}

// Shows one lock panel and hides the rest, then tints the item's pictures: full colour when
// selectable, darkened to kLockTint when locked. Alpha stays 1, so locked items are not
// see-through.
void GUI_ItemCard::ShowPanel(int panel) {
    for (size_t i = 0; i < listLock.size(); ++i) SetActive(listLock[i], static_cast<int>(i) == panel);
    if (engine::GameObject* img = FishFullImg.Get())
        for (auto* g : img->GetComponentsInChildren<engine::ui::Image>()) {
            float k = panel == Selectable ? 1.0f : kLockTint;
            g->color = {k, k, k, 1};
        }
}

// Reads the state back from the panels themselves and returns the first active one, or -1 before
// any has been shown.
int GUI_ItemCard::ShownPanel() const {
    for (size_t i = 0; i < listLock.size(); ++i)
        if (engine::GameObject* g = listLock[i].Get(); g && g->activeSelf()) return static_cast<int>(i);
    return -1;
}

void GUI_ItemCard::SetSelectable() {
    ShowPanel(Selectable);
    const std::string last = kind == ItemKind::Fish    ? ChoseFish::LastSelectFishAssetID()
                             : kind == ItemKind::Blade ? ChoseFish::LastSelectBladeAssetID()
                                                       : ChoseFish::LastSelectTrailAssetID();
    // The item in use can't be clicked again; its button is disabled while the selected mark is
    // on.
    if (engine::GameObject* b = btnSelect.Get())
        if (auto* button = b->GetComponent<engine::ui::Button>()) button->SetInteractable(Id != last);
    SetActive(imgSelected, Id == last);
}

void GUI_ItemCard::CheckUnlockStatus() {
    // A card that is enabled but not yet set up can already receive the broadcast, and has no item
    // to check.
    if (Id.empty()) return;
    const CardUnlock type = UnlockType();
    if (type == CardUnlock::Unknown) {
        if (kind == ItemKind::Fish) engine::log::Error("Undefine Type {}", Id);
        return;
    }
    // Free items pass as owned here and in OnClickSelected, without needing an entry in the
    // unlocked list.
    if (IsOwned() || type == CardUnlock::Free) {
        SetSelectable();
        return;
    }
    UserDataService* d = Service();
    switch (type) {
        case CardUnlock::Progression: {
            // Passing the progression step does not grant the item. It replaces the fragment panel
            // with the video panel, and a video then unlocks it.
            const bool passed = d && (kind == ItemKind::Fish    ? d->IsFishPassProgresison(Id)
                                      : kind == ItemKind::Blade ? d->IsBladePassProgression(Id)
                                                                : d->IsTrailPassProgression(Id));
            SetActive(progressLocked, !passed);
            if (passed) {
                ShowPanel(VideoLock);
            } else {
                ShowPanel(FragmentLock);
                SetText(TxtFishFragment, "0 / 1");
            }
            break;
        }
        case CardUnlock::VideoReward: ShowPanel(VideoLock); break;
        case CardUnlock::Coin:
            ShowPanel(CoinLock);
            SetText(CoinAmountUnlock, std::to_string(ValueRequireUnlock()));
            break;
        case CardUnlock::Event: ShowPanel(PlainLock); break;
        // IAP items share the diamond panel and so can be bought with diamonds as well.
        case CardUnlock::IAP:
        case CardUnlock::Diamond: {
            ShowPanel(DiamondLock);
            // The orca shows the discount block with a fixed 200 and hides the normal amount. The
            // labels don't set the charge; OnClickDiamondUnlock takes it from DiamondPrice.
            const bool orca = kind == ItemKind::Fish && Id == "orca";
            SetActive(DiscountDiamondInclude, orca);
            if (engine::ui::Text* t = DiamondAmountUnlockText.Get()) t->gameObject()->SetActive(!orca);
            SetText(DiamondUnlockOriginText, orca ? "200" : "");
            SetText(DiamondAmountUnlockText, std::to_string(DiamondPrice()));
            break;
        }
        default: break;
    }
}

void GUI_ItemCard::OnClickSelected() {
    PlayPress();
    UserDataService* d = Service();
    if (!d) return;
    UserData& u = *d->UserData();
    // Stops a selection that reaches here without ownership, so the record never points at an item
    // the player can't use.
    if (!IsOwned() && UnlockType() != CardUnlock::Free) {
        engine::log::Error("GUI_ItemCard: {} is not owned and cannot be selected", Id);
        return;
    }
    // The choice goes into both the record and ChoseFish before the broadcast, so cards that check
    // themselves during it see the new selection.
    if (kind == ItemKind::Fish) ChoseFish::lastSelectFishId = u.FishIdSelected = Id;
    if (kind == ItemKind::Blade) ChoseFish::lastSelectBladeId = u.BladeIdSelected = Id;
    if (kind == ItemKind::Trail) ChoseFish::lastSelectTrailId = u.TrailIdSelected = Id;
    d->Save();
    OnSelect(Index);
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    CheckUnlockStatus();
    // An open shop keeps its own selected ids, so they are updated before its preview is drawn
    // again.
    if (ShopScreen* shop = ShownShop()) {
        if (kind == ItemKind::Fish) shop->fishIdSelected = Id, shop->SetDescFish();
        if (kind == ItemKind::Blade) shop->bladeIdSelected = Id, shop->SetDecsBlade();
        if (kind == ItemKind::Trail) shop->trailIdSelected = Id;
        shop->RefreshFishRender();
    }
}

// Passes the unlock to the service by kind. Video views call it with full false, coin and diamond
// purchases with full true; trails take no video flag.
void GUI_ItemCard::Unlock(bool full, bool byVideo) {
    UserDataService* d = Service();
    if (!d) return;
    if (kind == ItemKind::Fish) d->UnlockFish(Id, full, byVideo);
    if (kind == ItemKind::Blade) d->UnlockBlade(Id, full, byVideo);
    if (kind == ItemKind::Trail) d->UnlockTrail(Id, full);
}

void GUI_ItemCard::OnClickWatchVideo() {
    PlayPress();
    QmAdsManager* ads = QmAdsManager::Instance();
    if (!ads) return;
    engine::Ref<GUI_ItemCard> self = this;
    ads->ShowRewardedVideoAd("shop_mfzs", [self] {
        if (GUI_ItemCard* c = self.Get()) c->OnFinishWatchedVideo(true);
    });
}

// Records one view, and selects the item once enough are in. With several videos on and 3 needed,
// views 1 and 2 only redraw the counter, unless the service already reports the item as owned.
void GUI_ItemCard::OnFinishWatchedVideo(bool success) {
    if (!success) {
        Open(GUIName::GUI_MessagePopupHandler);
        return;
    }
    Unlock(false, true);
    const bool multi = kind != ItemKind::Trail && CurrentRemoteConfig().AB_MultibleVideoUnlockAD;
    if (!multi || CountValue() >= _valueReuireUnlock || IsOwned()) {
        OnClickSelected();
        if (kind == ItemKind::Fish) QmEventMgr::Action(QMClient::QMMessage::UnlockFish{});
        if (kind == ItemKind::Blade) QmEventMgr::Action(QMClient::QMMessage::UnlockBlase{});
    }
    int& assetIndex = kind == ItemKind::Fish    ? UserDataService::fishAssetIndex
                      : kind == ItemKind::Blade ? UserDataService::bladeAssetIndex
                                                : UserDataService::trailAssetIndex;
    // A negative index means the card has no place in a list, so the stored position is kept.
    if (Index >= 0) assetIndex = Index;
    ReloadObject();
}

void GUI_ItemCard::AfterPaidUnlock() {
    int& assetIndex = kind == ItemKind::Fish    ? UserDataService::fishAssetIndex
                      : kind == ItemKind::Blade ? UserDataService::bladeAssetIndex
                                                : UserDataService::trailAssetIndex;
    if (Index >= 0) assetIndex = Index;
}

bool GUI_ItemCard::OnClickCoinUnlock() {
    PlayPress();
    UserDataService* d = Service();
    // An owned item ends here, so a repeated press can't charge twice.
    if (!d || IsOwned()) return false;
    // A non-zero CoinValueForPayUser overrides the normal price. Otherwise fish pay the value
    // cached by Init, and blades and trails the catalogue value.
    const int price = CoinValueForPayUser != 0 ? CoinValueForPayUser : kind == ItemKind::Fish ? _valueReuireUnlock
                                                                                               : ValueRequireUnlock();
    // The balance is checked here, in the spend, whatever button led to it.
    if (price < 0 || d->UserData()->CoinBalance < price) {
        Open(GUIName::GUI_CoinPackOfferHandler);
        return false;
    }
    // The order matters: the unlock must come before OnClickSelected, which refuses items that are
    // not owned, and payment and unlock are saved together before the new balance is announced.
    d->MinusCoinBalance(price);
    Unlock(true, false);
    AfterPaidUnlock();
    d->Save(true);
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    OnClickSelected();
    GUIManagerBase* gui = fw::Gui();
    // Buying the tutorial's fish while its screen is open moves that tutorial to its third step.
    if (kind == ItemKind::Fish && Id == TutorialCoin::kFishId && gui && gui->IsShowed(GUIName::GUI_TutorialCoinHandler))
        if (auto* tutorial = gui->GetGUI<TutorialCoin>(GUIName::GUI_TutorialCoinHandler)) tutorial->Step3();
    if (kind == ItemKind::Trail)
        QmEventMgr::Action(QMClient::QMMessage::PackageUpdate{false});
    else
        ReloadObject();
    return true;
}

bool GUI_ItemCard::OnClickDiamondUnlock() {
    PlayPress();
    UserDataService* d = Service();
    if (!d || IsOwned()) return false;
    const int price = DiamondPrice();
    // A balance equal to the price is enough: 100 diamonds buy an item at 100, while 99 opens the
    // diamond offer and changes nothing.
    if (price < 0 || d->UserData()->DiamondBalance < price) {
        Open(GUIName::GUI_DiamondPackOfferHandler);
        return false;
    }
    d->MinusDiamondBalance(price);
    Unlock(true, false);
    AfterPaidUnlock();
    d->Save(true);
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    OnClickSelected();
    // Trails announce a package update instead of redrawing this card directly.
    if (kind == ItemKind::Trail)
        QmEventMgr::Action(QMClient::QMMessage::PackageUpdate{false});
    else
        ReloadObject();
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowCutScreenAdDelay("level_win_mfzs", false, 0);
    return true;
}

// Lets the player look at a locked item. It sets the shop's own ids and preview but not the
// record, so the item in use stays the same.
void GUI_ItemCard::OnClickOnLockItem() {
    if (IsOwned()) return;
    if (ShopScreen* shop = ShownShop()) {
        if (kind == ItemKind::Fish) shop->fishIdSelected = Id, shop->SetDescFish();
        if (kind == ItemKind::Blade) shop->bladeIdSelected = Id, shop->SetDecsBlade();
        if (kind == ItemKind::Trail) shop->trailIdSelected = Id;
        shop->RefreshFishRender();
    }
}

void GUI_ItemCard::OnClickIAPLock() {
    PlayPress();
    const std::string pack = PackageContains();
    // The pack id is announced even when the shop isn't showing, so listeners elsewhere can react;
    // an open shop is then asked to show that pack.
    MessageBus::Annouce(Message(MessageBusType::OnClickIAPLock, pack));
    if (ShopScreen* shop = ShownShop()) shop->ShowPackageByProductID(pack);
}
