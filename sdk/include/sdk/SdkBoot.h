#pragma once
// The SDK layer's share of the start-up: installs the desktop SDK with the data folder's
// sdk.json, creates the SDK core manager (CoreManager.init), the
// persistent bridge object YtManager (YtManager.Init, which starts the SDK and the ad
// manager), the statistics, pay, social and tool managers and the kept facades
// (SdkCreateFacades). Statistics
// events then go through YtAnalysis::OnTjCustom, e.g. YtAnalysis::OnTjCustom("app_loading_show").
void SdkBoot();

// The facades that serve the whole run, on one object kept across scene loads: the
// China-edition flags QmGmManager, the ad facades AdsManager (with ATTService) and
// QmAdsManager, and the store facade IAPManager. Does nothing when they exist already.
inline constexpr const char* kSdkFacadesObject = "SdkFacades";
void SdkCreateFacades();

// The SDK parts of the start-up's China-edition step: the developer flags OpenListen and
// IgnoreNoRewardAd off, the channel log line, then QmGameModule.Init.
void SdkStartQmGameData();
// A match starts: the native ad areas "push_main" and "load_msg" close.
void SdkCloseNativeAds();

// Forgets every SDK object and cache of an earlier engine run (tests between runs).
void SdkReset();
