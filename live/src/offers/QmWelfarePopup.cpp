/*
 * A coin popup with a free and a video reward, and the counter that decides when it opens.
 * TryOpenWelfarePopup counts its calls in the player record and shows the popup once the count has
 * reached kOpenAt. Both rewards go through GrantCoins, which pays, saves and announces the
 * balance, and the popup closes after either.
 */
#include "live/offers/QmWelfarePopup.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"
#include "sdk/ads/QmAdsManager.h"

void QmWelfarePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    engine::GameObject* adArea = refs.Find("streamAdRect");
    auto* get = refs.Get<engine::ui::Button>("btnGet");
    auto* video = refs.Get<engine::ui::Button>("btnGetByAd");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // Converted only after the check, when the area is known to exist.
    streamAdRect = engine::ui::RectTransform::Of(adArea);
    btnGet = get->gameObject();
    get->onClick.Add(ENGINE_DELEGATE(void(), this, GetReward));
    video->onClick.Add(ENGINE_DELEGATE(void(), this, GetRewardByAd));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, Close));
    LocalizedText::BindAll(*gameObject());
}

bool QmWelfarePopup::Show(const GUIParams& parameters) {
    PopupKit::SetActive(btnGet, false);
    // A timer left from an earlier showing would otherwise bring the free button up too soon in
    // this one.
    StopCoroutine(delayShowBtnCo);
    delayShowBtnCo = StartCoroutine(DelayShowBtn());
    PopupKit::ShowStreamAd(streamAdRect);
    return GUIBase::Show(parameters);
}

engine::Routine QmWelfarePopup::DelayShowBtn() {
    // Real time, so a paused or slowed game does not hold the button back.
    co_await engine::WaitForSecondsRealtime(kShowGetAfterSeconds);
    PopupKit::SetActive(btnGet, true);
}

void QmWelfarePopup::GrantCoins(int coins) {
    UserDataService* d = UserDataService::TryInstance();
    if (!d || !d->UserData()) {
        engine::log::Error("QmWelfarePopup:: no player record, {} coins not granted", coins);
        return;
    }
    d->PlusCoinBalance(coins);
    d->Save(true);
    // The coins are already saved here; without a bus only the refresh of the display is lost.
    if (MessageBus::TryInstance()) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
}

void QmWelfarePopup::GetReward() {
    // Paid before the ad is asked for, so the reward does not depend on the ad.
    GrantCoins(kFreeCoins);
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowCutScreenAdDelay("extra_fail", true, 1);
    Close();
}

void QmWelfarePopup::GetRewardByAd() {
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) {
        // The popup stays open, which leaves the free reward within reach.
        QmAdsManager::ShowAdFail();
        return;
    }
    engine::Ref<QmWelfarePopup> self = this;
    ads->ShowRewardedVideoAd("double_mfzs", [self] {
        // Needs no popup instance: a video watched to the end pays even if the popup is gone by
        // then.
        GrantCoins(kVideoCoins);
        if (QmWelfarePopup* p = self.Get()) p->Close();
    });
}

void QmWelfarePopup::Close() { PopupKit::HideScreen(GUIName::GUI_QmWelfarePopupHandle); }

void QmWelfarePopupManager::TryOpenWelfarePopup() {
    UserDataService* d = UserDataService::TryInstance();
    UserData* u = d ? d->UserData() : nullptr;
    if (!u) {
        engine::log::Error("QmWelfarePopupManager:: no player record, the match is not counted");
        return;
    }
    // A stored count past the opening point (an edited or older record) opens it too, rather
    // than counting up for ever.
    if (u->QmWelfareGameCount >= kOpenAt) {
        u->QmWelfareGameCount = 0;
        PopupKit::ShowScreen(GUIName::GUI_QmWelfarePopupHandle);
    } else {
        ++u->QmWelfareGameCount;
    }
    // Saved on both paths, so the count carries on after a restart.
    d->Save(true);
}
