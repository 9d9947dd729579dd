#pragma once
// One pack card of the shop's pack shelf: the pack's video-count price, the countdown of a
// limited-time offer, and its buy buttons, paid with rewarded videos. Also the receipt rows
// of the bought-pack view.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui
class ShopScreen;

class GUI_IAPItem : public engine::Component {
public:
    std::string productId;
    engine::Ref<engine::ui::Button> btnInteractBuy;
    engine::Ref<engine::GameObject> imgTile;
    engine::Ref<engine::ui::Text> Timeout, PriceText, txtPackName;
    engine::Ref<ShopScreen> shopScreen;
    bool isActiveTimeout = false;
    double timeoutLeft = 0;

    // Builds a card for a product from the card template under parent; none (logged) when it fails.
    static GUI_IAPItem* Create(const std::string& productId, engine::Transform* parent);
    void BindRefs();
    std::string PackageIAP() const { return productId.empty() ? "unknow" : productId; }
    // Videos watched toward the pack and videos it needs.
    int Watched() const;
    int Needed() const;
    bool IsCoinOrDiamondCard() const;

    virtual void Init(ShopScreen* screen);
    virtual void OnClickBuy();
    virtual void OnClickBuyGold();
    virtual void OnPurchasedSuccess(const std::string& id);
    virtual void OnPurchasedFail(const std::string& id, const std::string& reason);
    virtual void OnFinishTransistion();
    // The shared video step; successElse runs after a counted video.
    void ShowRewardAd(std::function<void()> successElse);
    // What a watched video does (ShowRewardAd's success action).
    void OnVideoWatched(const std::function<void()>& successElse);
    // What a watched video on a coin or diamond card does.
    void OnGoldVideoWatched();

protected:
    void Update() override;

private:
    void RefreshCountdown();
};

// The no-ads card.
class GUI_IAPNoAdsItem : public GUI_IAPItem {};

// Booster pack receipt: energy and fish multiplier.
class GUI_ReceiveFish_EnegryItem : public engine::Component {
public:
    engine::Event<void(int)> OnSelectedAction;
    int Index = 0;
    std::string Id;
    engine::Ref<engine::ui::Text> xFishvalueText, enegryvalueText;
    void Init(const std::string& id, int enegryvalue, int xFishvalue, int index, std::function<void(int)> onSelect);
};

// Mega pack receipt: closes the bought-pack view after a while. Its content was granted
// at purchase, so creating the row grants nothing.
class GUI_Receive_MegaPack : public engine::Component {
public:
    bool isInit = false;
    float waitTime = 0;
    std::function<void()> onClose;
    void Init(std::function<void()> close);

protected:
    void Update() override;
};
