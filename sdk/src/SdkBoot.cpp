/*
 * Brings the SDK layer up, starts its game data and tears it down again between runs. Boot
 * installs the desktop SDK first, then creates the bridge managers, then one persistent object
 * carrying the ad and store facades. Reset undoes this, including the static state that would
 * otherwise leak into the next run.
 */
#include "sdk/SdkBoot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bridge/NativeMessages.h"
#include "framework/services/AudioController.h"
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

void SdkCreateFacades() {
    // The facades are added together, so finding this one means the object already exists and a
    // repeated boot adds no duplicates.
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
    // Closing also cancels a placement that is still waiting to become ready.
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
    // Both the remembered and the current pause state are cleared, so a reset during an ad does
    // not leave the next run muted.
    Sound::audioListennerPause = false;
    AudioController::SetListenerPaused(false);
}
