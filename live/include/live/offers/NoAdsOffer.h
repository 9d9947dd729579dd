#pragma once
// The offer of "com.kelvane.noads" through the store, shared by the two popups that show it
// (IAPNoAdsConfirmPopup, OnlineOfferPopup). A purchase closes the popup 0.1 s later; when its
// hide has ended and no-ads is owned, the bonus popup (GUI_IAPNoAdsBonusHandler 17) follows.
#include <string>

#include "engine/Object.h"
#include "live/offers/OfferCover.h"
#include "live/offers/StorePackPopup.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

template <class Self>
class NoAdsOffer : public StorePackPopup<Self> {
public:
    static constexpr const char* kNoAds = "com.kelvane.noads";

    engine::Ref<engine::ui::Text> txtDescripition, txtValue, PriceText;
    engine::Ref<engine::ui::Button> btnBuy;
    bool isClosePopup = false;
    bool isOpenShop = false;
    PackAction ActionClose, ActionOpenIAPShop;

    static bool IsOwnPack(const std::string& productId) { return productId == kNoAds; }

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void OnEndHidding() override;
    void ResetAction();

    void OnClickBtnBuy();
    void OnSuccessPurchase(const std::string& productId);
    void OnFailPurchase(const std::string& productId, const std::string& reason);
    void OnClickClose();
    void OnClickOpenShopIAP();
    void OnClickCloseShop();

protected:
    // Over the match result screen the actions are dropped; over the ocean map as well, the
    // map is set aside until this popup closes.
    void Update() override;
    // OnlineOfferPopup clears the ocean map's popups first.
    virtual void BeforeShow() {}
};

class IAPNoAdsConfirmPopup : public NoAdsOffer<IAPNoAdsConfirmPopup> {
public:
    static constexpr int kScreen = GUIName::GUI_IAPNoAdsConfirmHandler;
    static constexpr const char* kName = "IAPNoAdsConfirmPopup";
};

class OnlineOfferPopup : public NoAdsOffer<OnlineOfferPopup> {
public:
    static constexpr int kScreen = GUIName::GUI_OnlineOfferPopupHandler;
    static constexpr const char* kName = "OnlineOfferPopup";

protected:
    void BeforeShow() override;
};
