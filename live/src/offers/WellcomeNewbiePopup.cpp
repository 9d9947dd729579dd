/*
 * Sells a starter pack in a regular or a discounted form, both drawn by the same popup. Show picks
 * the form from its data, then fills the prices and the item pictures; PackageIAP turns the form
 * into the product id that prices, contents, purchase and result checks all use. Buying first
 * moves the player to the shop and then starts the purchase, so the result arrives after this
 * popup has been hidden. ActionClose and ActionOpenIAPShop serve one showing and are cleared once
 * the player leaves by either route.
 */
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
#include "data/config/GameConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "live/events/EventRewardKit.h"
#include "meta/home/FishPreview.h"
#include "sdk/grants/IAPManager.h"

using namespace store_offer;

namespace {
// Draws the pack's first item of a kind into the slot's picture and names it under it.
void FillSlot(engine::GameObject* root, const char* slot, const char* label, FishPreview::Item kind, ItemType type,
              const std::vector<std::string>& ids) {
    engine::GameObject* holder = engine::ui::TemplateRefs::FindByName(root, slot);
    engine::GameObject* art = holder ? engine::ui::TemplateRefs::FindByName(holder, "Art") : nullptr;
    // A pack without an item of this kind leaves the slot's template picture untouched.
    if (!art || ids.empty()) return;
    // The children are copied to a list first, because destroying them at once changes the
    // collection being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* c : art->transform().children()) old.push_back(c->gameObject());
    for (engine::GameObject* g : old) engine::DestroyImmediate(g);
    auto* rt = engine::ui::RectTransform::Of(art);
    if (!rt) return;
    // Only the first id is drawn, in a preview sized to the picture area: a pack listing three
    // fish shows the first of them.
    FishPreview::Create(&art->transform(), "Preview", {0, 0}, rt->size())->ShowItem(kind, ids.front());
    if (engine::GameObject* text = engine::ui::TemplateRefs::FindByName(holder, label))
        EventRewardKit::ShowName(text->GetComponent<engine::ui::Text>(), EventRewardKit::NameKey(type, ids.front()));
}
}  // namespace

void WellcomeNewbiePopup::FillItems() {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    // The leading :: picks the config type; inside this class the bare name PackageIAP means the
    // method called at the end of the same line.
    const ::PackageIAP* pack = cfg ? cfg->GameShopConfig.GetPackageIAP(PackageIAP()) : nullptr;
    if (!pack) return;
    FillSlot(gameObject(), "SlotFish", "txtSlotFish", FishPreview::Item::Fish, ItemType::Fish, pack->ListFishIDItem);
    FillSlot(gameObject(), "SlotBlade", "txtSlotBlade", FishPreview::Item::Blade, ItemType::Blade,
             pack->ListBladeIDItem);
    FillSlot(gameObject(), "SlotTrail", "txtSlotTrail", FishPreview::Item::Trail, ItemType::Trail,
             pack->ListTrailIDItem);
}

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
    // Nothing above uses the fetched objects, so a broken template throws here before a handler is
    // attached.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnBuy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuy));
    // Both buttons share one handler; which product is bought depends on isDiscount through
    // PackageIAP, not on the button pressed.
    btnDiscountBuy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClick));
    LocalizedText::BindAll(*gameObject());
}

std::string WellcomeNewbiePopup::PackageIAP() const {
    // Both ids have to be set, even though one is returned. With just the regular id filled in,
    // the result is still the placeholder, for which the config and store lookups are made as for
    // a real id.
    if (productId.empty() || productDiscountId.empty()) return "unknow";
    return isDiscount ? productDiscountId : productId;
}

bool WellcomeNewbiePopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    // Works for button and text references alike and yields null for an unset one, which SetActive
    // ignores.
    auto objectOf = [](const auto& ref) -> engine::GameObject* { return ref ? ref->gameObject() : nullptr; };
    if (data) {
        isDiscount = data->IsDiscount;
        // The regular and discount controls are set to opposite states, so a reused popup never
        // shows both pairs.
        SetActive(objectOf(btnBuy), !isDiscount);
        SetActive(objectOf(txtTitle), !isDiscount);
        SetActive(objectOf(btnDiscountBuy), isDiscount);
        SetActive(objectOf(txttitleDiscount), isDiscount);
    } else {
        SetActive(objectOf(btnDiscountBuy), false);
        SetActive(objectOf(txttitleDiscount), false);
    }
    // Has to follow the assignment of isDiscount, since both this call and FillItems choose the
    // product through PackageIAP.
    RefreshPopup();
    FillItems();
    return GUIBase::Show(parameters);
}

void WellcomeNewbiePopup::RefreshPopup() {
    IAPManager* iap = IAPManager::TryInstance();
    const std::string price = iap ? iap->GetProductPrice(PackageIAP()) : "";
    // Without a store or a known price the three texts keep what they already show.
    if (!price.empty()) {
        PutPrice(txtPrice, PackageIAP());
        PutPrice(txtDiscountPrice, PackageIAP());
        // The origin price always uses the regular id, so in the discounted form it shows the full
        // price beside the reduced one.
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
    // Requested after the shop has been opened, so the loading screen is asked for last and the
    // shop does not come up after it.
    ShowLoadingAds();
    SetInteractable(btnBuy, false);
    SetInteractable(btnDiscountBuy, false);
    Buy<WellcomeNewbiePopup>(this, PackageIAP(), &WellcomeNewbiePopup::OnPurchasedSuccess,
                             &WellcomeNewbiePopup::OnPurchasedFail);
}

void WellcomeNewbiePopup::ShowShopIAP() {
    // Hides this popup and the screens it may have been opened from, so that the shop is not
    // stacked on them.
    for (int screen : {GUIName::GUI_WellcomeNewbiePopupHandler, GUIName::GUI_EndGameEndlessHandler,
                       GUIName::GUI_EndGameV2Handler, GUIName::GUI_HomeHandler})
        HideScreen(screen);
    if (data) Run(data->onOpenIAPshop);
    Run(ActionOpenIAPShop);
    // False tells the home screen that the popup gave way to the shop; OnCloseClick passes true
    // for a plain close.
    if (data && data->_onCloseInHome) data->_onCloseInHome(false);
    OpenShopPacks();
    // Each action belongs to one showing; kept longer, it would run again the next time the popup
    // is used.
    ResetAction();
}

void WellcomeNewbiePopup::OnPurchasedSuccess(const std::string& id) {
    // A report for another product is not this popup's.
    if (id != PackageIAP()) return;
    HideLoadingAds();
    AnnounceUnlock(id);
}

void WellcomeNewbiePopup::OnPurchasedFail(const std::string& id, const std::string& reason) {
    // Each reported failure is logged, but the loading screen is taken down only for this popup's
    // own product.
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
