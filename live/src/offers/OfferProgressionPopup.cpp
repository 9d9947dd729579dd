/*
 * Presents the reward of one progression step and hands it over for a watched video, diamonds,
 * coins or a plain coin claim. Show stores the step's data, RefreshData derives picture, texts,
 * price and the one visible button from it, and CallbackFinishAnim reveals the texts shortly
 * after. The paying handlers charge first, then UnlockItem grants the reward and FinishWatchVideo
 * notifies the opener. They rely on the shop item and prices left by RefreshData, so it has to run
 * before a button is used. Separately, Update restarts a particle effect at a fixed interval.
 */
#include "live/offers/OfferProgressionPopup.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/TextCase.h"
#include "meta/home/ChoseFish.h"
#include "meta/popups/TextFormat.h"
#include "meta/progression/UiArt.h"
#include "sdk/ads/QmAdsManager.h"

namespace {

constexpr const char* kVideoPlacement = "pass_mfzs";
constexpr float kFinishAnimDelay = 0.3f;

using user_record::loaded::Service;

GameConfigManager* Config() { return GameConfigManager::TryInstance(); }

using fw::Lower;

// Re-enables the format localiser because PutPlain may have switched it off when an earlier step
// used the same text.
void PointAt(engine::ui::Text* text, const std::string& key) {
    if (!text) return;
    SetLocalizedText(*text, key, {});
    if (auto* lf = text->gameObject()->GetComponent<LocalizedFormatText>()) lf->SetEnabled(true);
}

// Plain text with the object's localiser switched off.
void PutPlain(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    // The localisers go off before the text is set, so that they do not write their own string
    // over a value such as a price.
    if (auto* lt = text->gameObject()->GetComponent<LocalizedText>()) lt->SetEnabled(false);
    if (auto* lf = text->gameObject()->GetComponent<LocalizedFormatText>()) lf->SetEnabled(false);
    text->SetText(value);
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// A callback must not take the popup down with it.
void RunSafely(const std::function<void()>& f, const char* what) {
    // An empty function is skipped, since calling one would itself throw.
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        engine::log::Error("OfferProgressionPopup::{}:: {}", what, e.what());
    } catch (...) {
        engine::log::Error("OfferProgressionPopup::{}:: the action failed", what);
    }
}

void Announce(MessageBusType type) { MessageBus::Annouce(Message(type)); }

// Removes the pictures drawn under holder.
void ClearPictures(engine::GameObject* holder) {
    // Removes all children whatever their name. The fishGo and bladeGo previews hang under the
    // same holder, so they go too.
    if (!holder) return;
    std::vector<engine::GameObject*> drawn;
    for (engine::Transform* child : holder->transform().children()) drawn.push_back(child->gameObject());
    for (engine::GameObject* go : drawn) engine::DestroyImmediate(go);
}

}  // namespace

void OfferProgressionPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtUnlocked = refs.Get<engine::ui::Text>("txtUnlocked");
    txtDescription = refs.Get<engine::ui::Text>("txtDescription");
    imgProgress = refs.Find("imgProgress");
    btnClaim = refs.Get<engine::ui::Button>("btnClaim");
    btnBuyDiamond = refs.Get<engine::ui::Button>("btnBuyDiamond");
    btnBuyCoin = refs.Get<engine::ui::Button>("btnBuyCoin");
    btnClaimCoin = refs.Get<engine::ui::Button>("btnClaimCoin");
    txtPriceDiamond = refs.Get<engine::ui::Text>("txtPriceDiamond");
    txtPriceCoin = refs.Get<engine::ui::Text>("txtPriceCoin");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    particleEffect = refs.Find("particleEffect");
    // The Get() results below are dereferenced unchecked, which is sound only after this test has
    // passed.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnClaim.Get()->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickAdsReward));
    btnBuyDiamond.Get()->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickDiamondUnlock));
    btnBuyCoin.Get()->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickCoinUnlock));
    btnClaimCoin.Get()->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClaimCoin));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    if (auto* relay = gameObject()->AddComponent<CallbackOfferProgressionEndgame>()) relay->Root = this;
    LocalizedText::BindAll(*gameObject());
}

