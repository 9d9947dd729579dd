#pragma once
// The starter pack for a new player, sold through the store (GUI_WellcomeNewbiePopupHandler
// 45): "com.kelvane.welcomenewbie", or its discounted twin when the caller's record asks for
// the discount form. Buying sends the player to the shop's packs tab, where the receipt shows.
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "live/offers/OfferCover.h"
#include "live/offers/StoreOffer.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

class WellcomeNewbiePopup : public GUIBase {
public:
    struct Data {
        bool IsDiscount = false;
        std::function<void()> onCLose;
        std::function<void()> onOpenIAPshop;
        std::function<void(bool)> _onCloseInHome;
    };

    engine::Ref<engine::ui::Button> btnBuy, btnDiscountBuy;
    engine::Ref<engine::ui::Text> txtPrice, txtDiscountPrice, txtOriginPrice, txtTitle, txttitleDiscount;
    std::string productId = "com.kelvane.welcomenewbie";
    std::string productDiscountId = "com.kelvane.welcomenewbiediscount";
    std::optional<Data> data;
    bool isDiscount = false;
    PackAction ActionClose, ActionOpenIAPShop;

    // "unknow" when either id is empty; else the discount id in the discount form.
    std::string PackageIAP() const;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void RefreshPopup();
    void ShowShopIAP();
    void ResetAction();
    // The shown pack's fish, blade and trail drawn in their slots, each named.
    void FillItems();

    virtual void OnClickBuy();
    virtual void OnPurchasedSuccess(const std::string& id);
    virtual void OnPurchasedFail(const std::string& id, const std::string& reason);
    void OnCloseClick();
    void OnBackKeyAndroid() override { OnCloseClick(); }
};
