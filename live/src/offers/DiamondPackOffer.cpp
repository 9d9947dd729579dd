/*
 * Sells three sizes of diamond pack through the store, with one product id behind each button.
 * Binding wires the buttons once, and every show stores its parameters and reloads the prices
 * before the screen opens. Buying is handed to the shared store offer code, and no balance is
 * changed here.
 */
#include "live/offers/DiamondPackOffer.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/offers/StoreOffer.h"

using namespace store_offer;

void DiamondPackOffer::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    PriceDiamondSmallText = refs.Get<engine::ui::Text>("PriceDiamondSmallText");
    PriceDiamondMediumText = refs.Get<engine::ui::Text>("PriceDiamondMediumText");
    PriceDiamondUltraText = refs.Get<engine::ui::Text>("PriceDiamondUltraText");
    auto* small = refs.Get<engine::ui::Button>("btnBuyDiamondSmall");
    auto* medium = refs.Get<engine::ui::Button>("btnBuyDiamondMedium");
    auto* ultra = refs.Get<engine::ui::Button>("btnBuyDiamondUltra");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // Must stay ahead of the listeners below, which dereference the button pointers.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    small->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBuyDiamondSmall));
    medium->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBuyDiamondMedium));
    ultra->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBuyDiamondUltra));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool DiamondPackOffer::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    // Prices are read again on every show, so one that was not available last time can appear on
    // the next opening.
    GetPrice();
    return GUIBase::Show(parameters);
}

void DiamondPackOffer::GetPrice() {
    PutPrice(PriceDiamondSmallText, kSmall);
    PutPrice(PriceDiamondMediumText, kMedium);
    PutPrice(PriceDiamondUltraText, kUltra);
}

void DiamondPackOffer::OnClickBtnBuyDiamondSmall() { ShowShopAndBuyProduct(kSmall); }
void DiamondPackOffer::OnClickBtnBuyDiamondMedium() { ShowShopAndBuyProduct(kMedium); }
void DiamondPackOffer::OnClickBtnBuyDiamondUltra() { ShowShopAndBuyProduct(kUltra); }

// Has to list the same ids as the click handlers above; a pack added to one place but not the
// other would not be recognised as belonging to this screen.
bool DiamondPackOffer::IsOwnPack(const std::string& productId) {
    return productId == kSmall || productId == kMedium || productId == kUltra;
}
