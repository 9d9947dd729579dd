#pragma once
// The diamond shop popup (GUI_DiamondPackOfferHandler 68): three diamond packs through the
// store; over the progression item offer the player stays where he is, elsewhere the shop's
// packs tab follows with the receipt.
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "live/offers/StorePackPopup.h"

namespace engine::ui {
class Text;
}

class DiamondPackOffer : public StorePackPopup<DiamondPackOffer> {
public:
    static constexpr int kScreen = GUIName::GUI_DiamondPackOfferHandler;
    static constexpr const char* kName = "DiamondPackOffer";
    static constexpr const char* kSmall = "com.kelvane.diamondsmall";
    static constexpr const char* kMedium = "com.kelvane.diamondmedium";
    static constexpr const char* kUltra = "com.kelvane.diamondultra";

    engine::Ref<engine::ui::Text> PriceDiamondSmallText, PriceDiamondMediumText, PriceDiamondUltraText;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void GetPrice();
    void OnClickBtnBuyDiamondSmall();
    void OnClickBtnBuyDiamondMedium();
    void OnClickBtnBuyDiamondUltra();
    static bool IsOwnPack(const std::string& productId);
};