bool OfferProgressionPopup::Show(const GUIParams& parameter) {
    // Must come first: RefreshData and the delayed callback both read data.
    KeepData(parameter, data);
    if (engine::GameObject* pic = imgProgress.Get()) {
        // An earlier blade step turns the holder by 30 degrees, which would tilt the next picture
        // if it were not reset.
        pic->transform().SetLocalScale({1, 1, 1});
        pic->transform().SetLocalRotation(0);
        // The holder's own image is switched off so that only the pictures drawn beneath it are
        // seen.
        if (auto* img = pic->GetComponent<engine::ui::Image>()) img->SetEnabled(false);
        ClearPictures(pic);
    }
    RefreshData();
    // Cancels a reveal still pending from an earlier Show, so reopening within the delay leaves
    // one callback and not two.
    CancelInvoke("CallbackFinishAnim");
    Invoke("CallbackFinishAnim", kFinishAnimDelay, [this] { CallbackFinishAnim(); });
    return GUIBase::Show(parameter);
}

void OfferProgressionPopup::Hide(const GUIParams& parameter) { GUIBase::Hide(parameter); }

void OfferProgressionPopup::OnBeginShowing() {
    // Both texts stay hidden until CallbackFinishAnim turns them on.
    SetActive(txtUnlocked.Get(), false);
    SetActive(txtDescription.Get(), false);
    GUIBase::OnBeginShowing();
}

// Each button is tied to one look, so choosing a look shows its button and hides the other three.
// CallbackFinishAnim later tells the price to write from which button is active.
void OfferProgressionPopup::SetLook(int look) {
    vs = look;
    SetActive(btnClaim.Get(), look == VideoOffer);
    SetActive(btnBuyDiamond.Get(), look == DiamondPrice);
    SetActive(btnBuyCoin.Get(), look == CoinPrice);
    SetActive(btnClaimCoin.Get(), look == CoinClaim);
}

// Clears the references after destroying, so calling it again, or with no preview made, does
// nothing.
void OfferProgressionPopup::ClearPreviews() {
    if (engine::GameObject* f = fishGo.Get()) engine::DestroyImmediate(f);
    if (engine::GameObject* b = bladeGo.Get()) engine::DestroyImmediate(b);
    fishGo = nullptr;
    bladeGo = nullptr;
}

