#pragma once
// Screen 42, opened after a won (or skipped, or video-retried) mini-game: passes the reward on
// the ladder, shows it, and lets the player claim it for a rewarded video, see it owned, or
// collect the ad-funded pack that holds it. Hiding it leads home.
#include <functional>
#include <optional>
#include <string>

#include "data/config/CatalogueEnums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

class OfferMiniGameReward : public GUIBase {
public:
    struct Data {
        std::string RewardID;
        std::function<void()> ActionClose;
        std::function<void()> ActionFinishWatchVideo;  // the opening game's home action
        std::function<void()> onSuccess;
        std::function<void()> OnFail;
    };

    std::optional<Data> data;
    engine::Ref<engine::ui::Text> txtUnlocked;
    engine::Ref<engine::ui::Image> imgItem;
    engine::Ref<engine::ui::Text> txtDescription;
    engine::Ref<engine::GameObject> btnClaim;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::GameObject> btnOwned;
    engine::Ref<engine::GameObject> FishRender;
    engine::Ref<engine::ui::Text> pricePackText;
    ItemType rewardType = ItemType::None;
    float TimeIntervalEffect = 1;
    float cooldownEffect = 0;
    std::string idIAP;
    bool isItemHasUnlocked = false;

    // Reward id → pack id of the ad-funded packs that hold a mini-game reward; "" for none.
    static std::string PackOf(const std::string& rewardId);

    bool Show(const GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void OnEndHidding() override;

    void OnClickAdsReward();
    void OnclickBuy();
    void OnClickClose();
    void OnClickVideoAdsEvent();
    void ButtonControl();
    void CallbackFinishAnim();
    void GetPrice();
    void OnSuccessPurchase(const std::string& productId);
    void OnFailPurchase(const std::string& productId, const std::string& reason);

    void BindRefs();

protected:
    void Awake() override;
    void Update() override;

private:
    void FillContent();
    void OnClaimSuccess();
};
