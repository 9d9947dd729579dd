/*
 * Shows store prices on labels, either bare or inside a localized phrase, and keeps them current
 * when the language changes. Make builds the coloured pill and hands its label to
 * StorePriceText::Attach, which stores the product and mode on a component and refreshes it at
 * once. While enabled, the component listens for locale changes and then reads the price again
 * from IAPManager. An empty price counts as no price: Make builds nothing and Refresh leaves the
 * text alone.
 */
#include "meta/shop/PriceTag.h"

#include <cctype>

#include "engine/ui/Text.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIWidgets.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedManager.h"
#include "sdk/grants/IAPManager.h"
#include "framework/util/TextCase.h"

namespace {
std::string PriceOf(const std::string& productId) {
    IAPManager* iap = IAPManager::TryInstance();
    return iap ? iap->GetProductPrice(productId) : std::string();
}
}  // namespace

namespace price_tag {

std::string WorthText(const std::string& productId) {
    const std::string price = PriceOf(productId);
    if (price.empty()) return price;
    std::string text = LocalizedManager::GetText("ID_GUI_OFFER_WORTH");
    // The 3 is the length of "{0}": a phrase "Worth {0}" with price "4.99" becomes "Worth 4.99". A
    // phrase without the placeholder yields the bare price.
    const size_t at = text.find("{0}");
    if (at == std::string::npos) return price;
    return text.replace(at, 3, price);
}

engine::GameObject* Make(engine::Transform* parent, const std::string& productId, engine::Vector2 pos,
                         engine::Vector2 size) {
    if (WorthText(productId).empty()) return nullptr;
    GUIGradientImage* pill = GUIWidgets::MakePanel(parent, "PriceTag", pos, size, engine::Color::FromHex("#ffe36a"),
                                                   engine::Color::FromHex("#f59f1b"), size.y / 2);
    pill->raycastTarget = false;
    engine::ui::Text* label =
        GUIWidgets::MakeLabel(&pill->transform(), "txtWorth", {0, 0}, {size.x - size.y * 0.6f, size.y * 0.86f}, "",
                              size.y * 0.62f, engine::Color::FromHex("#5a2a00"));
    label->bold = true;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = size.y * 0.3f;
    label->resizeTextMaxSize = size.y * 0.62f;
    label->raycastTarget = false;
    StorePriceText::Attach(label->gameObject(), productId, true);
    return pill->gameObject();
}

}  // namespace price_tag

StorePriceText* StorePriceText::Attach(engine::GameObject* text, const std::string& productId, bool worth) {
    if (!text) return nullptr;
    StorePriceText* c = text->GetComponent<StorePriceText>();
    // Reusing the component lets a label be attached again for another product without a second
    // listener.
    if (!c) c = text->AddComponent<StorePriceText>();
    c->productId = productId;
    c->worth = worth;
    c->Refresh();
    return c;
}

void StorePriceText::Refresh() {
    auto* t = gameObject()->GetComponent<engine::ui::Text>();
    const std::string shown = worth ? price_tag::WorthText(productId) : PriceOf(productId);
    if (!t || shown.empty()) return;
    t->SetText(shown);
    if (const Locale* l = LocalizationSettings::SelectedLocale()) t->language = fw::Upper(l->identifier);
}

void StorePriceText::Subscribe(bool on) {
    engine::Ref<StorePriceText> self(this);
    // The key of this and "Refresh" lets Remove match the delegate added earlier, although each
    // call builds a new one.
    auto handler = engine::Delegate<void(const Locale&)>::Keyed(this, "Refresh", [self](const Locale&) {
        if (StorePriceText* p = self.Get()) p->Refresh();
    });
    if (on) LocalizationSettings::SelectedLocaleChanged().AddUnique(std::move(handler));
    else LocalizationSettings::SelectedLocaleChanged().Remove(handler);
}

void StorePriceText::OnEnable() {
    Subscribe(true);
    // The language may have changed while the component was disabled and not listening.
    Refresh();
}

void StorePriceText::OnDisable() { Subscribe(false); }