void OfferProgressionPopup::RefreshData() {
    auto* claim = btnClaim.Get();
    ClearPreviews();
    if (!data) {
        engine::log::Error("data is null");
        if (claim) claim->SetInteractable(false);
        cooldownEffect = 0;
        return;
    }
    UserDataService* service = Service();
    GameConfigManager* config = Config();
    // Users who have not paid before are offered the video; prices and the direct coin claim are
    // for paying users.
    const bool paying = service && service->userData->isPayUser;
    const ProgressionUserInfo& step = data->ProgressionInfo;
    const std::string& type = step.CurrentTypeProgression;
    const std::string& id = step.CurrentIDProgression;
    engine::GameObject* picture = imgProgress.Get();
    // The default look; it stays unless priced or the coin branch below replaces it.
    SetLook(VideoOffer);

    // Replaces the current picture. The rotation is applied to the holder, so steps that need none
    // pass 0 to undo an earlier turn.
    auto showPicture = [&](const std::string& art, engine::Vector2 size, float rotation) {
        if (!picture) return;
        ClearPictures(picture);
        ui_art::Make(&picture->transform(), "Picture", art, {0, 0}, size);
        picture->transform().SetLocalRotation(rotation);
    };
    // Diamonds win over coins: (0, 500) shows a price of 500 diamonds, (1500, 0) one of 1500
    // coins. For a non-paying user it returns at once and the video look stays.
    auto priced = [&](int coins, int diamonds) {
        if (!paying) return;
        coinNeedToUnlock = coins;
        if (diamonds > 0) diamondNeedToUnlock = diamonds;
        SetLook(diamonds > 0 ? DiamondPrice : CoinPrice);
    };
    auto ready = [&] {
        if (claim) claim->SetInteractable(true);
    };

    if (type == "fish" || type == "blade" || type == "trail" || type == "map") {
        // Emptied before the lookup, so if that fails the item of an earlier step cannot be
        // granted by mistake.
        getShopItem.reset();
        const ShopItem* shop = nullptr;
        ItemRate rate = ItemRate::Normal;
        if (config) {
            FishDataConfig& cat = config->FishDataConfig;
            if (type == "fish") {
                if (const FishData* f = cat.GetFishShopById(id); f && f->ShopData) {
                    // Points into the configuration's own entry, so it is used only within this
                    // call; what later handlers need is copied into getShopItem.
                    shop = &*f->ShopData;
                    rate = f->ShopData->Rate;
                }
            } else if (type == "blade") {
                if (const BladeData* b = cat.GetBladeShopById(id); b && b->ShopData) {
                    shop = &*b->ShopData;
                    rate = b->ShopData->Rate;
                }
            } else if (type == "trail") {
                if (const TrailData* t = cat.GetTrailShopById(id); t && t->ShopData) {
                    shop = &*t->ShopData;
                    rate = t->ShopData->Rate;
                }
            } else if (MapData* m = cat.GetMapById(id); m && m->Id == id && m->ShopData) {
                // The Id is compared once more, so an entry for some other map counts as not
                // found. Rate stays Normal for maps.
                shop = &*m->ShopData;
            }
        }
        // Leaves getShopItem empty, which makes OnClickAdsReward and UnlockItem return without
        // granting anything.
        if (!shop) {
            engine::log::Error("OfferProgressionPopup: no shop entry for {} '{}'", type, id);
            cooldownEffect = 0;
            return;
        }
        // UnlockItem later switches on this Type, not on the step's type string.
        getShopItem = ShopPart{shop->Type(), shop->Name, rate};
        const FishAssetsConfig* art = config ? &config->FishAssetsConfig : nullptr;
        if (type == "fish") {
            // No null checks are needed on config and f: shop was set only because config existed
            // and this same lookup succeeded.
            const FishData* f = config->FishDataConfig.GetFishShopById(id);
            // An item without its own AssetId uses its item id to find the art.
            const FishAsset* a = art ? art->FindFishAssetById(f->AssetId.empty() ? id : f->AssetId) : nullptr;
            // Legend fish get the large body art as a separate preview object; other rates get the
            // ordinary 250 by 250 picture.
            if (rate == ItemRate::Legend && a && picture) {
                fishGo = ui_art::Make(&picture->transform(), "fishGo", a->Body, {0, 30}, {420, 300});
            } else if (a) {
                showPicture(a->Img, {250, 250}, 0);
            }
            PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_FISH_UNLOCKED");
            // The key is built from the lower-cased shop name, so a fish named Shark reads
            // ID_FISH_DESC_shark.
            PointAt(txtDescription.Get(), "ID_FISH_DESC_" + Lower(shop->Name));
            // Fish cost 500 diamonds at Legend, 1500 coins at Rare and 500 coins at any other
            // rate.
            if (rate == ItemRate::Legend) priced(0, 500);
            else priced(rate == ItemRate::Rare ? 1500 : 500, 0);
        } else if (type == "blade") {
            const BladeData* b = config->FishDataConfig.GetBladeShopById(id);
            const BladeAsset* a = art ? art->FindBladeAssetById(b->AssetId.empty() ? id : b->AssetId) : nullptr;
            if (rate == ItemRate::Legend && a && picture) {
                bladeGo = ui_art::Make(&picture->transform(), "bladeGo", a->Lv1, {0, 0}, {460, 300});
                // Turns the preview itself, whereas showPicture turns the holder.
                bladeGo.Get()->transform().SetLocalRotation(30);
            } else if (a) {
                showPicture(a->Img, {250, 250}, 30);
            }
            PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_HORN_UNLOCKED");
            // Blades cost 500 diamonds at Legend, 1000 coins at Rare and 250 coins otherwise.
            if (rate == ItemRate::Legend) priced(0, 500);
            else priced(rate == ItemRate::Rare ? 1000 : 250, 0);
        } else if (type == "trail") {
            const TrailData* t = config->FishDataConfig.GetTrailShopById(id);
            const TrailAsset* a = art ? art->FindTrailAssetById(t->AssetId.empty() ? id : t->AssetId) : nullptr;
            if (a) showPicture(a->Img, {455, 307}, 0);
            PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_TRAIL_UNLOCKED");
            // Trails have one price whatever their rate.
            priced(1000, 0);
        } else {
            // Maps never call priced, so even paying users keep the video button here.
            if (const MapAsset* a = art ? art->FindMapAssetById(id) : nullptr) showPicture(a->Img, {500, 500}, 0);
            PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_MAP_UNLOCKED");
        }
        ready();
    } else if (type == "coin") {
        if (config)
            if (const CoinAsset* a = config->FishAssetsConfig.FindCoinAssetById(id)) showPicture(a->Img, {412, 296}, 0);
        PointAt(txtUnlocked.Get(), "ID_GUI_PROGESSION_COIN_UNLOCKED");
        // An amount of 250 is shown as +250, written plain because it is a number and not a key.
        PutPlain(txtDescription.Get(), "+" + std::to_string(step.CurrentCoinProgression));
        // Paying users may take the coins directly; the others watch the video for them.
        SetLook(paying ? CoinClaim : VideoOffer);
        ready();
    } else {
        engine::log::Info("Undefine type:{}", type);
        if (auto* t = txtUnlocked.Get()) PutPlain(t, "");
        // With an unknown type there is nothing to grant, so the button is blocked.
        if (claim) claim->SetInteractable(false);
    }
    // Restarting the count puts the next effect a full interval after the refresh.
    cooldownEffect = 0;
}

