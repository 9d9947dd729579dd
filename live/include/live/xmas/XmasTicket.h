#pragma once
// The Christmas pass's ticket popup (GUI_XmasTicketHandler 71): the normal (or discount)
// ticket offer, the VIP ticket offer, the two "bought" looks and the claimed-reward look.
// Its openers switch the mode right after opening it.
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "live/events/SeasonTicketPopup.h"

class XmasTicket : public SeasonTicketPopup {
public:
    struct Data {
        std::function<void()> onSuccess;
        std::function<void()> OnFail;
    };
    enum class Mode { Offer, OfferVIP, Owner, OwnerVIP, Reward };

    engine::Ref<engine::ui::Text> priceVIPText;
    engine::Ref<engine::GameObject> offerVIP, ownerVIP;
    std::optional<Data> data;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnclickBuy();
    void OnClickBuyVIP();
    void OnSuccessPurchase(const std::string& productId) override;
    void OnFailPurchase(const std::string& productId, const std::string& reason) override;
    void GetPrice();

    // Exactly one mode object on.
    void SetMode(Mode mode);
    // The reward look: the picture drawn from `art`, or the coin picture; the description.
    void ShowReward(const std::string& art, bool coin, const std::string& description);
    Mode ShownMode() const;

private:
    void Buy(const std::string& productId);
};
