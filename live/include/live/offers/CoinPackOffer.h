#pragma once
// The coin shop popup (GUI_CoinPackOfferHandler 49): three coin packs through the store, and
// the exchange of diamonds for coins, 50 diamonds for 750 coins a step.
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "live/offers/StorePackPopup.h"

namespace engine::ui {
class Text;
class RectTransform;
}  // namespace engine::ui

class CoinPackOffer : public StorePackPopup<CoinPackOffer> {
public:
    static constexpr int kScreen = GUIName::GUI_CoinPackOfferHandler;
    static constexpr const char* kName = "CoinPackOffer";
    static constexpr int kDiamondStep = 50;
    static constexpr int kCoinStep = 750;
    static constexpr const char* kGold = "com.kelvane.1000gold";
    static constexpr const char* kGoldBag = "com.kelvane.2000gold";
    static constexpr const char* kGoldChest = "com.kelvane.5000gold";

    engine::Ref<engine::ui::Text> PriceGoldText, PriceGoldBagText, PriceGoldChestText;
    engine::Ref<engine::ui::Text> GoldBagOriginFake, GoldChestOriginFake;
    engine::Ref<engine::ui::Text> diamondText, coinText;
    engine::Ref<engine::GameObject> btnCant;
    engine::Ref<engine::ui::RectTransform> streamAdRect;
    int diamondNum = 0;
    int coinNum = 0;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void GetPrice();
    void ShowDefaul();
    void ShowNumber();

    void OnClickBtnBuyGold();
    void OnClickBtnBuyGoldBag();
    void OnClickBtnBuyGoldChest();

    void OnClickPlusDiamond();
    void OnClickMinusDiamond();
    // Exchanges the chosen diamonds; refused (false, nothing spent) when the balance is short.
    bool OnClickConfirmChange();

    static bool IsOwnPack(const std::string& productId);

private:
    void ConfirmPressed() { OnClickConfirmChange(); }
    bool DiamondsShort() const;
};
