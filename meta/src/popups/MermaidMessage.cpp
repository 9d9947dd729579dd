/*
 * Puts a localized message in front of an offer screen. Show sets the text and hides the banner
 * ad; once showing ends, the offer underneath is switched off and the actions that restore or
 * close it are stored. Closing runs the restore action and may lead on to the newbie popup, and
 * Hide brings the banner back.
 */
#include "meta/popups/MermaidMessage.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"
#include "sdk/ads/AdsManager.h"

namespace {
void Banner(bool show) {
    AdsManager* ads = AdsManager::TryInstance();
    if (!ads) return;
    if (show) ads->ShowBannerAds();
    else ads->HideBannerAds();
}

// Hides the offer's object while the message is up: ActionClose shows it again, the shop
// action closes it for good.
bool TakeOver(MermaidMessage& m, int offerId) {
    GUIManagerBase* gui = GUIManagerBase::instance();
    GUIBase* offer = gui && gui->IsShowed(offerId) ? gui->GetGUI<GUIBase>(offerId) : nullptr;
    if (!offer) return false;
    engine::Ref<engine::GameObject> go = offer->gameObject();
    go->SetActive(false);
    // The action holds a Ref and looks the object up when it runs, so an offer that is gone by
    // then is skipped.
    m.ActionClose = [go] {
        if (engine::GameObject* g = go.Get()) g->SetActive(true);
    };
    m.ActionOpenIAPShop = [offerId] { PopupKit::HideScreen(offerId); };
    return true;
}
}  // namespace

std::string MermaidMessage::KeyOf(const std::string& message) {
    std::string lower = message;
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    // "Hello" becomes kKeyPrefix followed by "hello".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return kKeyPrefix + lower;
}

void MermaidMessage::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtMessage = refs.Get<engine::ui::Text>("txtMessage");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClick));
    LocalizedText::BindAll(*gameObject());
}

bool MermaidMessage::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    if (data)
        if (engine::ui::Text* t = txtMessage.Get()) SetLocalizedText(*t, KeyOf(data->message), {});
    Banner(false);
    return GUIBase::Show(parameters);
}

void MermaidMessage::OnEndShowing() {
    GUIBase::OnEndShowing();
    // Cleared first, so that without an offer on screen no action from an earlier showing can run.
    ActionClose = nullptr;
    ActionOpenIAPShop = nullptr;
    // The progression offer has priority; the mini game offer is tried only when the first is not
    // showing, so at most one is hidden.
    if (!TakeOver(*this, GUIName::GUI_OfferProgressionHandler)) TakeOver(*this, GUIName::GUI_OfferPlayMiniGameHandler);
}

void MermaidMessage::OnCloseClick() {
    PopupKit::HideScreen(GUIName::GUI_MermaidMessageHandler);
    PopupKit::RunAction(ActionClose, "MermaidMessage::ActionClose");
    UserDataService* d = UserDataService::TryInstance();
    // Without a service or a loaded record the pack counts as not owned, and the newbie popup is
    // shown.
    const bool owned = d && d->UserData() && d->CheckPackagePurchared(kNewbiePack);
    if (!owned) PopupKit::ShowScreen(GUIName::GUI_WellcomeNewbiePopupHandler);
}

void MermaidMessage::OnBackKeyAndroid() { OnCloseClick(); }

void MermaidMessage::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    Banner(true);
}
