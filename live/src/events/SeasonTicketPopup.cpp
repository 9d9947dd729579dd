/*
 * Common base of the pass ticket popups: binds the shared parts, shows prices, switches the
 * discount and reward looks, and starts a purchase. The store's answer comes back through
 * OnSuccessPurchase or OnFailPurchase, which derived popups override.
 */
#include "live/events/SeasonTicketPopup.h"

#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "live/events/EventRewardKit.h"
#include "meta/popups/PopupKit.h"
#include "meta/progression/UiArt.h"
#include "sdk/grants/IAPManager.h"

void SeasonTicketPopup::BindTicketRefs(engine::ui::TemplateRefs& refs) {
    priceOriginText = refs.Get<engine::ui::Text>("priceOriginText");
    priceDiscountText = refs.Get<engine::ui::Text>("priceDiscountText");
    priceOriginTextShowOff = refs.Get<engine::ui::Text>("priceOriginTextShowOff");
    decsItem = refs.Get<engine::ui::Text>("decsItem");
    discountButton = refs.Find("discountButton");
    offer = refs.Find("offer");
    owner = refs.Find("owner");
    reward = refs.Find("reward");
    fullImage = refs.Find("fullImage");
    coinImage = refs.Find("coinImage");
}

// Call it after the original price has been put on its text: the show-off label copies that text
// at this moment and does not follow later changes.
void SeasonTicketPopup::ShowDiscountLook(bool discount) {
    PopupKit::SetActive(discountButton, discount);
    engine::ui::Text* origin = priceOriginText.Get();
    if (engine::ui::Text* off = priceOriginTextShowOff.Get()) {
        off->gameObject()->SetActive(discount);
        if (discount && origin) off->SetText(origin->text);
    }
    if (origin) origin->gameObject()->SetActive(!discount);
}

void SeasonTicketPopup::ShowRewardLook(bool coin, const std::string& art, const std::string& description) {
    PopupKit::SetActive(fullImage, !coin);
    PopupKit::SetActive(coinImage, coin);
    // Filled even without art, so no earlier reward's picture stays.
    if (!coin) ui_art::Fill(fullImage.Get(), art);
    EventRewardKit::ShowPlain(decsItem.Get(), description);
}

// Without a store, or while the store has no price for the product, the text keeps what it showed
// before.
void SeasonTicketPopup::PutPrice(engine::ui::Text* text, const char* productId) {
    IAPManager* store = IAPManager::TryInstance();
    if (!store || !text) return;
    const std::string price = store->GetProductPrice(productId);
    if (!price.empty()) EventRewardKit::ShowPlain(text, price);
}

// True means only that the purchase was handed to the store; the outcome arrives later in one of
// the callbacks. False means there is no store, and neither callback will run.
bool SeasonTicketPopup::BuyFromStore(const std::string& productId) {
    IAPManager* store = IAPManager::TryInstance();
    if (!store) return false;
    // The callbacks hold a Ref and test it, because the popup may be gone by the time the store
    // answers; the result is then not passed on to it.
    engine::Ref<SeasonTicketPopup> self(this);
    store->BuyProduct(
        productId,
        [self](const std::string& id) {
            if (SeasonTicketPopup* p = self.Get()) p->OnSuccessPurchase(id);
        },
        [self](const std::string& id, const std::string& reason) {
            if (SeasonTicketPopup* p = self.Get()) p->OnFailPurchase(id, reason);
        });
    return true;
}
