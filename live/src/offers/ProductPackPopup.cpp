/*
 * Popups that each offer one pack, earned by videos. Show fills in the art and the progress text;
 * a press on buy hides the popup, opens the shop's packs and asks for a video, and the outcome
 * comes back to OnPurchasedSuccess or OnPurchasedFail. The subclasses supply a product id and a
 * screen id; LegendElementalPopup puts the store's price in the text, and MegaPopup also closes
 * the fish screen and tells its opener how it was left.
 */
#include "live/offers/ProductPackPopup.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/offers/PackOffer.h"
#include "live/offers/StoreOffer.h"
#include "sdk/grants/IAPManager.h"

using store_offer::Gui;
using store_offer::HideScreen;

RareElementalPopup::RareElementalPopup()
    : ProductPackPopup("com.kelvane.elementalrare", GUIName::GUI_RareElementalPopupHandler) {}
LegendElementalPopup::LegendElementalPopup()
    : ProductPackPopup("com.kelvane.elemental", GUIName::GUI_LegendElementalPopupHandler) {}
OfferLengendPack::OfferLengendPack()
    : ProductPackPopup("com.kelvane.newlegendary", GUIName::GUI_OfferLengendPackHandler) {}
MegaPopup::MegaPopup() : ProductPackPopup(kKey, GUIName::GUI_MegaPopupHandler) {}

void ProductPackPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtPrice = refs.Get<engine::ui::Text>("txtPrice");
    packArt = refs.Find("PackArt");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // Checked before the first use of a found part, so a template that lacks one throws here
    // instead of failing on a null button.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnBuy = buy;
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClick));
    LocalizedText::BindAll(*gameObject());
}

bool ProductPackPopup::Show(const GUIParams& parameters) {
    KeepParams(parameters);
    // The buy button is switched off while a buy runs; a new showing can buy again.
    if (engine::ui::Button* b = btnBuy.Get()) b->SetInteractable(true);
    pack_offer::FillArt(packArt.Get(), PackageIAP());
    RefreshPopup();
    return GUIBase::Show(parameters);
}

void ProductPackPopup::RefreshPopup() {
    GetPrice();
    CoverOpenOffer(ActionClose, ActionOpenIAPShop);
}

// Also passed to WatchTowardPack as a callback, so the progress can be rewritten without
// refreshing the whole popup.
void ProductPackPopup::GetPrice() {
    if (engine::ui::Text* t = txtPrice.Get()) t->SetText(pack_offer::CountText(PackageIAP()));
}

void ProductPackPopup::ShowShopIAP() {
    HideScreen(screen_);
    // The action has to run before ResetAction, which empties it.
    RunPackAction(ActionOpenIAPShop);
    store_offer::OpenShopPacks();
    ResetAction();
}

// Dropping both actions after use keeps a later close or buy from running those of an earlier
// showing.
void ProductPackPopup::ResetAction() {
    ActionClose = nullptr;
    ActionOpenIAPShop = nullptr;
}

void ProductPackPopup::OnClickBuy() {
    ShowShopIAP();
    // The loading cover goes up after the shop has been opened, and both result handlers take it
    // down.
    store_offer::ShowLoadingAds();
    if (engine::ui::Button* b = btnBuy.Get()) b->SetInteractable(false);
    pack_offer::WatchTowardPack<ProductPackPopup>(this, PackageIAP(), &ProductPackPopup::GetPrice,
                                                  &ProductPackPopup::OnPurchasedSuccess,
                                                  &ProductPackPopup::OnPurchasedFail);
}

void ProductPackPopup::OnPurchasedSuccess(const std::string& id) {
    // A result for another product is ignored, and the cover stays up for the purchase still
    // running.
    if (id != PackageIAP()) return;
    store_offer::HideLoadingAds();
    store_offer::AnnounceUnlock(id);
}

void ProductPackPopup::OnPurchasedFail(const std::string& id, const std::string& reason) {
    if (id != PackageIAP()) return;
    engine::log::Error("ProductPackPopup: {} failed: {}", id, reason);
    // The buy button stays off here: the popup is already hidden, and the next Show turns it on.
    store_offer::HideLoadingAds();
}

void ProductPackPopup::OnCloseClick() {
    HideScreen(screen_);
    RunPackAction(ActionClose);
    ResetAction();
}

// ---- members

void LegendElementalPopup::RefreshPopup() {
    if (IAPManager* iap = IAPManager::TryInstance()) {
        const std::string price = iap->GetProductPrice(PackageIAP());
        // An empty price leaves the text that is already there, so the label does not go blank.
        if (engine::ui::Text* t = txtPrice.Get(); t && !price.empty()) t->SetText(price);
    }
    CoverOpenOffer(ActionClose, ActionOpenIAPShop);
}

void MegaPopup::GetPrice() {
    if (engine::ui::Text* t = txtPrice.Get()) t->SetText(pack_offer::CountText(kKey));
}

void MegaPopup::ShowShopIAP() {
    // The popup and the fish screen behind it both go before the shop opens.
    HideScreen(Screen());
    HideScreen(GUIName::GUI_ChoseFishHandler);
    RunPackAction(ActionOpenIAPShop);
    // The argument tells the opener how the popup was left: false for the way through the shop,
    // true for the close button. Both data and the callback are optional.
    if (data && data->_onClose) data->_onClose(false);
    store_offer::OpenShopPacks();
    ResetAction();
}

void MegaPopup::OnClickBuy() {
    ShowShopIAP();
    store_offer::ShowLoadingAds();
    if (engine::ui::Button* b = btnBuy.Get()) b->SetInteractable(false);
    pack_offer::WatchTowardPack<ProductPackPopup>(this, kKey, &ProductPackPopup::GetPrice,
                                                  &ProductPackPopup::OnPurchasedSuccess,
                                                  &ProductPackPopup::OnPurchasedFail);
}

void MegaPopup::OnPurchasedSuccess(const std::string& id) {
    if (id != PackageIAP()) return;
    store_offer::HideLoadingAds();
    // Hidden again because the result arrives some time after the buy, and the fish screen may
    // have been opened in between.
    HideScreen(GUIName::GUI_ChoseFishHandler);
    store_offer::AnnounceUnlock(id);
}

void MegaPopup::OnCloseClick() {
    if (GUIManagerBase* gui = Gui()) gui->HideGUIQueue(Screen());
    RunPackAction(ActionClose);
    // Comes before the opener's callback, so actions set from inside that callback are not wiped.
    ResetAction();
    if (data && data->_onClose) data->_onClose(true);
}
