#include "sdk/SdkBoot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bridge/NativeMessages.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/services/AudioController.h"
#include "sdk/SdkLinks.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/ads/Sound.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/PayManager.h"
#include "sdk/bridge/SocialManager.h"
#include "sdk/bridge/ToolManager.h"
#include "sdk/bridge/YtManager.h"
#include "sdk/china/QmGameModule.h"
#include "sdk/desktop/DesktopSdk.h"
#include "sdk/grants/IAPManager.h"
#include "sdk/stats/TjManager.h"

namespace {

bool gPaused = false;

// The global pause reaches the controller's sources that exist.
void ApplyPause(bool paused) {
    gPaused = paused;
    if (!AudioController::IsInstanceValid()) return;
    auto* audio = AudioController::Instance();
    for (auto* ref : {&audio->pMusic, &audio->pSFXAudio, &audio->pRushAudio}) {
        auto* src = ref->Get();
        if (!src) continue;
        if (paused && src->isPlaying()) src->Pause();
        if (!paused && src->isPaused()) src->UnPause();
    }
}

void WireLinks() {
    if (!SdkLinks::showGUI)
        SdkLinks::showGUI = [](int id, std::vector<std::any> params) {
            if (auto* gui = GUIManagerBase::instance()) gui->ShowGUI(id, params);
        };
    if (!SdkLinks::hideGUI)
        SdkLinks::hideGUI = [](int id) {
            if (auto* gui = GUIManagerBase::instance()) gui->HideGUI(id);
        };
    if (!SdkLinks::forceStopBgMusic)
        SdkLinks::forceStopBgMusic = [] {
            if (auto* audio = AudioController::TryInstance()) audio->ForceStopBgMusic();
        };
    if (!SdkLinks::resumeBgMusic)
        SdkLinks::resumeBgMusic = [] {
            if (auto* audio = AudioController::TryInstance()) audio->ResumeBgMusic();
        };
    if (!SdkLinks::audioPaused && !SdkLinks::setAudioPaused) {
        SdkLinks::audioPaused = [] { return gPaused; };
        SdkLinks::setAudioPaused = ApplyPause;
    }
}

}  // namespace

void SdkCreateFacades() {
    if (QmGmManager::TryInstance()) return;
    engine::GameObject* go = engine::GameObject::Create(kSdkFacadesObject);
    engine::DontDestroyOnLoad(go);
    go->AddComponent<QmGmManager>();
    go->AddComponent<AdsManager>();
    go->AddComponent<ATTService>();
    go->AddComponent<QmAdsManager>();
    go->AddComponent<IAPManager>();
}

void SdkBoot() {
    WireLinks();
    if (!DesktopSdk::Instance().IsInstalled()) DesktopSdk::Instance().Install();
    CoreManager::Create();
    YtManager::Init();
    TjManager::Create();
    PayManager::Create();
    SocialManager::Create();
    ToolManager::Create();
    SdkCreateFacades();
}

void SdkStartQmGameData() {
    auto* gm = QmGmManager::Instance();
    if (!gm) return;
    gm->OpenListen = false;
    gm->IgnoreNoRewardAd = false;
    engine::log::Error("Qm 当前渠道为：{}, IgnoreNoRewardAd = {}", YtManager::GetChannel(),
                       gm->IgnoreNoRewardAd ? "True" : "False");
    QmGameModule::Init();
}

void SdkCloseNativeAds() {
    auto* ads = QmAdsManager::Instance();
    if (!ads) return;
    ads->CloseAd("push_main");
    ads->CloseAd("load_msg");
}

void SdkReset() {
    Yt::Extend::ResetSingletons();
    YtManager::ResetForNewRun();
    QmGameModule::ResetForNewRun();
    IAPManager::ClearExpireCache();
    DesktopSdk::Instance().Uninstall();
    engine::NativeMessages::Clear();
    Sound::audioListennerPause = false;
    gPaused = false;
}
