#include "sdk/SdkBoot.h"

#include "engine/Log.h"
#include "engine/bridge/NativeMessages.h"
#include "framework/services/AudioController.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/ads/Sound.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/YtManager.h"
#include "sdk/china/QmGameModule.h"
#include "sdk/desktop/DesktopSdk.h"
#include "sdk/grants/IAPManager.h"
#include "sdk/stats/TjManager.h"

void SdkBoot() {
    if (!DesktopSdk::Instance().IsInstalled()) DesktopSdk::Instance().Install();
    CoreManager::Instance();
    YtManager::Init();
    TjManager::Instance();
}

void SdkStartQmGameData() {
    auto* gm = QmGmManager::Instance();
    gm->OpenListen = false;
    gm->IgnoreNoRewardAd = false;
    engine::log::Error("Qm 当前渠道为：{}, IgnoreNoRewardAd = {}", YtManager::GetChannel(),
                       gm->IgnoreNoRewardAd ? "True" : "False");
    QmGameModule::Init();
}

void SdkCloseNativeAds() {
    QmAdsManager::Instance()->CloseAd("push_main");
    QmAdsManager::Instance()->CloseAd("load_msg");
}

void SdkReset() {
    Yt::Extend::ResetSingletons();
    YtManager::ResetForNewRun();
    QmGameModule::ResetForNewRun();
    IAPManager::ClearExpireCache();
    DesktopSdk::Instance().Uninstall();
    engine::NativeMessages::Clear();
    Sound::audioListennerPause = false;
    AudioController::SetListenerPaused(false);
}
