/*
 * Runs the two Christmas purchase popups. Show fills in the store price, and the buy button puts
 * up a loading screen while the store works; both outcomes take that screen down again. A
 * successful purchase then goes to OnPurchased, where the ticket popup opens the event screen and
 * the happy popup first closes itself and shows a receipt.
 */
#include "live/xmas/ChrismasTicketPopup.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "meta/popups/PopupKit.h"
#include "meta/shop/BuyIAPSuccessPopupData.h"
#include "sdk/grants/IAPManager.h"

void ChrismasTicketPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    PriceText = refs.Get<engine::ui::Text>("PriceText");
    auto* buy = refs.Get<engine::ui::Button>("btnBuy");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // The check comes before the buttons are dereferenced, so a template lacking one fails with
    // the collected error text.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuy));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    LocalizedText::BindAll(*gameObject());
}

int ChrismasTicketPopup::ScreenId() const { return GUIName::GUI_ChristmasTicketPopupHandler; }
int ChrismasHappyPopup::ScreenId() const { return GUIName::GUI_ChristmasHappyPopupHandler; }

bool ChrismasTicketPopup::Show(const GUIParams& parameters) {
    KeepData(parameters, mData);
    if (IAPManager* iap = IAPManager::TryInstance()) {
        const std::string price = iap->GetProductPrice(Product());
        // With no store or an empty price, the label keeps the text it already has.
        if (!price.empty()) EventRewardKit::ShowPlain(PriceText.Get(), price);
    }
    return GUIBase::Show(parameters);
}

void ChrismasTicketPopup::OnCloseClicked() { PopupKit::HideScreen(ScreenId()); }

void ChrismasTicketPopup::OnClickBuy() {
    IAPManager* iap = IAPManager::TryInstance();
    if (!iap) {
        engine::log::Error("ChrismasTicketPopup: no store");
        return;
    }
    // The purchase can outlive the popup, so the callback holds a Ref and skips OnPurchased if the
    // popup is gone.
    engine::Ref<ChrismasTicketPopup> self = this;
    const std::string product = Product();
    // Shown before the purchase starts, because either callback hides it; in the reverse order, a
    // callback that ran at once would leave the loading screen up.
    PopupKit::ShowScreen(GUIName::GUI_LoadingAdsHandler);
    iap->BuyProduct(
        product,
        [self](const std::string& id) {
            PopupKit::HideScreen(GUIName::GUI_LoadingAdsHandler);
            if (ChrismasTicketPopup* p = self.Get()) p->OnPurchased(id);
        },
        [](const std::string& id, const std::string& reason) {
            PopupKit::HideScreen(GUIName::GUI_LoadingAdsHandler);
            engine::log::Error("ChrismasTicketPopup: {} failed: {}", id, reason);
        });
}

void ChrismasTicketPopup::OnPurchased(const std::string& productId) {
    // A purchase reported under another product id is ignored here.
    if (productId != Product()) return;
    PopupKit::ShowScreen(GUIName::GUI_ChristmasEventHandler);
}

void ChrismasHappyPopup::OnPurchased(const std::string& productId) {
    if (productId != Product()) return;
    // Closes itself first, then raises the receipt, then the event screen.
    PopupKit::HideScreen(GUIName::GUI_ChristmasHappyPopupHandler);
    BuyIAPSuccessPopupData receipt;
    // Marks the receipt as a package purchase, identified by product id rather than by a single
    // item.
    receipt.isClaimIAPPackage = true;
    receipt.productIAP_ID = productId;
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_BuyIAPSuccessPopupHandler, {receipt});
    PopupKit::ShowScreen(GUIName::GUI_ChristmasEventHandler);
}
