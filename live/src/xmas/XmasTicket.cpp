/*
 * Runs the ticket popup of the Christmas pass, from the offer through the store purchase to the
 * owner panel. Show fills the prices and the discount look, and SetMode then picks the single
 * panel to display. A buy button goes through Buy, which refuses owned tickets, opens the loading
 * screen and calls the store. The outcome arrives in OnSuccessPurchase or OnFailPurchase, and both
 * close the loading screen for a ticket.
 */
#include "live/xmas/XmasTicket.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/xmas/XmasEvent.h"
#include "live/xmas/XmasPass.h"

using engine::GameObject;
using xmas_pass::SetActive;

namespace {
using fw::Gui;
bool IsTicket(const std::string& id) {
    return id == xmas_pass::kTicket || id == xmas_pass::kDiscountTicket || id == xmas_pass::kVipTicket;
}
}  // namespace

void XmasTicket::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    BindTicketRefs(refs);
    priceVIPText = refs.Get<engine::ui::Text>("priceVIPText");
    offerVIP = refs.Find("offerVIP");
    ownerVIP = refs.Find("ownerVIP");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* buyVip = refs.Get<engine::ui::Button>("btnBuyVIP");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickBuy));
    buyVip->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuyVIP));
    // These close buttons are optional: a name not found in the template is skipped, while the
    // references above must all exist.
    for (const char* name : {"btnClose", "btnCloseOwner", "btnCloseReward"})
        if (auto* b = engine::ui::TemplateRefs::FindByName(gameObject(), name))
            if (auto* button = b->GetComponent<engine::ui::Button>())
                button->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool XmasTicket::Show(const GUIParams& parameters) {
    // Only the offer and reward panels are reset here. XmasEvent calls SetMode right after showing
    // the popup to settle the other panels.
    SetActive(offer.Get(), true);
    SetActive(reward.Get(), false);
    KeepData(parameters, data);
    GetPrice();
    XmasEventInfo* x = xmas_pass::Pass();
    ShowDiscountLook(x && x->isCanGetDiscountTicket);
    return GUIBase::Show(parameters);
}

void XmasTicket::GetPrice() {
    PutPrice(priceOriginText.Get(), xmas_pass::kTicket);
    PutPrice(priceDiscountText.Get(), xmas_pass::kDiscountTicket);
    PutPrice(priceVIPText.Get(), xmas_pass::kVipTicket);
}

void XmasTicket::OnEndShowing() {
    GUIBase::OnEndShowing();
    // Closing the popup counts the VIP offer as seen, whichever panel was open, so XmasEvent::Show
    // moves on to the normal offer.
    if (XmasEventInfo* x = xmas_pass::Pass(); x && !x->isFirstOfferSuperVip) x->isFirstOfferSuperVip = true;
}

void XmasTicket::OnClickClose() {
    SetActive(owner.Get(), false);
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_XmasTicketHandler);
}

void XmasTicket::Buy(const std::string& productId) {
    // A ticket is bought once: a second purchase of one already owned is refused.
    const bool vip = productId == xmas_pass::kVipTicket;
    // The normal and discount tickets count as the same purchase, so owning either one blocks
    // both. The VIP ticket is checked on its own and stays available to their owners.
    const bool owned = vip ? xmas_pass::Owns(xmas_pass::kVipTicket)
                           : xmas_pass::Owns(xmas_pass::kTicket) || xmas_pass::Owns(xmas_pass::kDiscountTicket);
    if (owned) {
        engine::log::Error("XmasTicket: {} is owned already", productId);
        return;
    }
    GUIManagerBase* gui = Gui();
    if (gui) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    // The loading screen is already open at this point, so a purchase that cannot start is sent
    // through the failure path, which closes it.
    if (!BuyFromStore(productId)) OnFailPurchase(productId, "no store");
}

void XmasTicket::OnclickBuy() {
    XmasEventInfo* x = xmas_pass::Pass();
    // Follows the same flag as the discount look in Show, so the product bought matches the price
    // on display.
    Buy(x && x->isCanGetDiscountTicket ? xmas_pass::kDiscountTicket : xmas_pass::kTicket);
}

void XmasTicket::OnClickBuyVIP() { Buy(xmas_pass::kVipTicket); }

void XmasTicket::OnSuccessPurchase(const std::string& productId) {
    GUIManagerBase* gui = Gui();
    // The pass screen may be absent; the popup then changes its own panel only.
    XmasEvent* pass = gui ? gui->GetGUI<XmasEvent>(GUIName::GUI_XmasEventHandler) : nullptr;
    if (data && data->onSuccess) data->onSuccess();
    if (gui) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    if (productId == xmas_pass::kTicket || productId == xmas_pass::kDiscountTicket) {
        if (pass) SetActive(pass->btnBuyTicket.Get(), false);
        SetMode(Mode::Owner);
    } else if (productId == xmas_pass::kVipTicket) {
        // Besides hiding both buy buttons, this moves the pass progress to its maximum.
        if (pass) pass->OnVipTicketBought();
        SetMode(Mode::OwnerVIP);
    }
}

void XmasTicket::OnFailPurchase(const std::string& productId, const std::string& reason) {
    // Failures of other products are ignored, so neither the callback nor the loading screen is
    // touched for them.
    if (!IsTicket(productId)) return;
    engine::log::Error("XmasTicket: {} failed: {}", productId, reason);
    if (data && data->OnFail) data->OnFail();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

// Each panel is compared with the one requested mode, so exactly one mode is on afterwards and the
// others are switched off.
void XmasTicket::SetMode(Mode mode) {
    SetActive(offer.Get(), mode == Mode::Offer);
    SetActive(offerVIP.Get(), mode == Mode::OfferVIP);
    SetActive(owner.Get(), mode == Mode::Owner);
    SetActive(ownerVIP.Get(), mode == Mode::OwnerVIP);
    SetActive(reward.Get(), mode == Mode::Reward);
}

// Reads the mode back from the active panels instead of a stored field. Reward is tested first, so
// it wins if several are on, and Offer is the answer when none is.
XmasTicket::Mode XmasTicket::ShownMode() const {
    auto on = [](const engine::Ref<GameObject>& g) { return g && g->activeSelf(); };
    if (on(reward)) return Mode::Reward;
    if (on(ownerVIP)) return Mode::OwnerVIP;
    if (on(owner)) return Mode::Owner;
    if (on(offerVIP)) return Mode::OfferVIP;
    return Mode::Offer;
}

void XmasTicket::ShowReward(const std::string& art, bool coin, const std::string& description) {
    // The look takes the coin flag before the art, the reverse of this method's own parameter
    // order.
    ShowRewardLook(coin, art, description);
}
