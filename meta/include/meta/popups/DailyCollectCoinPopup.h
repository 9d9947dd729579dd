#pragma once
// The away-time coins (GUI_DailyCollectCoinHandler), opened by the start-up after time away:
// claimed plainly (claim, close and the back key alike) or multiplied after a rewarded video.
// Collecting opens the success popup.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

class DailyCollectCoinPopup : public GUIBase {
public:
    static constexpr const char* kVideoPlacement = "upgrade_dj_mfzs";

    engine::Ref<engine::ui::Text> CoinTxt;
    engine::Ref<engine::ui::Text> txtClaimAds;  // "x" and the video's multiplier
    engine::Ref<engine::GameObject> BtnClaim, BtnClaimAds;
    engine::Ref<engine::ui::RectTransform> streamAdRect;
    // A video request is pending; a failed one leaves it set until the popup shows again.
    bool isWaitingAds = false;

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override;
    void OnClickClaim();
    void OnClickClaimWithAds();
    void AddCoin(int coin);

    // The award for the hours away, plain or multiplied (0 without the award service).
    static int Award(bool withVideo);

    void BindRefs();
};
