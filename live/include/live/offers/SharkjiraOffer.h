#pragma once
// The sharkjira fish pack offer (GUI_SharkjiraOfferHandler 63): bought through the store, or
// taken with one rewarded video; its try button plays one match as sharkjira after a video.
// The trial ends at the next match result screen (EndTrial, run by the post-match popups),
// which puts the player's own fish back; from then on the try button stays hidden.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "live/offers/StorePackPopup.h"

namespace engine::ui {
class RectTransform;
}

class SharkjiraOffer : public StorePackPopup<SharkjiraOffer> {
public:
    static constexpr int kScreen = GUIName::GUI_SharkjiraOfferHandler;
    static constexpr const char* kName = "SharkjiraOffer";
    static constexpr const char* kFishId = "sharkjira";
    static constexpr const char* kPack = "com.kelvane.sharkjiraofferdiscount";

    engine::Ref<engine::GameObject> ButtonAds;
    engine::Ref<engine::ui::RectTransform> streamAdRect;
    engine::Ref<engine::GameObject> imgFish;

    static bool IsOwnPack(const std::string& productId) { return productId == kPack; }

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void TurnOffBntTry();
    void OnclickBuy();
    // One watched video acquires the pack.
    void OnClickWatchVideo();
    // The try button: a rewarded video whose result starts the trial.
    void OnClickTry();
    void OnSuccessPurchase(const std::string& productId);
    void OnClickClose();
    // The trial's start: with a watched video the next match is played as sharkjira.
    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);
    // Selects and unlocks sharkjira for good.
    void UnlockFish();

    // Ends a running trial: the fish chosen before it is selected again. True when a trial
    // was running (the caller then offers the pack again).
    static bool EndTrial();
};
