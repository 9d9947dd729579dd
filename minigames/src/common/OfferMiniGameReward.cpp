/*
 * Presents the reward of a mini game and offers it through a rewarded video or, for ids in the
 * pack table, through the pack flow. Show stores the data and FillContent prepares art and texts;
 * a delayed callback then reveals them, and OnEndShowing decides which button applies. FillContent
 * sets rewardType, which both the reveal and the claim depend on, while GetPrice sets idIAP, which
 * ties purchase results to this popup. Once the popup has finished hiding, it asks the game
 * service to go home.
 */
#include "minigames/common/OfferMiniGameReward.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "RewardArt.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "data/ports/GameServicePort.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/ShopScreenData.h"
#include "framework/services/LocalizedText.h"
#include "meta/home/ChoseFish.h"
#include "live/offers/PackOffer.h"
#include "minigames/common/MiniGameRoad.h"
#include "sdk/ads/QmAdsManager.h"

using reward_art::SetActive;

namespace {
constexpr float kRevealDelay = 0.3f;
constexpr const char* kVideoPlacement = "shop_mfzs";
constexpr engine::Vector2 kPictureSize{355, 207};

// Reward id to store product id. An id listed here gets the buy button in GetPrice; an id left out
// gets the video claim button.
constexpr std::array<std::pair<const char*, const char*>, 7> kPacks{{
    {"muscle", "com.kelvane.musclefishminigame"},
    {"snowglobe", "com.kelvane.snowglobefish"},
    {"riven", "com.kelvane.rivenblademinigame"},
    {"plasma", "com.kelvane.plasmablademinigame"},
    {"snowqueen", "com.kelvane.snowqueenfish"},
    {"demon", "com.kelvane.demonblademinigame"},
    {"mjolnir", "com.kelvane.mjolnirblademinigame"},
}};

// Blades whose description text is revealed. FillContent sets a description key for every blade,
// but for an id outside this list the text object stays hidden.
bool DescribedBlade(const std::string& id) {
    return id == "demon" || id == "riven" || id == "mjolnir" || id == "plasma";
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

using user_record::loaded::Service;

using fw::Gui;
}  // namespace

// The match is exact and case-sensitive: "riven" finds its pack, "Riven" finds none. An empty
// result means that the reward has no pack.
std::string OfferMiniGameReward::PackOf(const std::string& rewardId) {
    for (const auto& [reward, pack] : kPacks)
        if (rewardId == reward) return pack;
    return {};
}

void OfferMiniGameReward::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtUnlocked = refs.Get<engine::ui::Text>("txtUnlocked");
    txtDescription = refs.Get<engine::ui::Text>("txtDescription");
    imgItem = refs.Get<engine::ui::Image>("imgItem");
    pricePackText = refs.Get<engine::ui::Text>("pricePackText");
    auto* claim = refs.Get<engine::ui::Button>("btnClaim");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* owned = refs.Get<engine::ui::Button>("btnOwned");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    engine::GameObject* preview = refs.Find("FishRender");
    // Checked before the local button pointers are dereferenced, so a template with a failed
    // reference throws here with its error text.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnClaim = claim->gameObject();
    btnBuy = buy->gameObject();
    btnOwned = owned->gameObject();
    FishRender = preview;
    claim->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickAdsReward));
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool OfferMiniGameReward::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    isItemHasUnlocked = false;
    if (auto* img = imgItem.Get()) {
        img->transform().SetLocalRotation(0);
        // Zero width and height keep the previous picture out of sight. The picture helper in
        // FillContent restores full scale for trails and blades; a fish uses FishRender instead,
        // so this image stays collapsed.
        img->transform().SetLocalScale({0, 0, 1});
        img->gameObject()->SetActive(false);
    }
    // Must come before the reveal fires, because CallbackFinishAnim picks the visible parts from
    // the rewardType set here.
    FillContent();
    Invoke("CallbackFinishAnim", kRevealDelay, [this] { CallbackFinishAnim(); });
    return GUIBase::Show(parameters);
}

