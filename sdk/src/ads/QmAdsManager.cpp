/*
 * Decides per channel and per flag whether an ad request reaches the native ad manager. On the
 * common channel or the test project, ShowAd succeeds at once without an ad; elsewhere it opens a
 * ready placement and turns the result into a success or failure call. Cut-screen, stream and push
 * ads are also suppressed by the IgnoreNoRewardAd flag, and cut-screen ads by a no-ads purchase.
 */
#include "sdk/ads/QmAdsManager.h"

#include "engine/Log.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "sdk/ads/ADManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/SdkSecrets.h"
#include "sdk/china/QmGmManager.h"

namespace {
// Without the flags' owner the flag keeps its default (set).
bool IgnoreNoRewardAd() {
    // SdkStartQmGameData clears the flag, and until then these ads stay off if it still has its
    // default.
    auto* gm = QmGmManager::TryInstance();
    return !gm || gm->IgnoreNoRewardAd;
}
}  // namespace

bool QmAdsManager::GetChannel() {
    auto* core = CoreManager::Instance();
    if (core && core->GetChannel() == "common") return true;
    return GetTestChannel();
}

bool QmAdsManager::GetTestChannel() {
    auto* core = CoreManager::Instance();
    std::string prj = core ? core->GetPrjid() : "";
    engine::log::Info("项目id:{}", prj);
    // An empty project id never matches, so a missing core manager is not taken for the test
    // project.
    return !prj.empty() && prj == SdkSecrets::TestProjectId();
}

// The caller's failure action is not used: every failure shows the common "no ad" popup instead.
void QmAdsManager::ShowRewardedVideoAd(const std::string& adName, Action successCallback, Action) {
    ShowAd(adName, std::move(successCallback), [] { ShowAdFail(); });
}

void QmAdsManager::ShowAd(const std::string& adName, Action successCallback, Action failCallback) {
    if (GetChannel()) {
        if (successCallback) successCallback();
        return;
    }
    ADManager* ads = ADManager::Instance();
    if (ads && ads->IsAdReady(adName)) {
        // The actions are captured by copy because the result arrives after this method has
        // returned.
        ads->OpenAd(adName, [successCallback, failCallback](ADResult result, const ADParam*) {
            engine::log::Error("播放视频返回=>result：{}", ADResultName(result));
            if (result == ADResult::Success && successCallback) {
                successCallback();
                return;
            }
            if (auto* gui = fw::Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
            engine::log::Info("打开视频失败");
            if (failCallback) failCallback();
        });
        return;
    }
    // No ad was opened, so no result will come; the loading screen is hidden and the failure
    // reported here.
    if (auto* gui = fw::Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    engine::log::Error("沒有视频广告");
    if (failCallback) failCallback();
}

void QmAdsManager::ShowAdFail() {
    MessagePopupData d;
    d.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
    d.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
    if (auto* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {d});
}

void QmAdsManager::ShowCutScreenAdDelay(const std::string& adName, bool delay, float delayTime, Action successCallback,
                                        Action failCallback) {
    if (IgnoreNoRewardAd() || AdsManager::IsNoAds()) return;
    if (!delay) {
        ShowAd(adName);
        return;
    }
    // The handle is kept so that StopCutScreenAdDelay can cancel the wait before the ad opens.
    delayCutScreenAdCo =
        StartCoroutine(DelayCutScreenAd(adName, delayTime, std::move(successCallback), std::move(failCallback)));
}

engine::Routine QmAdsManager::DelayCutScreenAd(std::string adName, float delayTime, Action success, Action failure) {
    // Real time, so the wait also runs out while the game's time scale is zero.
    co_await engine::WaitForSecondsRealtime(delayTime);
    if (AdsManager::IsNoAds()) co_return;  // bought during the wait
    ShowAd(adName, std::move(success), std::move(failure));
}

void QmAdsManager::StopCutScreenAdDelay() { StopCoroutine(delayCutScreenAdCo); }

void QmAdsManager::ShowStreamAds(engine::ui::RectTransform* rect) {
    if (IgnoreNoRewardAd()) return;
    if (auto* ads = ADManager::Instance()) {
        // The previous ad of this placement is closed first, so the new one opens at the position
        // of the current rect.
        ads->CloseAd("load_msg");
        ads->OpenYsAd(rect, "load_msg");
    }
}

void QmAdsManager::ShowPushAds(engine::ui::RectTransform* rect, const std::string& positionName) {
    if (IgnoreNoRewardAd()) return;
    // Opens once the placement is ready; CloseAd with the same name cancels the wait.
    if (auto* ads = ADManager::Instance()) ads->OpenYsAdWhenReady(rect, positionName);
}

void QmAdsManager::CloseAd(const std::string& adsName) {
    if (auto* ads = ADManager::Instance()) ads->CloseAd(adsName);
}

bool QmAdsManager::CheckAdReady(const std::string& title) {
    // The common channel is always ready because ShowAd grants there without an ad. The test
    // project still asks the ad manager, although ShowAd would grant there too.
    if (GetChannel() && !GetTestChannel()) return true;
    auto* ads = ADManager::Instance();
    bool ready = ads && ads->IsAdReady(title);
    if (ready)
        engine::log::Info("广告准备完成");
    else
        engine::log::Info("广告准备失败");
    return ready;
}