// Runs after the delay set in Show. It reads the paying flag afresh and writes only the price
// whose button is active, using the amount stored by priced.
void OfferProgressionPopup::CallbackFinishAnim() {
    SetActive(txtUnlocked.Get(), true);
    UserDataService* service = Service();
    const bool paying = service && service->userData->isPayUser;
    if (!paying) {
        SetLook(VideoOffer);
    } else if (btnBuyDiamond.Get() && btnBuyDiamond.Get()->gameObject()->activeSelf()) {
        PutPlain(txtPriceDiamond.Get(), std::to_string(diamondNeedToUnlock));
    } else if (btnBuyCoin.Get() && btnBuyCoin.Get()->gameObject()->activeSelf()) {
        PutPlain(txtPriceCoin.Get(), std::to_string(coinNeedToUnlock));
    }
    const std::string type = data ? data->ProgressionInfo.CurrentTypeProgression : std::string();
    // RefreshData writes a description only for fish and coin steps; for the other types the text
    // could still be that of an earlier step.
    SetActive(txtDescription.Get(), type == "fish" || type == "coin");
}

// ---------------------------------------------------------------- buttons

void OfferProgressionPopup::OnClickAdsReward() {
    // A coin step has no shop item; its video grants the coins.
    const bool coinStep = data && data->ProgressionInfo.CurrentTypeProgression == "coin";
    // Without an item or a coin step the video would earn nothing, so no ad is started.
    if (!getShopItem && !coinStep) return;
    auto* ads = QmAdsManager::TryInstance();
    if (!ads) {
        QmAdsManager::ShowAdFail();
        return;
    }
    // The ad may end after the popup is destroyed; the Ref then yields null and the callback does
    // nothing.
    engine::Ref<OfferProgressionPopup> self = this;
    ads->ShowRewardedVideoAd(kVideoPlacement, [self] {
        OfferProgressionPopup* popup = self.Get();
        if (!popup) return;
        // Grants before notifying, so the opener's action already finds the reward in the user
        // data.
        popup->UnlockItem();
        popup->FinishWatchVideo();
    });
}

void OfferProgressionPopup::OnClickDiamondUnlock() {
    UserDataService* service = Service();
    if (!service) return;
    // An exact balance is enough: 500 against a price of 500 goes through. With less, the diamond
    // offer opens and this popup stays up.
    if (service->userData->DiamondBalance < diamondNeedToUnlock) {
        if (auto* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_DiamondPackOfferHandler);
        return;
    }
    service->MinusDiamondBalance(diamondNeedToUnlock);
    // Announced after the deduction, so listeners that read the balance see the new amount.
    Announce(MessageBusType::UpdateDiamondBalance);
    service->SetDirty();
    service->Save(false);
    UnlockItem();
    FinishWatchVideo();
}

void OfferProgressionPopup::OnClickCoinUnlock() {
    UserDataService* service = Service();
    if (!service) return;
    // Same order as the diamond purchase: 1499 coins against 1500 lead to the coin offer, 1500 pay
    // and leave 0.
    if (service->userData->CoinBalance < coinNeedToUnlock) {
        if (auto* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_CoinPackOfferHandler);
        return;
    }
    service->MinusCoinBalance(coinNeedToUnlock);
    Announce(MessageBusType::UpdateCoinBalance);
    service->SetDirty();
    service->Save(false);
    UnlockItem();
    FinishWatchVideo();
}

// Adds the coins here without going through UnlockItem. The opener is notified even when the
// checks fail and nothing is added.
void OfferProgressionPopup::OnClickClaimCoin() {
    UserDataService* service = Service();
    if (data && service && data->ProgressionInfo.CurrentTypeProgression == "coin" &&
        data->ProgressionInfo.CurrentCoinProgression > 0) {
        service->PlusCoinBalance(data->ProgressionInfo.CurrentCoinProgression);
        Announce(MessageBusType::UpdateCoinBalance);
        service->SetDirty();
        service->Save(false);
        HideSelf();
    }
    FinishWatchVideo();
}

void OfferProgressionPopup::OnClickClose() {
    if (data && data->ActionClose) {
        // Taken out of data before it runs, so a second click or a nested close cannot run it
        // twice.
        auto action = std::move(data->ActionClose);
        // A moved-from function has an unspecified state, so it is emptied explicitly for the test
        // above.
        data->ActionClose = nullptr;
        RunSafely(action, "OnClickClose");
    }
    // Reached even if the action throws, because RunSafely catches and logs it.
    if (auto* gui = fw::Gui()) gui->HideGUIQueue(GUIName::GUI_OfferProgressionHandler);
}

