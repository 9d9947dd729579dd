#pragma once
// The Mid-Autumn pass ticket (screen GUI_MidAutumnTicketPopupHandler 62): the offer of the
// normal or discount ticket, the owner look after buying (with the blade "starlantern"),
// and the reward look a pass cell puts it in after a claim.
#include <functional>
#include <optional>
#include <string>

#include "live/events/SeasonTicketPopup.h"

class MidAutumnTicketPopup : public SeasonTicketPopup {
public:
    static constexpr const char* kOriginTicket = "com.kelvane.originmidautumnticket";
    static constexpr const char* kDiscountTicket = "com.kelvane.discountmidautumnticket";
    static constexpr const char* kTicketBlade = "starlantern";

    struct Data {
        std::function<void()> onSuccess;
        std::function<void()> OnFail;
    };

    std::optional<Data> data;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnEndShowing() override { GUIBase::OnEndShowing(); }
    void OnBackKeyAndroid() override { OnClickClose(); }

    void GetPrice();
    void OnclickBuy();
    void OnClickClose();
    void OnSuccessPurchase(const std::string& productId) override;
    void OnFailPurchase(const std::string& productId, const std::string& reason) override;
    void UnlockBladeMidAutumn();
    // The reward look: the claimed row's picture (coins: the coin picture) and name.
    void ShowReward(bool coin, const std::string& picture, const std::string& name);

    void BindRefs();

private:
    static bool IsTicketProduct(const std::string& id) { return id == kOriginTicket || id == kDiscountTicket; }
};
