/*
 * Popup that pays diamonds for rewarded videos, up to kVideosPerDay a day. A press checks the
 * day's count and asks for a video; OnVideoWatched checks the count again, then pays, saves,
 * announces the new balance and redraws. The counts live in the player record, and UpdateUI
 * derives the whole display from them, so it has to follow each change.
 */
#include "live/offers/QmDiamondPackOffer.h"

#include <stdexcept>
#include <string>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedText.h"
#include "framework/ui/EffectButtonCtrl2.h"
#include "live/offers/StoreOffer.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/stats/YtAnalysis.h"

using namespace store_offer;

namespace {
constexpr const char* kVideoPlacement = "level_win_mfzs";
}

void QmDiamondPackOffer::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    streamAdRect = refs.Get<engine::ui::RectTransform>("streamAdRect");
    adCountTxt = refs.Get<engine::ui::Text>("adCountTxt");
    btnAd = refs.Get<engine::ui::Button>("btnAd");
    mask = refs.Find("mask");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // Has to come before btnAd is used below, since a part that was not found cannot take a
    // handler.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnAd->onClick.Add(ENGINE_DELEGATE(void(), this, OnBtnAdBuyClick));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    // Added only if the template has none; UpdateUI switches the effect on and off together with
    // the button.
    if (!btnAd->gameObject()->GetComponent<EffectButtonCtrl2>()) btnAd->gameObject()->AddComponent<EffectButtonCtrl2>();
    LocalizedText::BindAll(*gameObject());
}

bool QmDiamondPackOffer::Show(const GUIParams& parameters) {
    UpdateUI();
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowStreamAds(streamAdRect.Get());
    return GUIBase::Show(parameters);
}

void QmDiamondPackOffer::UpdateUI() {
    const UserData* u = Record();
    const int today = u ? u->DailyDiamondAdCount : 0;
    // The record's maximum is used for the text alone; the mask, the button and the payout go by
    // kVideosPerDay.
    const int most = u ? u->DailyDiamondAdMaxCount : kVideosPerDay;
    if (engine::ui::Text* t = adCountTxt.Get()) t->SetText(std::to_string(today) + "/" + std::to_string(most));
    // Exact opposite of the test for more: with a limit of 5, a count of 4 leaves the button on
    // and 5 puts up the mask.
    SetActive(mask.Get(), today > kVideosPerDay - 1);
    const bool more = today < kVideosPerDay;
    SetInteractable(btnAd, more);
    if (engine::ui::Button* b = btnAd.Get())
        if (auto* effect = b->gameObject()->GetComponent<EffectButtonCtrl2>()) effect->SetEnabled(more);
}

void QmDiamondPackOffer::OnBtnAdBuyClick() {
    // The day's videos are counted in the reward itself, whatever the button shows.
    const UserData* u = Record();
    // A missing record ends here as well, since there would be nowhere to count the video.
    if (!u || u->DailyDiamondAdCount >= kVideosPerDay) {
        engine::log::Warn("QmDiamondPackOffer:: no more diamond videos today");
        UpdateUI();
        return;
    }
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) {
        engine::log::Error("QmDiamondPackOffer::OnBtnAdBuyClick:: no ad facade");
        return;
    }
    // Raised only after the early returns, so they leave no cover behind.
    ShowLoadingAds();
    // The popup may be destroyed while the video plays; the reference then gives null and the
    // callback does nothing.
    engine::Ref<QmDiamondPackOffer> self(this);
    ads->ShowRewardedVideoAd(kVideoPlacement, [self] {
        if (QmDiamondPackOffer* p = self.Get()) p->OnVideoWatched();
    });
}

void QmDiamondPackOffer::OnVideoWatched() {
    UserDataService* d = Service();
    // Tested a second time because the count may have reached the limit between the press and the
    // end of the video.
    if (!d || d->UserData()->DailyDiamondAdCount >= kVideosPerDay) {
        HideLoadingAds();
        UpdateUI();
        return;
    }
    UserData* u = d->UserData();
    ++u->DailyDiamondAdCount;
    d->PlusDiamondBalance(kDiamondsPerVideo);
    const int lifetime = ++u->DiamondAdCount;
    // One save after all three changes keeps the balance, the day's count and the lifetime count
    // in step on disk.
    d->Save(true);
    YtAnalysis::OnTjCustom("self_get", "diamond", std::to_string(lifetime));
    // Sent after the balance has changed, so listeners that read it get the new value.
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    UpdateUI();
    HideLoadingAds();
}

void QmDiamondPackOffer::OnClickClose() { HideScreen(GUIName::GUI_DiamondPackOfferHandler); }
