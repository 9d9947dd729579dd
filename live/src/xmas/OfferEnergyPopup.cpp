/*
 * Offers energy in return for watching a rewarded video. The watch button asks the ad service for
 * a video, and its result, good or bad, ends in one handler. Failure opens a message and leaves
 * the offer up; success adds the energy within the player's limit, closes the offer and saves.
 */
#include "live/xmas/OfferEnergyPopup.h"

#include <algorithm>
#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "meta/popups/PopupKit.h"
#include "sdk/ads/AdsManager.h"

// With amount 5, current 28 and max 30 the grant is 2. Above the maximum it is negative: 35 of 30
// gives -5, which the caller adds to land on 30. The difference is taken in long long because it
// may not fit an int.
int OfferEnergyPopup::LimitedGrant(int amount, int current, int max) {
    const long long missing = static_cast<long long>(max) - current;
    // Must precede the clamp, which requires an upper bound no lower than 0.
    if (missing < 0) return static_cast<int>(std::max<long long>(missing, -2147483647LL));
    return static_cast<int>(std::clamp<long long>(amount, 0, missing));
}

void OfferEnergyPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtValue = refs.Get<engine::ui::Text>("txtValue");
    auto* watch = refs.Get<engine::ui::Button>("btnWatchVideo");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    watch->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickWtchVideo));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool OfferEnergyPopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    if (engine::ui::Text* t = txtValue.Get()) t->SetText("+" + std::to_string(value));
    return GUIBase::Show(parameters);
}

void OfferEnergyPopup::OnclickWtchVideo() {
    AdsManager* ads = AdsManager::TryInstance();
    if (!ads) {
        OnFinishWatchedVideo(false, "no ad facade");
        return;
    }
    // The video can outlast the popup. The callback holds a Ref and drops the result if the popup
    // is gone.
    engine::Ref<OfferEnergyPopup> self = this;
    ads->ShowRewardVideoAds(kPlacement, [self](bool ok, const std::string& error) {
        if (OfferEnergyPopup* p = self.Get()) p->OnFinishWatchedVideo(ok, error);
    });
}

void OfferEnergyPopup::OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt) {
    if (!isSuccess) {
        engine::log::Error("OfferEnergyPopup: video failed: {}", errorTxt);
        MessagePopupData msg;
        msg.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        msg.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {msg});
        return;
    }
    UserDataService* d = EventRewardKit::Data();
    // Without player data nothing is granted and the offer stays open.
    if (!d) return;
    UserData& u = *d->userData;
    u.CurrentEnergy += LimitedGrant(value, u.CurrentEnergy, u.MaxEnergy);
    PopupKit::HideScreen(GUIName::GUI_OfferEnergyHandler);
    d->Save(true);
}

void OfferEnergyPopup::OnClickClose() {
    engine::log::Info("Click");
    PopupKit::HideScreen(GUIName::GUI_OfferEnergyHandler);
}
