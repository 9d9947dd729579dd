/*
 * Offers the coins of EventManager's sleeping award, either directly or at the video amount after
 * a rewarded ad. The claim button, the close button and the back key all pay the direct amount.
 * Both routes end in AddCoin, which credits the coins, closes this popup and opens the success
 * popup. isWaitingAds links the ad request to its reward callback.
 */
#include "meta/popups/DailyCollectCoinPopup.h"

#include <stdexcept>
#include <string>

#include "data/config/GameConfigManager.h"
#include "data/player/EventManager.h"
#include "data/player/UserDataService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/CoinCollectSuccessPopup.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"
#include "sdk/ads/QmAdsManager.h"

void DailyCollectCoinPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    CoinTxt = refs.Get<engine::ui::Text>("CoinTxt");
    txtClaimAds = refs.Get<engine::ui::Text>("txtClaimAds");
    streamAdRect = refs.Get<engine::ui::RectTransform>("streamAdRect");
    auto* claim = refs.Get<engine::ui::Button>("btnClaim");
    auto* claimAds = refs.Get<engine::ui::Button>("btnClaimAds");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // The buttons are dereferenced only after the check has proved that they were found.
    BtnClaim = claim->gameObject();
    BtnClaimAds = claimAds->gameObject();
    claim->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClaim));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClaim));
    claimAds->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClaimWithAds));
    LocalizedText::BindAll(*gameObject());
}

// Used for the label as well as the payout. It gives 0 when the event manager or the player data
// service is absent.
int DailyCollectCoinPopup::Award(bool withVideo) {
    EventManager* award = EventManager::TryInstance();
    if (!award || !UserDataService::TryInstance()) return 0;
    return award->GetCoinSleepingAward(withVideo);
}

bool DailyCollectCoinPopup::Show(const GUIParams& parameters) {
    isWaitingAds = false;
    if (engine::ui::Text* t = CoinTxt.Get()) t->SetText("+" + std::to_string(Award(false)));
    if (engine::ui::Text* t = txtClaimAds.Get()) {
        const GameConfigManager* cfg = GameConfigManager::TryInstance();
        // Without a config the label shows a multiplier of 1.
        const int times = cfg ? cfg->GamePlayConfig.CoinMultipleSleepingAwardVideoAds : 1;
        SetLocalizedText(*t, "ID_GUI_DAILY_COIN_CLAIM_X", {std::to_string(times)});
    }
    PopupKit::ShowStreamAd(streamAdRect);
    return GUIBase::Show(parameters);
}

// The amount is worked out again at the press instead of being read from the label.
void DailyCollectCoinPopup::OnClickClaim() { AddCoin(Award(false)); }
void DailyCollectCoinPopup::OnBackKeyAndroid() { OnClickClaim(); }

void DailyCollectCoinPopup::OnClickClaimWithAds() {
    // Ignores further presses while a video request is pending.
    if (isWaitingAds) return;
    isWaitingAds = true;
    // Fixed before the video starts, so the callback pays the amount that applied at the press.
    const int coin = Award(true);
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) {
        QmAdsManager::ShowAdFail();
        return;
    }
    // The popup may be gone when the video ends, so the callback holds a Ref and tests it.
    engine::Ref<DailyCollectCoinPopup> self = this;
    ads->ShowRewardedVideoAd(kVideoPlacement, [self, coin] {
        DailyCollectCoinPopup* p = self.Get();
        // The flag is cleared on the first reward, so a repeated callback pays nothing. Showing
        // the popup again also clears it, which makes a late reward from the earlier showing void.
        if (!p || !p->isWaitingAds) return;
        p->isWaitingAds = false;
        p->AddCoin(coin);
    });
}

// `coin` is already a fixed number here, so completing the award below cannot change what is paid
// or shown.
void DailyCollectCoinPopup::AddCoin(int coin) {
    if (UserDataService* d = UserDataService::TryInstance(); d && d->UserData()) {
        d->PlusCoinBalance(coin);
        d->Save(true);
    }
    if (EventManager* award = EventManager::TryInstance()) award->CollectCoinCompleted();
    // Announced after the balance has changed, so listeners that read it get the new value.
    if (MessageBus::TryInstance()) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->HideGUI(GUIName::GUI_DailyCollectCoinHandler);
    CoinCollectSuccessPopup::Data data;
    data.TotalCoinCollected = coin;
    gui->ShowGUI(GUIName::GUI_CoinCollectSuccessHandler, {data});
}
