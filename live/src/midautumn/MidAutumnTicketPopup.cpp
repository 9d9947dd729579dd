/*
 * Sells the pass ticket and also serves as the receipt for claimed rewards, switching between an
 * offer, an owner and a reward panel. Show starts on the offer and takes the discount look from
 * the player's record; ShowReward replaces that afterwards. A purchase goes to the store behind a
 * loading screen, which both result callbacks take down after running the caller's action. Success
 * also selects and unlocks the ticket blade and hides the buy button on the pass.
 */
#include "live/midautumn/MidAutumnTicketPopup.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "live/midautumn/MidAutumnEvent.h"
#include "meta/home/ChoseFish.h"
#include "meta/popups/PopupKit.h"
#include "sdk/grants/IAPManager.h"

namespace {
using Kit = EventRewardKit;
void SetOn(const engine::Ref<engine::GameObject>& go, bool on) { PopupKit::SetActive(go, on); }
}  // namespace

void MidAutumnTicketPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    BindTicketRefs(refs);
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* buyDiscount = refs.Get<engine::ui::Button>("btnBuyDiscount");
    std::vector<engine::ui::Button*> closes = {refs.Get<engine::ui::Button>("btnClose"),
                                               refs.Get<engine::ui::Button>("btnOwnerOk"),
                                               refs.Get<engine::ui::Button>("btnRewardOk")};
    if (!refs.Check()) throw std::runtime_error(refs.error());
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickBuy));
    // Both buttons share one handler, so the product sold depends on the player's record and not
    // on which button was pressed.
    buyDiscount->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickBuy));
    for (engine::ui::Button* b : closes) b->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool MidAutumnTicketPopup::Show(const GUIParams& parameters) {
    SetOn(offer, true);
    SetOn(reward, false);
    SetOn(owner, false);
    KeepData(parameters, data);
    GetPrice();
    UserDataService* d = Kit::Data();
    // With no player record the popup falls back to the full-price look.
    ShowDiscountLook(d && d->userData->midAutumn.isCanGetDiscountTicket);
    return GUIBase::Show(parameters);
}

void MidAutumnTicketPopup::GetPrice() {
    PutPrice(priceOriginText.Get(), kOriginTicket);
    PutPrice(priceDiscountText.Get(), kDiscountTicket);
}

void MidAutumnTicketPopup::OnclickBuy() {
    UserDataService* d = Kit::Data();
    IAPManager* iap = IAPManager::TryInstance();
    // Returns before the loading screen goes up; with no store request made, no result would
    // arrive to take it down.
    if (!d || !iap) {
        engine::log::Error("MidAutumnTicketPopup: no store or no player record");
        return;
    }
    // One ticket per player: a second press after the grant shows the owner look instead.
    if (d->userData->midAutumn.isBuyTicket) {
        SetOn(offer, false);
        SetOn(owner, true);
        return;
    }
    // Shown ahead of the store request, so that a result arriving at once finds the loading screen
    // already there to hide.
    PopupKit::ShowScreen(GUIName::GUI_LoadingAdsHandler);
    const std::string product = d->userData->midAutumn.isCanGetDiscountTicket ? kDiscountTicket : kOriginTicket;
    BuyFromStore(product);
}

void MidAutumnTicketPopup::OnSuccessPurchase(const std::string& productId) {
    // A result for another product changes nothing here, not even the loading screen.
    if (!IsTicketProduct(productId)) return;
    if (data && data->onSuccess) PopupKit::RunAction(data->onSuccess, "MidAutumnTicketPopup::onSuccess");
    PopupKit::HideScreen(GUIName::GUI_LoadingAdsHandler);
    // The pass may be open underneath, and its own check for an owned ticket runs only in its
    // Show, so its button is hidden from here.
    if (GUIManagerBase* gui = GUIManagerBase::instance())
        if (auto* pass = gui->GetGUI<MidAutumnEvent>(GUIName::GUI_MidAutumnEventHandler))
            PopupKit::SetActive(pass->btnBuyTicket, false);
    UnlockBladeMidAutumn();
    SetOn(offer, false);
    SetOn(owner, true);
}

// Writes the blade to both the home screen's last selection and the player record so that the two
// agree, and does so before RefreshScreen redraws the home screen.
void MidAutumnTicketPopup::UnlockBladeMidAutumn() {
    UserDataService* d = Kit::Data();
    if (!d) return;
    ChoseFish::lastSelectBladeId = kTicketBlade;
    d->userData->BladeIdSelected = kTicketBlade;
    d->UnlockBlade(kTicketBlade, true);
    if (GUIManagerBase* gui = GUIManagerBase::instance())
        if (auto* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
}

// Leaves the offer panel as it is, so the player can press buy again once the loading screen is
// gone.
void MidAutumnTicketPopup::OnFailPurchase(const std::string& productId, const std::string& reason) {
    if (!IsTicketProduct(productId)) return;
    engine::log::Error("MidAutumnTicketPopup: {} failed: {}", productId, reason);
    if (data && data->OnFail) PopupKit::RunAction(data->OnFail, "MidAutumnTicketPopup::OnFail");
    PopupKit::HideScreen(GUIName::GUI_LoadingAdsHandler);
}

void MidAutumnTicketPopup::OnClickClose() {
    SetOn(owner, false);
    PopupKit::HideScreen(GUIName::GUI_MidAutumnTicketPopupHandler);
}

// Call this after the popup has been shown, because Show turns the offer panel on and the reward
// panel off.
void MidAutumnTicketPopup::ShowReward(bool coin, const std::string& picture, const std::string& name) {
    SetOn(offer, false);
    SetOn(owner, false);
    SetOn(reward, true);
    ShowRewardLook(coin, picture, name);
}
