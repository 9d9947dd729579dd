#include "sdk/SdkService.h"

#include "sdk/SdkBoot.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/stats/YtAnalysis.h"

void SdkService::Start() { SdkBoot(); }

void SdkService::TrackEvent(const std::string& eventId) { YtAnalysis::OnTjCustom(eventId); }

void SdkService::InitATT() { ATTService::Instance()->Init(); }

void SdkService::InitAds() { AdsManager::Instance()->Init(); }

void SdkService::InitQmGameData() { SdkStartQmGameData(); }

void SdkService::CloseNativeAds() { SdkCloseNativeAds(); }

void SdkService::HideBannerAds() {
    if (AdsManager::IsInstanceValid()) AdsManager::Instance()->HideBannerAds();
}
