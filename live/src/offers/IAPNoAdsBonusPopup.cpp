/*
 * Presents the bonus fish that comes with the no-ads pack and lets the player equip it at once.
 * Show looks the fish up in the shop configuration and keeps its id and index for the equip
 * button. When the pack has no fish, the popup closes itself right after opening.
 */
#include "live/offers/IAPNoAdsBonusPopup.h"

#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefKeys.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/offers/NoAdsOffer.h"
#include "live/offers/StoreOffer.h"

using namespace store_offer;

void IAPNoAdsBonusPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    imgFishBonus = refs.Find("imgFishBonus");
    auto* equip = refs.Get<engine::ui::Button>("btnEquip");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    equip->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickEquip));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool IAPNoAdsBonusPopup::Show(const GUIParams& parameters) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    const PackageIAP* pack = cfg ? cfg->GameShopConfig.GetPackageIAP(IAPNoAdsConfirmPopup::kNoAds) : nullptr;
    // pack can only be non-null when cfg is, so hasFish also covers the use of cfg in the block
    // below. Only the first fish of the list is presented, even if the pack holds several.
    const bool hasFish = pack && !pack->ListFishIDItem.empty();
    if (hasFish) {
        PlayerPrefsHelper::SetInt(PlayerPrefKeys::ShowNoAdsBonus, 1);
        PlayerPrefsHelper::Save();
        fishID = pack->ListFishIDItem.front();
        fishIndex = cfg->FishDataConfig.GetFishIndexById(fishID);
        FillFishArt(imgFishBonus.Get(), fishID);
    }
    const bool shown = GUIBase::Show(parameters);
    // Without a bonus fish there is nothing to present: hidden again once the show has begun
    // (a hide from inside the show would be undone by it).
    if (!hasFish) {
        engine::log::Error("Call Hide here");
        Invoke("HideEmpty", 0, [] { HideScreen(GUIName::GUI_IAPNoAdsBonusHandler); });
    }
    return shown;
}

void IAPNoAdsBonusPopup::OnClickEquip() {
    UserData* u = Record();
    // An empty fishID means no show has found a bonus fish yet, so the current selection is kept.
    if (u && !fishID.empty()) {
        u->FishIdSelected = fishID;
        // The selected id and the shared asset index describe the same fish and have to change
        // together, before the message asks the shop items to refresh.
        UserDataService::fishAssetIndex = fishIndex;
        MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    }
    HideScreen(GUIName::GUI_IAPNoAdsBonusHandler);
}

void IAPNoAdsBonusPopup::OnClickClose() {
    HideScreen(GUIName::GUI_IAPNoAdsBonusHandler);
    // Only the close button sets this flag; equipping the fish leaves it as it was.
    if (UserData* u = Record()) u->isClosePopupNoAds = true;
}
