#include "live/offers/WellcomeNewbiePopup.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "sdk/grants/IAPManager.h"

using namespace store_offer;

void WellcomeNewbiePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    btnBuy = refs.Get<engine::ui::Button>("btnBuy");
    btnDiscountBuy = refs.Get<engine::ui::Button>("btnDiscountBuy");
    txtPrice = refs.Get<engine::ui::Text>("txtPrice");
    txtDiscountPrice = refs.Get<engine::ui::Text>("txtDiscountPrice");
    txtOriginPrice = refs.Get<engine::ui::Text>("txtOriginPrice");
    txtTitle = refs.Get<engine::ui::Text>("txtTitle");
    txttitleDiscount = refs.Get<engine::ui::Text>("txttitleDiscount");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnBuy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuy));
    btnDiscountBuy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClick));
    LocalizedText::BindAll(*gameObject());
}

std::string WellcomeNewbiePopup::PackageIAP() const {
    if (productId.empty() || productDiscountId.empty()) return "unknow";
    return isDiscount ? productDiscountId : productId;
}

bool WellcomeNewbiePopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    auto objectOf = [](const auto& ref) -> engine::GameObject* { return ref ? ref->gameObject() : nullptr; };
    if (data) {
        isDiscount = data->IsDiscount;
        SetActive(objectOf(btnBuy), !isDiscount);
        SetActive(objectOf(txtTitle), !isDiscount);
        SetActive(objectOf(btnDiscountBuy), isDiscount);
        SetActive(objectOf(txttitleDiscount), isDiscount);
    } else {
        SetActive(objectOf(btnDiscountBuy), false);
        SetActive(objectOf(txttitleDiscount), false);
    }
    RefreshPopup();
    return GUIBase::Show(parameters);
}

void WellcomeNewbiePopup::RefreshPopup() {
    IAPManager* iap = IAPManager::TryInstance();
    const std::string price = iap ? iap->GetProductPrice(PackageIAP()) : "";
    if (!price.empty()) {
        PutPrice(txtPrice, PackageIAP());
        PutPrice(txtDiscountPrice, PackageIAP());
        PutPrice(txtOriginPrice, productId);
    }
    if (isDiscount) CoverOpenOffer(ActionClose, ActionOpenIAPShop);
}

void WellcomeNewbiePopup::ResetAction() {
    ActionClose = nullptr;
    ActionOpenIAPShop = nullptr;
}

void WellcomeNewbiePopup::OnClickBuy() {
    ShowShopIAP();
    ShowLoadingAds();
    SetInteractable(btnBuy, false);
    SetInteractable(btnDiscountBuy, false);
    Buy<WellcomeNewbiePopup>(this, PackageIAP(), &WellcomeNewbiePopup::OnPurchasedSuccess,
                             &WellcomeNewbiePopup::OnPurchasedFail);
}

void WellcomeNewbiePopup::ShowShopIAP() {
    for (int screen : {GUIName::GUI_WellcomeNewbiePopupHandler, GUIName::GUI_EndGameEndlessHandler,
                       GUIName::GUI_EndGameV2Handler, GUIName::GUI_HomeHandler})
        HideScreen(screen);
    if (data) Run(data->onOpenIAPshop);
    Run(ActionOpenIAPShop);
    if (data && data->_onCloseInHome) data->_onCloseInHome(false);
    OpenShopPacks();
    ResetAction();
}

void WellcomeNewbiePopup::OnPurchasedSuccess(const std::string& id) {
    // A report for another product is not this popup's.
    if (id != PackageIAP()) return;
    HideLoadingAds();
    AnnounceUnlock(id);
}

void WellcomeNewbiePopup::OnPurchasedFail(const std::string& id, const std::string& reason) {
    engine::log::Error("---> fail :: {} {}", id, reason);
    if (id == PackageIAP()) HideLoadingAds();
}

void WellcomeNewbiePopup::OnCloseClick() {
    if (GUIManagerBase* g = Gui()) g->HideGUIQueue(GUIName::GUI_WellcomeNewbiePopupHandler);
    if (data) {
        Run(data->onCLose);
        if (data->_onCloseInHome) data->_onCloseInHome(true);
    }
    Run(ActionClose);
    ResetAction();
}