// Used after purchases and coin claims as well as videos. Unlike ActionClose, the action is not
// cleared after running.
void OfferProgressionPopup::FinishWatchVideo() {
    if (data) RunSafely(data->ActionFinishWatchVideo, "ActionFinishWatchVideo");
}

// Hides without running ActionClose, which belongs to OnClickClose alone.
void OfferProgressionPopup::HideSelf() {
    if (auto* gui = fw::Gui()) gui->HideGUIQueue(GUIName::GUI_OfferProgressionHandler);
}

// Grants the step's reward and closes the popup. It charges nothing, so callers settle the price
// or the video beforehand.
void OfferProgressionPopup::UnlockItem() {
    UserDataService* service = Service();
    if (!data || !service) return;
    UserData& u = *service->userData;
    const ProgressionUserInfo& step = data->ProgressionInfo;
    const std::string& id = step.CurrentIDProgression;
    // Handled before the getShopItem test because coin steps have no shop item. An amount of 0
    // grants nothing and leaves the popup open.
    if (step.CurrentTypeProgression == "coin") {
        if (step.CurrentCoinProgression > 0) {
            service->PlusCoinBalance(step.CurrentCoinProgression);
            Announce(MessageBusType::UpdateCoinBalance);
            service->Save(true);
            HideSelf();
        }
        return;
    }
    if (!getShopItem) return;
    switch (getShopItem->Type) {
        case ShopItemType::Fish:
            service->UnlockFish(id, false, false);
            // The new fish also becomes the selected one, both in the user record and in
            // ChoseFish, so the two agree. Blades and trails below follow the same pattern.
            u.FishIdSelected = id;
            ChoseFish::lastSelectFishId = id;
            service->Save(true);
            break;
        case ShopItemType::Blade:
            service->UnlockBlade(id, false, false);
            u.BladeIdSelected = id;
            ChoseFish::lastSelectBladeId = id;
            service->SetDirty();
            service->Save(false);
            break;
        case ShopItemType::Trail:
            service->UnlockTrail(id, false);
            u.TrailIdSelected = id;
            ChoseFish::lastSelectTrailId = id;
            service->SetDirty();
            service->Save(false);
            break;
        case ShopItemType::Map:
            // The ladder unlocked the map when the step was passed; the claim confirms it
            // (once) and opens the ocean map's door instead of leaving the offer up.
            u.IsActiveMapOcean = true;
            service->UnlockMap(id);
            break;
        default:
            engine::log::Error("Should not happen, type not found");
            // Returns past HideSelf, so the popup stays up when nothing was granted.
            return;
    }
    HideSelf();
}

// ---------------------------------------------------------------- effect loop

void OfferProgressionPopup::RestartEffect() {
    engine::GameObject* fx = particleEffect.Get();
    if (!fx) return;
    auto& tweens = engine::TweenManager::Instance();
    // Both tweens below use this transform as their target, so one call stops them both and an
    // early restart does not leave two tweens working on the same scale.
    tweens.Kill(&fx->transform());
    fx->transform().SetLocalScale({0.6f, 0.6f, 1});
    tweens.Scale(fx->transform(), 1.35f, 0.9f).SetUpdate(true).SetTarget(&fx->transform()).SetLink(fx);
    if (auto* g = fx->GetComponent<engine::ui::Graphic>()) {
        engine::Ref<engine::ui::Graphic> graphic = g;
        // Fades alpha from 0.8 to 0 over the same 0.9 as the growth from 0.6 to 1.35, so the
        // effect vanishes at full size. The Ref guards against the graphic being destroyed
        // meanwhile.
        tweens.Float(0.8f, 0.0f, 0.9f, [graphic](float a) {
                  if (engine::ui::Graphic* gr = graphic.Get()) {
                      gr->color.a = a;
                  }
              })
            .SetUpdate(true)
            .SetTarget(&fx->transform())
            .SetLink(fx);
    }
}

void OfferProgressionPopup::Update() {
    GUIBase::Update();
    // Unscaled time keeps the effect going when the game's time scale is slowed or zero.
    cooldownEffect += engine::Time::unscaledDeltaTime();
    if (cooldownEffect >= TimeIntervalEffect) {
        // Subtracting keeps the overshoot and so the average rhythm: if the interval were 2, a
        // count of 2.1 would carry 0.1 over.
        cooldownEffect -= TimeIntervalEffect;
        RestartEffect();
    }
}