void OfferMiniGameReward::FillContent() {
    if (!data) return;
    UserDataService* s = Service();
    const MiniGameData* game = MiniGameRoad::CurrentRecord();
    // The type comes from the pending game's record while the id comes from the popup data, so the
    // two agree only while the pending game is the one that opened this popup. Without a record
    // the type is None and the default branch runs.
    rewardType = game ? game->ReWardType : ItemType::None;
    const std::string& id = data->RewardID;
    engine::ui::Image* img = imgItem.Get();
    // Draws into the image object and undoes the zero scale from Show. The scale is restored even
    // if no art was found.
    auto picture = [&](float rotation) {
        if (!img) return;
        reward_art::Draw(img->gameObject(), rewardType, id, kPictureSize, rotation);
        img->transform().SetLocalScale({1, 1, 1});
    };
    auto claimable = [&] {
        if (auto* b = btnClaim.Get())
            if (auto* button = b->GetComponent<engine::ui::Button>()) button->SetInteractable(true);
    };
    switch (rewardType) {
        case ItemType::Trail:
            if (s) s->PassProgressTrail(id);
            claimable();
            picture(0);
            reward_art::PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_TRAIL_UNLOCKED");
            break;
        case ItemType::Blade:
            if (s) s->PassProgressBlade(id);
            claimable();
            // Blades are drawn turned by 30, trails upright; Draw applies the rotation to the
            // holder itself, which is why Show resets it to 0.
            picture(30);
            reward_art::PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_HORN_UNLOCKED");
            // The key ends in the lower-case id, so a reward "Demon" would look up
            // "ID_BLADE_DESC_demon".
            reward_art::PointAt(txtDescription.Get(), "ID_BLADE_DESC_" + reward_art::Lower(id));
            break;
        case ItemType::Fish:
            if (s) s->PassProgressFish(id);
            claimable();
            if (engine::GameObject* preview = FishRender.Get()) {
                // The preview is switched off while Draw replaces its children and back on
                // afterwards, so the half-built state isn't displayed.
                preview->SetActive(false);
                reward_art::Draw(preview, ItemType::Fish, id, {420, 300}, 0);
                preview->SetActive(true);
            }
            reward_art::PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_FISH_UNLOCKED");
            reward_art::PointAt(txtDescription.Get(), "ID_FISH_DESC_" + reward_art::Lower(id));
            break;
        default:
            engine::log::Error("Should not happen, type not found");
            reward_art::PointAt(txtUnlocked.Get(), "");
            break;
    }
}

// Hides the texts, both picture holders and the claim and owned buttons. The texts and the picture
// return in CallbackFinishAnim, the buttons in OnEndShowing.
void OfferMiniGameReward::OnBeginShowing() {
    if (auto* t = txtUnlocked.Get()) t->gameObject()->SetActive(false);
    if (auto* t = txtDescription.Get()) t->gameObject()->SetActive(false);
    if (auto* i = imgItem.Get()) i->gameObject()->SetActive(false);
    SetActive(btnClaim, false);
    SetActive(FishRender, false);
    SetActive(btnOwned, false);
    GUIBase::OnBeginShowing();
}

// Reveals one of the two picture holders: FishRender for a fish, imgItem for any other type. The
// description appears for every fish but only for the blades in DescribedBlade, so "plasma" shows
// it while a blade "ice" would not.
void OfferMiniGameReward::CallbackFinishAnim() {
    if (auto* t = txtUnlocked.Get()) t->gameObject()->SetActive(true);
    const std::string id = data ? data->RewardID : std::string();
    const bool fish = rewardType == ItemType::Fish;
    if (auto* t = txtDescription.Get()) t->gameObject()->SetActive(fish || DescribedBlade(id));
    if (auto* i = imgItem.Get()) i->gameObject()->SetActive(!fish);
    SetActive(FishRender, fish);
}

void OfferMiniGameReward::OnEndShowing() {
    UserDataService* s = Service();
    const std::string id = data ? data->RewardID : std::string();
    // An id found in either unlocked list switches the popup to its owned state, with neither
    // claim nor buy on offer. Otherwise GetPrice chooses between those two.
    if (s && (Contains(s->UserData()->listBladeUnlocked, id) || Contains(s->UserData()->listFishUnlocked, id))) {
        isItemHasUnlocked = true;
        SetActive(btnClaim, false);
        SetActive(btnBuy, false);
        SetActive(btnOwned, true);
    } else {
        GetPrice();
    }
    GUIBase::OnEndShowing();
}

// Chooses between claim and buy, so just one of them is active afterwards. OnclickBuy also hands
// this method to the pack flow as a callback, so it must stay callable repeatedly while the popup
// is open.
void OfferMiniGameReward::GetPrice() {
    const std::string id = data ? data->RewardID : std::string();
    const std::string pack = PackOf(id);
    if (pack.empty()) {
        SetActive(btnClaim, true);
        SetActive(btnBuy, false);
        return;
    }
    // Kept for OnclickBuy and for the purchase callbacks, which ignore any product id that differs
    // from it.
    idIAP = pack;
    SetActive(btnClaim, false);
    SetActive(btnBuy, true);
    if (auto* t = pricePackText.Get()) t->SetText(pack_offer::CountText(idIAP));
}

