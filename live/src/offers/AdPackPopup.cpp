/*
 * Runs the popups where a player works toward a pack by count, with the count text standing where
 * a price would be. One shared class, set up through Traits, drives most of them, while the first
 * rare pack has its own class with a different buy flow. Opening a popup can cover an offer that
 * is already up, and two stored actions deal with that offer later: ActionClose on closing,
 * ActionOpenIAPShop on leaving for the shop. Purchase results are matched against the pack's key
 * before anything happens.
 */
#include "live/offers/AdPackPopup.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/ShopScreenData.h"
#include "framework/services/LocalizedText.h"
#include "live/offers/PackOffer.h"
#include "live/offers/StoreOffer.h"

using store_offer::Gui;
using store_offer::HideScreen;

namespace {
engine::ui::Button* BindButton(engine::ui::TemplateRefs& refs, const char* name) {
    return refs.Get<engine::ui::Button>(name);
}
}  // namespace

// ---- the video-count family

AdPackPopup::AdPackPopup(Traits traits) : traits_(traits), key_(traits.key) {}

// A subclass supplies just its product key and screen name here; the traits it leaves out keep
// their defaults.
MightyMarinePopup::MightyMarinePopup()
    : AdPackPopup({"com.kelvane.mightymarine", GUIName::GUI_MightyMarinePopupHandler}) {}
YinYangPopup::YinYangPopup() : AdPackPopup({"com.kelvane.yinyangofthesea", GUIName::GUI_YinYangPopupHandler}) {}
ArmsOfGodPopup::ArmsOfGodPopup() : AdPackPopup({"com.kelvane.armsofgod", GUIName::GUI_ArmsOfGodPopupHandler}) {}
SnowMiraclePopup::SnowMiraclePopup()
    : AdPackPopup({"com.kelvane.snowmiracle", GUIName::GUI_SnowMiraclePopupHandler}) {}
// This pack covers the open offer when its showing has ended, where the others do so in Show.
DeepBeastPopup::DeepBeastPopup()
    : AdPackPopup({"com.kelvane.deepbeast", GUIName::GUI_DeepBeastPopupHandler, /*coverOnEndShowing=*/true}) {}
// Has no shop button, which changes more than the layout: OnclickBuy and OnClickClose both treat
// the stored actions differently for it.
ReviveCharmPopup::ReviveCharmPopup()
    : AdPackPopup({"com.kelvane.revivecharm", GUIName::GUI_ReviveCharmPopupHandler, false, /*coverMiniGame=*/false,
                   /*clearsShowPopup=*/false, /*hasShopButton=*/false}) {}

void AdPackPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    pricePackText = refs.Get<engine::ui::Text>("pricePackText");
    packArt = refs.Find("PackArt");
    auto* buy = BindButton(refs, "btnBuy");
    auto* close = BindButton(refs, "btnClose");
    // Asked for only when the trait says it exists; otherwise Check would reject a template that
    // rightly has no btnShop.
    engine::ui::Button* shop = traits_.hasShopButton ? BindButton(refs, "btnShop") : nullptr;
    if (!refs.Check()) throw std::runtime_error(refs.error());
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnclickBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    if (shop) shop->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickPopupShopIAP));
    LocalizedText::BindAll(*gameObject());
}

void AdPackPopup::Cover() { CoverOpenOffer(ActionClose, ActionOpenIAPShop, traits_.coverMiniGame); }

bool AdPackPopup::Show(const GUIParams& parameters) {
    KeepParams(parameters);
    GetPrice();
    pack_offer::FillArt(packArt.Get(), key_);
    // The cover happens either here or in OnEndShowing, by the same trait, so one showing does not
    // cover the offer twice.
    if (!traits_.coverOnEndShowing) Cover();
    return GUIBase::Show(parameters);
}

void AdPackPopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (traits_.coverOnEndShowing) Cover();
}

// Writes the progress count, not a price. It is also handed to WatchTowardPack, so the text can be
// brought up to date while the player works toward the pack.
void AdPackPopup::GetPrice() {
    if (engine::ui::Text* t = pricePackText.Get()) t->SetText(pack_offer::CountText(key_));
}

void AdPackPopup::OnclickBuy() {
    // A popup with a shop button lets go of the covered offer now: it runs the shop action and
    // drops both, so the close that follows a grant has no offer to restore.
    if (traits_.hasShopButton) {
        RunPackAction(ActionOpenIAPShop);
        ActionOpenIAPShop = nullptr;
        ActionClose = nullptr;
    }
    // Without a shop button the covered offer stays covered, and its restoring action is kept
    // so that closing this popup after the grant brings the offer back.
    store_offer::ShowLoadingAds();
    pack_offer::WatchTowardPack<AdPackPopup>(this, key_, &AdPackPopup::GetPrice, &AdPackPopup::OnSuccessPurchase,
                                             &AdPackPopup::OnFailPurchase);
}

// The caller's action runs first and the loading screen goes next. The popup itself closes last,
// 0.1 seconds later, after the end screen is hidden, the shop packs are opened and the unlock is
// announced.
void AdPackPopup::OnSuccessPurchase(const std::string& productId) {
    if (productId != key_) return;
    if (data) RunPackAction(data->onSuccess);
    store_offer::HideLoadingAds();
    Invoke("OnClickClose", 0.1f, [this] { OnClickClose(); });
    HideScreen(GUIName::GUI_EndGameV2Handler);
    store_offer::OpenShopPacks();
    store_offer::AnnounceUnlock(productId);
}

