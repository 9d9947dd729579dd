#pragma once
// The Christmas pass's ticket popup (GUI_XmasTicketHandler 71): the normal (or discount)
// ticket offer, the VIP ticket offer, the two "bought" looks and the claimed-reward look.
// Its openers switch the mode right after opening it.
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}

class XmasTicket : public GUIBase {
public:
    struct Data {
        std::function<void()> onSuccess;
        std::function<void()> OnFail;
    };
    enum class Mode { Offer, OfferVIP, Owner, OwnerVIP, Reward };

    engine::Ref<engine::ui::Text> priceOriginText, priceDiscountText, priceVIPText, priceOriginTextShowOff, decsItem;
    engine::Ref<engine::GameObject> discountButton, offer, offerVIP, owner, ownerVIP, reward, fullImage, coinImage;
    std::optional<Data> data;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnclickBuy();
    void OnClickBuyVIP();
    void OnSuccessPurchase(const std::string& productId);
    void OnFailPurchase(const std::string& productId, const std::string& reason);
    void GetPrice();

    // Exactly one mode object on.
    void SetMode(Mode mode);
    // The reward look: the picture drawn from `art`, or the coin picture; the description.
    void ShowReward(const std::string& art, bool coin, const std::string& description);
    Mode ShownMode() const;

private:
    void Buy(const std::string& productId);
};