void OfferMiniGameReward::Update() {
    GUIBase::Update();
    cooldownEffect += engine::Time::unscaledDeltaTime();
    // Subtracting the interval instead of zeroing keeps the overshoot: with an interval of 2, a
    // value of 2.1 becomes 0.1.
    if (cooldownEffect >= TimeIntervalEffect) cooldownEffect -= TimeIntervalEffect;
}

// Nothing is granted on the click itself; the unlock waits for the ad's callback. Without an ads
// manager the click does nothing.
void OfferMiniGameReward::OnClickAdsReward() {
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) return;
    ads->ShowRewardedVideoAd(kVideoPlacement, [this] { OnClaimSuccess(); });
}

// Unlocks the reward and also selects it, both in the user record and in the matching ChoseFish
// static, so the two selections stay equal. A type other than trail, blade or fish is logged and
// clears granted, which skips the saves.
void OfferMiniGameReward::OnClaimSuccess() {
    UserDataService* s = Service();
    const std::string id = data ? data->RewardID : std::string();
    bool granted = s != nullptr;
    if (s) {
        UserData& u = *s->UserData();
        switch (rewardType) {
            case ItemType::Trail:
                s->UnlockTrail(id, false);
                u.TrailIdSelected = id;
                ChoseFish::lastSelectTrailId = id;
                break;
            case ItemType::Blade:
                s->UnlockBlade(id, false, false);
                u.BladeIdSelected = id;
                ChoseFish::lastSelectBladeId = id;
                break;
            case ItemType::Fish:
                s->UnlockFish(id, false, false);
                u.FishIdSelected = id;
                ChoseFish::lastSelectFishId = id;
                break;
            default:
                engine::log::Error("Should not happen, type not found");
                granted = false;
                break;
        }
    }
    if (granted) {
        s->Save(false);
        if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_OfferProgressionHandler);
        s->Save(true);
    }
    // Runs whether or not the item was granted. An exception from the action is logged by
    // RunSafely and does not reach the ad callback.
    if (data) reward_art::RunSafely(data->ActionFinishWatchVideo, "OfferMiniGameReward");
}

void OfferMiniGameReward::OnclickBuy() {
    // The loading screen goes up before the pack flow starts and stays until OnSuccessPurchase or
    // OnFailPurchase hides it.
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler, {});
    pack_offer::WatchTowardPack<OfferMiniGameReward>(this, idIAP, &OfferMiniGameReward::GetPrice,
                                                     &OfferMiniGameReward::OnSuccessPurchase,
                                                     &OfferMiniGameReward::OnFailPurchase);
}

void OfferMiniGameReward::OnSuccessPurchase(const std::string& productId) {
    // A result for another product belongs to another offer, so it must not close this popup or
    // its loading screen.
    if (productId != idIAP) return;
    if (data) reward_art::RunSafely(data->onSuccess, "OfferMiniGameReward");
    if (GUIManagerBase* gui = Gui()) {
        gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
        gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreenData{2, {}}});
    }
    // Announced after the shop has been requested and before this popup's object is switched off.
    MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, productId));
    gameObject()->SetActive(false);
}

void OfferMiniGameReward::OnFailPurchase(const std::string& productId, const std::string& reason) {
    if (productId != idIAP) return;
    if (data) reward_art::RunSafely(data->OnFail, "OfferMiniGameReward");
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void OfferMiniGameReward::OnClickVideoAdsEvent() {
    if (UserDataService* s = Service()) s->Save(true);
}

void OfferMiniGameReward::ButtonControl() {
    const bool muscle = data && data->RewardID == "muscle";
    SetActive(btnClaim, !muscle);
    SetActive(btnBuy, muscle);
}

// Saves first, then only hides the popup; the way home is taken in OnEndHidding.
void OfferMiniGameReward::OnClickClose() {
    if (UserDataService* s = Service()) s->Save(true);
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_OfferMiniGameRewardHandler);
}

// Home is requested here rather than in the close handler, so any hide that reaches this hook
// leaves the mini game. The loading screen is requested before the move home.
void OfferMiniGameReward::OnEndHidding() {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler, {});
    engine::Port<GameServicePort>::Get().Home();
    GUIBase::OnEndHidding();
}
