/*
 * Shows one fish in a popup that either lets the player try it or offers to unlock it. BindRefs
 * must run first, since it creates the preview and connects the buttons; Show then fills the view
 * from the data it is given. The popup decides nothing itself: each button runs a callback carried
 * in that data. Trying and closing also hide the popup, while unlocking leaves it open.
 */
#include "live/offers/TryAndOffer.h"

#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/home/FishPreview.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"
#include "sdk/ads/AdsManager.h"

void TryAndOffer::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    engine::GameObject* render = refs.Find("fishRender");
    passiveSkillText = refs.Get<engine::ui::Text>("passiveSkillText");
    tryGroup = refs.Find("tryGroup");
    offerGroup = refs.Find("offerGroup");
    auto* tryBtn = refs.Get<engine::ui::Button>("tryButton");
    auto* offerBtn = refs.Get<engine::ui::Button>("offerButton");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // Check comes before any of the pointers fetched above is dereferenced, so a template lacking
    // one of them ends in an exception with the reason, not in a null access below.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    fishRender = render->AddComponent<FishPreview>();
    tryButton = tryBtn->gameObject();
    offerButton = offerBtn->gameObject();
    tryBtn->onClick.Add(ENGINE_DELEGATE(void(), this, OnTryClicked));
    offerBtn->onClick.Add(ENGINE_DELEGATE(void(), this, OnUnlockClicked));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    LocalizedText::BindAll(*gameObject());
}

bool TryAndOffer::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    if (data) {
        UserDataService* d = UserDataService::TryInstance();
        const UserData* u = d ? d->UserData() : nullptr;
        // The preview gets the fish together with the player's selected blade; with no user record
        // the blade id is an empty string.
        if (FishPreview* preview = fishRender.Get()) preview->Init(data->FishId, u ? u->BladeIdSelected : std::string());
        const GameConfigManager* cfg = GameConfigManager::TryInstance();
        const FishData* fish = cfg ? cfg->FishDataConfig.GetFishShopById(data->FishId) : nullptr;
        // The description is an entry of the localisation table.
        if (engine::ui::Text* t = passiveSkillText.Get()) {
            // Fish data, shop data and the description may each be absent. The text is then
            // blanked, so the skill of a fish shown earlier does not remain.
            if (fish && fish->ShopData && !fish->ShopData->Description.empty())
                SetLocalizedText(*t, fish->ShopData->Description, {});
            else
                t->SetText("");
        }
        // Both groups are set from the same field, so at most one is visible, and switching type
        // on a reused view hides the other.
        PopupKit::SetActive(tryGroup, data->PopupType == Type::Try);
        PopupKit::SetActive(offerGroup, data->PopupType == Type::Offer);
    }
    return GUIBase::Show(parameters);
}

void TryAndOffer::OnBeginHidding() {
    GUIBase::OnBeginHidding();
    if (AdsManager* ads = AdsManager::TryInstance()) ads->HideBannerAds();
}

// The back key takes the same path as the close button, so OnClose runs for it too.
void TryAndOffer::OnBackKeyAndroid() { OnCloseClicked(); }

void TryAndOffer::OnCloseClicked() {
    // The callback runs while the popup is still up; hiding comes after it.
    if (data) PopupKit::RunAction(data->OnClose, "TryAndOffer::OnClose");
    Close();
}

void TryAndOffer::OnTryClicked() {
    if (data) PopupKit::RunAction(data->OnTry, "TryAndOffer::OnTry");
    Close();
}

void TryAndOffer::OnUnlockClicked() {
    // No Close here: whoever supplied OnUnlock has to hide the popup when the unlocking is done.
    if (data) PopupKit::RunAction(data->OnUnlock, "TryAndOffer::OnUnlock");
}

void TryAndOffer::Close() { PopupKit::HideScreen(GUIName::GUI_TryAndOfferHandler); }