// The popup stays open after a failure, so another attempt can start from the same screen.
void AdPackPopup::OnFailPurchase(const std::string& productId, const std::string& reason) {
    if (productId != key_) return;
    engine::log::Error("AdPackPopup: {} failed: {}", productId, reason);
    if (data) RunPackAction(data->OnFail);
    store_offer::HideLoadingAds();
}

void AdPackPopup::OnClickClose() {
    if (traits_.clearsShowPopup) pack_offer::ClearShowPopup();
    HideScreen(traits_.screen);
    PackAction restore = ActionClose;
    // The action is copied and the field emptied before the copy runs. For a popup without a shop
    // button, a second close, such as the delayed one after a grant, then finds nothing to
    // restore.
    if (!traits_.hasShopButton) ActionClose = nullptr;
    RunPackAction(restore);
}

// Leaves for the shop, so it runs the shop action in place of the restoring one, then drops both
// so that neither acts on an offer already dealt with.
void AdPackPopup::OnClickPopupShopIAP() {
    pack_offer::ClearShowPopup();
    HideScreen(traits_.screen);
    HideScreen(GUIName::GUI_EndGameV2Handler);
    store_offer::OpenShopPacks();
    RunPackAction(ActionOpenIAPShop);
    ActionClose = nullptr;
    ActionOpenIAPShop = nullptr;
}

// ---- the first rare pack

void TheFirstRarePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    PriceText = refs.Get<engine::ui::Text>("PriceText");
    packArt = refs.Find("PackArt");
    auto* buy = BindButton(refs, "btnBuy");
    auto* close = BindButton(refs, "btnClose");
    auto* shop = BindButton(refs, "btnShop");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // Kept as a field because Show, OnClickBtnBuy and OnFailPurchase switch the button on and off.
    btnBuy = buy;
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    shop->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickShop));
    LocalizedText::BindAll(*gameObject());
}

bool TheFirstRarePopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    GetPrice();
    pack_offer::FillArt(packArt.Get(), kKey);
    // A new showing can buy again.
    if (engine::ui::Button* b = btnBuy.Get()) b->SetInteractable(true);
    return GUIBase::Show(parameters);
}

void TheFirstRarePopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    CoverOpenOffer(ActionClose, ActionOpenIAPShop);
}

void TheFirstRarePopup::GetPrice() {
    if (engine::ui::Text* t = PriceText.Get()) t->SetText(pack_offer::CountText(kKey));
}

// The caller's onClose runs before the covered offer's restoring action, and both stored actions
// are dropped afterwards.
void TheFirstRarePopup::OnClickClose() {
    HideScreen(GUIName::GUI_TheFirstRarePopupHandler);
    pack_offer::ClearShowPopup();
    if (data) RunPackAction(data->onClose);
    RunPackAction(ActionClose);
    ResetAction();
}

// A negative ForceTabOpen skips the whole shop part: the stored action still runs and is cleared,
// but no shop opens and this popup is not hidden. With 2, as OnClickBtnBuy passes, the shop opens
// on that tab and the popup hides.
void TheFirstRarePopup::OnClickOpenShopIAP(int ForceTabOpen) {
    RunPackAction(ActionOpenIAPShop);
    pack_offer::ClearShowPopup();
    if (ForceTabOpen >= 0) {
        if (GUIManagerBase* gui = Gui()) {
            // The callback looks the GUI manager up again when it runs, instead of holding on to
            // the pointer found now.
            ShopScreenData shop{ForceTabOpen, [] {
                                    if (GUIManagerBase* g = Gui()) g->ShowGUI(GUIName::GUI_ChoseFishHandler);
                                }};
            gui->ShowGUI(GUIName::GUI_ShopHandler, {shop});
        }
        HideScreen(GUIName::GUI_TheFirstRarePopupHandler);
    }
    ResetAction();
}

void TheFirstRarePopup::OnClickBtnBuy() {
    HideScreen(GUIName::GUI_TheFirstRarePopupHandler);
    // Also clears ActionClose through ResetAction, so the close after a successful purchase does
    // not bring the covered offer back.
    OnClickOpenShopIAP(2);
    // Blocks a second press from starting another watch. A failure or the next Show makes the
    // button usable again.
    if (engine::ui::Button* b = btnBuy.Get()) b->SetInteractable(false);
    pack_offer::WatchTowardPack<TheFirstRarePopup>(this, kKey, &TheFirstRarePopup::GetPrice,
                                                   &TheFirstRarePopup::OnSuccessPurchase,
                                                   &TheFirstRarePopup::OnFailPurchase);
}

void TheFirstRarePopup::OnSuccessPurchase(const std::string& id) {
    if (id != kKey) return;
    if (data) RunPackAction(data->onSuccess);
    HideScreen(GUIName::GUI_TheFirstRarePopupHandler);
    store_offer::AnnounceUnlock(id);
    // OnClickClose runs data->onClose too, so one success triggers the caller's onSuccess at once
    // and onClose 0.1 seconds later.
    Invoke("OnClickClose", 0.1f, [this] { OnClickClose(); });
}

void TheFirstRarePopup::OnFailPurchase(const std::string& id, const std::string& reason) {
    if (id != kKey) return;
    engine::log::Error("TheFirstRarePopup: {} failed: {}", id, reason);
    if (data) RunPackAction(data->OnFail);
    if (engine::ui::Button* b = btnBuy.Get()) b->SetInteractable(true);
    HideScreen(GUIName::GUI_TheFirstRarePopupHandler);
}

void TheFirstRarePopup::ResetAction() {
    ActionClose = nullptr;
    ActionOpenIAPShop = nullptr;
}
