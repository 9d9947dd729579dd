#include "meta/shop/PriceTag.h"

#include "engine/ui/Text.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIWidgets.h"
#include "framework/services/LocalizedManager.h"
#include "sdk/grants/IAPManager.h"

namespace price_tag {

std::string WorthText(const std::string& productId) {
    IAPManager* iap = IAPManager::TryInstance();
    const std::string price = iap ? iap->GetProductPrice(productId) : std::string();
    if (price.empty()) return price;
    std::string text = LocalizedManager::GetText("ID_GUI_OFFER_WORTH");
    const size_t at = text.find("{0}");
    if (at == std::string::npos) return price;
    return text.replace(at, 3, price);
}

engine::GameObject* Make(engine::Transform* parent, const std::string& productId, engine::Vector2 pos,
                         engine::Vector2 size) {
    const std::string text = WorthText(productId);
    if (text.empty()) return nullptr;
    GUIGradientImage* pill = GUIWidgets::MakePanel(parent, "PriceTag", pos, size, engine::Color::FromHex("#ffe36a"),
                                                   engine::Color::FromHex("#f59f1b"), size.y / 2);
    pill->raycastTarget = false;
    engine::ui::Text* label =
        GUIWidgets::MakeLabel(&pill->transform(), "txtWorth", {0, 0}, {size.x - size.y * 0.6f, size.y * 0.86f}, text,
                              size.y * 0.62f, engine::Color::FromHex("#5a2a00"));
    label->bold = true;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = size.y * 0.3f;
    label->resizeTextMaxSize = size.y * 0.62f;
    label->raycastTarget = false;
    return pill->gameObject();
}

}  // namespace price_tag
