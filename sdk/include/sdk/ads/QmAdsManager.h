#pragma once
// The ad facade of every screen: rewarded videos, cut-screen ads between screens and native
// ad areas, by placement name. The channel "common" and the configured test project get
// every reward at once without an ad.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

namespace engine::ui {
class RectTransform;
}

class QmAdsManager : public SingletonMono<QmAdsManager> {
public:
    using Action = std::function<void()>;
    // Velkora, the test project, has the configured test project id as its value.
    enum class ChanelType { sucai = 0, common = 1, vivo = 2, oppo = 3, xiaomi = 4 };

    engine::RoutineHandle delayCutScreenAdCo;

    // A failure never reaches the caller: it opens the common "no ad" message instead.
    void ShowRewardedVideoAd(const std::string& adName, Action successCallback, Action failCallback = nullptr);
    void ShowAd(const std::string& adName, Action successCallback = nullptr, Action failCallback = nullptr);
    static void ShowAdFail();
    // Nothing while no-ads is owned, also when it was bought during the delay.
    void ShowCutScreenAdDelay(const std::string& adName, bool delay, float delayTime, Action successCallback = nullptr,
                              Action failCallback = nullptr);
    void StopCutScreenAdDelay();
    void ShowStreamAds(engine::ui::RectTransform* rect);
    void ShowPushAds(engine::ui::RectTransform* rect, const std::string& positionName);
    void CloseAd(const std::string& adsName);

    // True when no ad is needed.
    bool GetChannel();
    bool GetTestChannel();
    bool CheckAdReady(const std::string& title);

private:
    engine::Routine DelayCutScreenAd(std::string adName, float delayTime, Action success, Action failure);
};
