/*
 * Holds the shared behaviour of two popups that sell the no-ads product, with the concrete class
 * supplied as Self for its screen id and name. A purchase locks the buy button, and the success or
 * failure handler finishes it. Two optional actions, one for closing and one for opening the shop,
 * run at most once and are then cleared. When the popup has finished hiding and the product is
 * owned, the bonus popup follows.
 */
#include "live/offers/NoAdsOffer.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/services/LocalizedText.h"
#include "meta/home/MapOcean.h"

using namespace store_offer;

namespace {
void SetClosedFlag(bool closed) {
    if (UserData* u = Record()) u->isClosePopupNoAds = closed;
}
}  // namespace

template <class Self>
void NoAdsOffer<Self>::BindRefs() {
    engine::ui::TemplateRefs refs(this->gameObject());
    txtDescripition = refs.Get<engine::ui::Text>("txtDescripition");
    txtValue = refs.Get<engine::ui::Text>("txtValue");
    PriceText = refs.Get<engine::ui::Text>("PriceText");
    btnBuy = refs.Get<engine::ui::Button>("btnBuy");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    auto* shop = refs.Get<engine::ui::Button>("btnOpenShop");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // The handlers are bound on the concrete class rather than on the template base, so a version
    // declared in Self would be the one called.
    Self* self = static_cast<Self*>(this);
    btnBuy->onClick.Add(ENGINE_DELEGATE(void(), self, OnClickBtnBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), self, OnClickClose));
    shop->onClick.Add(ENGINE_DELEGATE(void(), self, OnClickOpenShopIAP));
    LocalizedText::BindAll(*this->gameObject());
}

template <class Self>
bool NoAdsOffer<Self>::Show(const GUIParams& parameters) {
    GUIBase::KeepData(parameters, this->data);
    BeforeShow();
    PutPrice(PriceText, kNoAds);
    // Opening the popup clears the flag that OnClickClose sets, so it reflects how the latest
    // showing ended.
    SetClosedFlag(false);
    return GUIBase::Show(parameters);
}

template <class Self>
void NoAdsOffer<Self>::ResetAction() {
    ActionClose = nullptr;
    ActionOpenIAPShop = nullptr;
}

template <class Self>
void NoAdsOffer<Self>::OnClickBtnBuy() {
    ShowLoadingAds();
    // Disabled before the store is asked, to prevent a second purchase while the first is pending.
    // If the request could not be started, the next line gives the button back.
    SetInteractable(btnBuy, false);
    if (!this->BuyThroughStore(kNoAds)) SetInteractable(btnBuy, true);
}

template <class Self>
void NoAdsOffer<Self>::OnSuccessPurchase(const std::string& productId) {
    if (productId == kNoAds) {
        // The caller's success callback runs while the popup is still open; closing comes last.
        if (this->data) Run(this->data->onSuccess);
        HideLoadingAds();
        this->CloseAfterGrant();
    }
    isOpenShop = true;
}

template <class Self>
void NoAdsOffer<Self>::OnFailPurchase(const std::string& productId, const std::string& reason) {
    // Failures of other products must not unlock the button or hide the loading screen.
    if (productId != kNoAds) return;
    engine::log::Error("{}:: purchase of {} failed: {}", Self::kName, productId, reason);
    if (this->data) Run(this->data->OnFail);
    SetInteractable(btnBuy, true);
    HideLoadingAds();
}

template <class Self>
void NoAdsOffer<Self>::OnClickClose() {
    SetClosedFlag(true);
    HideScreen(Self::kScreen);
    // The action has to run before the reset, which would otherwise discard it.
    RunPackAction(ActionClose);
    ResetAction();
}

template <class Self>
void NoAdsOffer<Self>::OnEndHidding() {
    // Decided by ownership and not by how the popup was closed, so closing it by hand with the
    // product already owned leads to the bonus popup too.
    if (Owns(kNoAds))
        if (GUIManagerBase* g = Gui()) g->ShowGUI(GUIName::GUI_IAPNoAdsBonusHandler);
    GUIBase::OnEndHidding();
}

template <class Self>
void NoAdsOffer<Self>::OnClickOpenShopIAP() {
    isOpenShop = true;
    HideScreen(Self::kScreen);
    HideScreen(GUIName::GUI_EndGameV2Handler);
    OpenShopPacks();
    RunPackAction(ActionOpenIAPShop);
    // Drops the close action without running it, since going to the shop is a different way out.
    ResetAction();
}

template <class Self>
void NoAdsOffer<Self>::OnClickCloseShop() {
    if (GUIManagerBase* g = Gui()) g->ShowGUI(GUIName::GUI_ChoseFishHandler);
    HideScreen(GUIName::GUI_EndGameV2Handler);
    HideScreen(GUIName::GUI_EndGameEndlessHandler);
}

template <class Self>
void NoAdsOffer<Self>::Update() {
    GUIBase::Update();
    if (!IsShown(GUIName::GUI_EndGameV2Handler)) return;
    // This runs on every frame, so the old actions are cleared before a new one is added below;
    // otherwise close actions would pile up.
    ResetAction();
    if (!IsShown(GUIName::GUI_MapOceanHandler)) return;
    GUIManagerBase* g = Gui();
    GUIBase* map = g ? g->GetGUI<GUIBase>(GUIName::GUI_MapOceanHandler) : nullptr;
    if (!map) return;
    // The action runs later, when the popup is closed, so the map object is held through a Ref
    // instead of a raw pointer.
    engine::Ref<engine::GameObject> kept(map->gameObject());
    kept->SetActive(false);
    AddPackAction(ActionClose, [kept] { SetActive(kept.Get(), true); });
}

void OnlineOfferPopup::BeforeShow() {
    if (!IsShown(GUIName::GUI_MapOceanHandler)) return;
    if (GUIManagerBase* g = Gui())
        if (auto* map = g->GetGUI<MapOcean>(GUIName::GUI_MapOceanHandler)) map->HideAllPopup();
}

// The member bodies live in this source file, so each popup class needs its own instantiation
// here. Another Self without such a line would fail to link.
template class NoAdsOffer<IAPNoAdsConfirmPopup>;
template class NoAdsOffer<OnlineOfferPopup>;
