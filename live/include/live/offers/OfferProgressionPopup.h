#pragma once
// The item a ladder step has just reached (a fish, blade, trail, map or coin prize) and the
// ways to take it: a rewarded video; for paying players a coin or diamond price, or the claim
// of a coin step. Opened queued by the progression panel (id GUI_OfferProgressionHandler 13)
// with a Data record; Close runs ActionClose, every unlock and claim runs ActionFinishWatchVideo.
#include <functional>
#include <optional>
#include <string>

#include "data/config/CatalogueEnums.h"
#include "data/player/UserData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "meta/progression/ProgressionScreenData.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

class OfferProgressionPopup : public GUIBase {
public:
    // The step (CurrentTypeProgression, CurrentIDProgression, CurrentCoinProgression) and the
    // panel's ActionClose and ActionFinishWatchVideo.
    using Data = OfferProgressionPopupData;

    // The looks of the take buttons.
    enum Look : int { VideoOffer = 0, DiamondPrice = 1, CoinPrice = 2, CoinClaim = 3 };

    // The catalogue shop part of the step's item, as the unlock needs it.
    struct ShopPart {
        ShopItemType Type = ShopItemType::Fish;
        std::string Name;
        ItemRate Rate = ItemRate::Normal;
    };

    std::optional<Data> data;
    engine::Ref<engine::ui::Text> txtUnlocked;
    engine::Ref<engine::GameObject> imgProgress;
    engine::Ref<engine::ui::Text> txtDescription;
    engine::Ref<engine::ui::Button> btnClaim;
    engine::Ref<engine::ui::Button> btnBuyDiamond;
    engine::Ref<engine::ui::Button> btnBuyCoin;
    engine::Ref<engine::ui::Button> btnClaimCoin;
    engine::Ref<engine::ui::Text> txtPriceDiamond;
    engine::Ref<engine::ui::Text> txtPriceCoin;
    engine::Ref<engine::GameObject> particleEffect;
    int diamondNeedToUnlock = 500;
    int coinNeedToUnlock = 0;
    std::optional<ShopPart> getShopItem;
    float TimeIntervalEffect = 1;
    float cooldownEffect = 0;
    // The large pictures of Legend fish and blades (drawn from their body and blade art).
    engine::Ref<engine::GameObject> fishGo;
    engine::Ref<engine::GameObject> bladeGo;
    // The look shown (Look).
    int vs = VideoOffer;

    bool Show(const GUIParams& parameter) override;
    void Hide(const GUIParams& parameter) override;
    void OnBeginShowing() override;
    void OnEndShowing() override {}

    void OnClickAdsReward();
    void OnClickDiamondUnlock();
    void OnClickCoinUnlock();
    void OnClickClaimCoin();
    void OnClickVideoAdsEvent() {}
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }

    // Fills title, picture, description and price from the step.
    void RefreshData();
    // 0.3 s after show: title and price appear.
    void CallbackFinishAnim();
    // Grants the step's item (or coins) and hides the popup.
    void UnlockItem();
    void SetLook(int look);

    // Finds the template's elements; throws naming the missing ones.
    void BindRefs();

protected:
    void Update() override;

private:
    void FinishWatchVideo();
    void HideSelf();
    void ClearPreviews();
    void RestartEffect();
};

// A component whose CallBackAnimFinish (an animation's event) runs Root's CallbackFinishAnim.
class CallbackOfferProgressionEndgame : public engine::Component {
public:
    engine::Ref<OfferProgressionPopup> Root;
    void CallBackAnimFinish() {
        if (OfferProgressionPopup* r = Root.Get()) r->CallbackFinishAnim();
    }
};
