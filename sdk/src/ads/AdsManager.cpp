/*
 * Serves the game's banner, rewarded and interstitial requests inside the game, without calling a
 * native ad. A rewarded request shows the loading screen for a second and then reports success; an
 * interstitial reports success at once. Both end by hiding the loading screen, resuming the music
 * and running the stored callback. A cooldown counter, advanced in Update and zeroed after each
 * interstitial, decides when ShowFullAds may show the next one.
 */
#include "sdk/ads/AdsManager.h"

#include "data/config/FirebaseConfig.h"
#include "data/config/RemoteConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "data/ports/GameServicePort.h"
#include "framework/services/AudioController.h"

namespace {
void StopMusic() {
    if (auto* audio = AudioController::TryInstance()) audio->ForceStopBgMusic();
}
}  // namespace

// A missing setting counts as on; zero or a negative value turns ads off.
bool AdsManager::EnableAds() { return PlayerPrefsHelper::GetInt("GameConfig_EnableAds", 1) > 0; }

bool AdsManager::IsNoAds() {
    auto* service = UserDataService::TryInstance();
    auto* data = service ? service->UserData() : nullptr;
    // Without a service or a player record the answer is false, so ads count as not bought off.
    return data && data->IsNoAds;
}

void AdsManager::ShowBannerAds() {
    if (IsNoAds() || !EnableAds()) {
        engine::log::Info("ShowBannerAds: no banner (no-ads owned or ads off)");
        bannerShown = false;
        return;
    }
    bannerShown = true;
}

void AdsManager::HideBannerAds() { bannerShown = false; }

void AdsManager::Init() {
    if (isInit) return;
    isInit = true;
    isDebug = engine::Port<GameServicePort>::Get().IsDebugMode();
}

void AdsManager::Update() {
    // Time adds up only while StartCount is set; clearing the flag pauses the counter without
    // resetting it.
    if (StartCount) CooldownIntervalAds += engine::Time::deltaTime();
}

void AdsManager::ShowLoading() {
    StopMusic();
    if (auto* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
}

void AdsManager::HideLoading() {
    if (auto* audio = AudioController::TryInstance()) audio->ResumeBgMusic();
    if (auto* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void AdsManager::ShowRewardVideoAds(const std::string&, RewardCallback onfinishCallback) {
    // There is one slot, so a new request replaces the callback of an earlier one.
    FinishVideoAdsRewardCallback = std::move(onfinishCallback);
    if (EnableAds()) {
        engine::log::Error("广告点 ShowRewardVideoAds：直接获取奖励");
        StartCoroutine(IShowRewardVideo());
        return;
    }
    // With ads off the reward is granted immediately, without the loading screen.
    if (FinishVideoAdsRewardCallback) FinishVideoAdsRewardCallback(true, "EnableAds is False");
}

engine::Routine AdsManager::IShowRewardVideo() {
    ShowLoading();
    co_await engine::WaitForSeconds(1);
    OnHideRewardVideoAds(true, "");
}

void AdsManager::OnHideRewardVideoAds(bool success, const std::string& error) {
    AdsShowing = false;
    HideLoading();
    if (FinishVideoAdsRewardCallback) {
        // The copy keeps the running function alive if the callback makes a new request and so
        // overwrites the member.
        auto cb = FinishVideoAdsRewardCallback;  // a second request may replace it meanwhile
        cb(success, error);
    }
}

void AdsManager::ShowInterstitialAds(const std::string&, InterstitialCallback onfinishCallback) {
    FinishIntertitialCallback = std::move(onfinishCallback);
    if (EnableAds() && !IsNoAds()) {
        StopMusic();
        ++countAds;
        engine::log::Error("广告点 ShowInterstitialAds：直接获取奖励");
    }
    // Runs even when the ad was skipped, so the caller always continues and the cooldown restarts
    // for players without ads too.
    OnFinishIntertitialAds(true);
}

void AdsManager::OnFinishIntertitialAds(bool success) {
    HideLoading();
    AdsShowing = false;
    if (FinishIntertitialCallback) {
        auto cb = FinishIntertitialCallback;
        cb(success);
    }
    // Reset after the callback, which therefore still reads the old cooldown.
    CooldownIntervalAds = 0;
}

void AdsManager::OnRewardVideoClosed() {
    AdsShowing = false;
    HideLoading();
}

void AdsManager::OnIntertitialClosed() {
    AdsShowing = false;
    HideLoading();
    CooldownIntervalAds = 0;
}

bool AdsManager::IsInterstitialDue(int playedMatches) const {
    const FirebaseConfig& cfg = CurrentRemoteConfig();
    // The interval must be exceeded, while the match count need only be reached: with AdsInterval
    // 60 and AdsFirstShow 3, 60.0 seconds and 3 matches is not due, 60.5 seconds and 3 matches is.
    return CooldownIntervalAds > static_cast<float>(cfg.AdsInterval) && playedMatches >= cfg.AdsFirstShow;
}

// onClose runs before this returns, whether or not an interstitial was due, so callers can put
// their next step in it.
void AdsManager::ShowFullAds(int playedMatches, std::function<void()> onClose) {
    if (!IsInterstitialDue(playedMatches)) {
        if (onClose) onClose();
        return;
    }
    ShowInterstitialAds("", [onClose](bool) {
        if (onClose) onClose();
    });
}
