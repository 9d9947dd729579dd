/*
 * Offer screen for the fish kFishId, which can be bought, bought after a video, or tried for one
 * match. The trial lives in the player record: OnFinishWatchedVideo keeps the present fish,
 * selects kFishId and replays, and EndTrial puts the kept fish back.
 * PopupManager::ShowOfferBuySharkjira calls EndTrial and queues this screen when a trial has just
 * ended. Both buying paths meet in BuyThroughStore and finish in OnSuccessPurchase.
 */
#include "live/offers/SharkjiraOffer.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/LocalizedText.h"
#include "game/flow/GameService.h"
#include "meta/home/ChoseFish.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"

using namespace store_offer;

namespace {
constexpr const char* kVideoPlacement = "mission_mfzs";
}

void SharkjiraOffer::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    // Looked up as an object for hiding it, and again below as a button for its click.
    ButtonAds = refs.Find("ButtonAds");
    streamAdRect = refs.Get<engine::ui::RectTransform>("streamAdRect");
    imgFish = refs.Find("imgFish");
    auto* tryButton = refs.Get<engine::ui::Button>("ButtonAds");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* video = refs.Get<engine::ui::Button>("btnWatchVideo");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    tryButton->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickTry));
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickBuy));
    video->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickWatchVideo));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    // Filled once at binding, since the fish is the same for each showing.
    FillFishArt(imgFish.Get(), kFishId);
    LocalizedText::BindAll(*gameObject());
}

bool SharkjiraOffer::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    TurnOffBntTry();
    if (UserData* u = Record()) u->isShowPopupSharkjiraOffer = true;
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowStreamAds(streamAdRect.Get());
    return GUIBase::Show(parameters);
}

void SharkjiraOffer::TurnOffBntTry() {
    UserDataService* d = Service();
    // EndTrial leaves this flag set, so the try button is hidden during the trial and after it.
    if (!d || !d->UserData()->isEnableTrialSharkjira) return;
    SetActive(ButtonAds.Get(), false);
    d->Save(true);
}

void SharkjiraOffer::OnclickBuy() {
    ShowLoadingAds();
    BuyThroughStore(kPack);
}

void SharkjiraOffer::OnClickWatchVideo() {
    ShowLoadingAds();
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) {
        engine::log::Error("SharkjiraOffer::OnClickWatchVideo:: no ad facade");
        // The cover is already up at this point and no callback will follow to remove it.
        HideLoadingAds();
        return;
    }
    engine::Ref<SharkjiraOffer> self(this);
    // The video comes first, and only its callback starts the purchase, provided the screen still
    // exists.
    ads->ShowRewardedVideoAd(kVideoPlacement, [self] {
        if (SharkjiraOffer* p = self.Get()) p->BuyThroughStore(kPack);
    });
}

void SharkjiraOffer::OnClickTry() {
    AdsManager* ads = AdsManager::TryInstance();
    if (!ads) {
        // Reported as a failed video, so the player sees the same no-ad message as for a real
        // failure.
        OnFinishWatchedVideo(false, "no ad facade");
        return;
    }
    engine::Ref<SharkjiraOffer> self(this);
    // This callback also runs on failure and says so, which is why the outcome is passed on
    // instead of assumed.
    ads->ShowRewardVideoAds(kVideoPlacement, [self](bool success, const std::string& error) {
        if (SharkjiraOffer* p = self.Get()) p->OnFinishWatchedVideo(success, error);
    });
}

void SharkjiraOffer::OnSuccessPurchase(const std::string& productId) {
    if (!IsOwnPack(productId)) return;
    // The opener is told first, while this screen is still up; then the screen closes, the shop
    // opens and the unlock is announced.
    if (data) Run(data->onSuccess);
    HideLoadingAds();
    CloseAfterGrant();
    OpenShopPacks();
    AnnounceUnlock(productId);
}

void SharkjiraOffer::OnClickClose() {
    if (GUIManagerBase* g = Gui()) g->HideGUIQueue(kScreen);
}

void SharkjiraOffer::OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt) {
    if (!isSuccess) {
        engine::log::Warn("SharkjiraOffer:: no trial, the video failed: {}", errorTxt);
        MessagePopupData d;
        d.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        d.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        if (GUIManagerBase* g = Gui()) g->ShowGUI(GUIName::GUI_MessagePopupHandler, {d});
        return;
    }
    UserDataService* d = Service();
    GameService* flow = GameService::TryInstance();
    // Both are needed before the record is touched: without the flow service the trial would be
    // marked as running with no match started.
    if (!d || !flow) {
        engine::log::Error("SharkjiraOffer::OnFinishWatchedVideo:: no player record or flow service");
        return;
    }
    UserData* u = d->UserData();
    // One trial per player; a second start during the trial keeps the fish chosen before it.
    if (u->isFinishTrialSharkjira) {
        engine::log::Warn("SharkjiraOffer:: the trial was already played");
        return;
    }
    // A player with fish A keeps A on the first start. A second start without this test would keep
    // kFishId instead, and EndTrial would then restore the trial fish.
    if (!u->isEnableTrialSharkjira) u->cur_FishIdSelected = u->FishIdSelected;
    u->FishIdSelected = kFishId;
    u->isEnableTrialSharkjira = true;
    HideScreen(kScreen);
    // Saved before the replay, so a match that is cut short still leaves a trial on record for
    // EndTrial to close.
    d->Save(true);
    flow->Replay();
}

void SharkjiraOffer::UnlockFish() {
    // Set even without a player record, as it belongs to the home screen and not to the save.
    ChoseFish::lastSelectFishId = kFishId;
    UserDataService* d = Service();
    if (!d) return;
    d->UserData()->FishIdSelected = kFishId;
    d->UnlockFish(kFishId);
    // Refreshed last, after the selection and the unlock, so the home screen draws the new state.
    if (GUIManagerBase* g = Gui())
        if (auto* home = g->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
}

bool SharkjiraOffer::EndTrial() {
    UserDataService* d = Service();
    if (!d) return false;
    UserData* u = d->UserData();
    // False before a trial and after a finished one; together with the flag set below, this makes
    // the call safe to repeat.
    if (!u->isEnableTrialSharkjira || u->isFinishTrialSharkjira) return false;
    // With no kept fish the present selection stays, but the trial is still closed below.
    if (u->cur_FishIdSelected.empty())
        engine::log::Error("SharkjiraOffer::EndTrial:: no fish kept from before the trial");
    else
        u->FishIdSelected = u->cur_FishIdSelected;
    // From here on OnFinishWatchedVideo refuses another trial.
    u->isFinishTrialSharkjira = true;
    d->Save(true);
    return true;
}
