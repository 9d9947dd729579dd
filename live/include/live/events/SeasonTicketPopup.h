#pragma once
// What the seasonal pass ticket popups share: the offer, owner and reward looks with their
// price texts, the discount look, the claimed-reward picture and name, and a store purchase
// answered on this popup while it lives.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
class TemplateRefs;
}  // namespace engine::ui

class SeasonTicketPopup : public GUIBase {
public:
    engine::Ref<engine::ui::Text> priceOriginText, priceDiscountText, priceOriginTextShowOff, decsItem;
    engine::Ref<engine::GameObject> discountButton, offer, owner, reward, fullImage, coinImage;

    virtual void OnSuccessPurchase(const std::string& productId) = 0;
    virtual void OnFailPurchase(const std::string& productId, const std::string& reason) = 0;

protected:
    // Binds the references every ticket template has; the caller checks refs.
    void BindTicketRefs(engine::ui::TemplateRefs& refs);
    // With a discount: the discount button and the crossed-out normal price instead of it.
    void ShowDiscountLook(bool discount);
    // The reward look's picture drawn from art (coins: the coin picture) and its plain name.
    void ShowRewardLook(bool coin, const std::string& art, const std::string& description);
    // The store's price of productId on text when the store knows it.
    static void PutPrice(engine::ui::Text* text, const char* productId);
    // Starts the purchase; its answer reaches this popup only while it lives. False without
    // a store.
    bool BuyFromStore(const std::string& productId);
};
