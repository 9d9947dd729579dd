/*
 * Fills the hook tables through which the lower layers reach screens, ads, statistics and the flow
 * service, then starts the program. WireAppLinks stores closures that look their service up when
 * they are called, so the wiring itself touches no live service and can run ahead of them. AppBoot
 * fixes the order: scenes and hooks first, then the language tables and screen registrations, then
 * the GUI, and the first scene last, so that whatever that scene starts finds the hooks filled.
 */
#include "meta/AppBoot.h"

#include "data/devpanel/DevPanelLinks.h"
#include "engine/Scene.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/util/SceneName.h"
#include "game/flow/FlowLinks.h"
#include "game/flow/GameBoot.h"
#include "game/flow/GameService.h"
#include "meta/GuiBoot.h"
#include "meta/popups/Loading.h"
#include "meta/popups/MessagePopup.h"
#include "sdk/SdkBoot.h"
#include "sdk/SdkLinks.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/stats/YtAnalysis.h"

void WireAppLinks() {
    WireGameLinks();
    FlowLinks::sdkStart = SdkBoot;
    FlowLinks::trackEvent = [](const std::string& e) { YtAnalysis::OnTjCustom(e); };
    FlowLinks::attInit = [] {
        if (auto* att = ATTService::Instance()) att->Init();
    };
    FlowLinks::adsInit = [] {
        if (auto* ads = AdsManager::Instance()) ads->Init();
    };
    FlowLinks::qmGameDataSdk = SdkStartQmGameData;
    FlowLinks::closeNativeAds = SdkCloseNativeAds;
    // The progress function is moved into the popup's record, so the loading screen polls the
    // caller's progress itself. With no GUI manager the request is dropped.
    FlowLinks::showLoading = [](std::function<float()> progress) {
        Loading::Data d;
        d.GetProgress = std::move(progress);
        if (auto* g = GUIManagerBase::instance()) g->ShowGUI(GUIName::GUI_LoadingHandler, {d});
    };
    // Answers false while no flow service exists; Instance() is reached only after the validity
    // test.
    SdkLinks::isDebug = [] { return GameService::IsInstanceValid() && GameService::Instance()->IsDebug; };
    SdkLinks::firebaseConfig = []() -> const FirebaseConfig& {
        // The link returns a reference, so the fallback is static: a local default would be gone
        // by the time the caller reads it.
        static const FirebaseConfig defaults;
        if (GameService::IsInstanceValid() && GameService::Instance()->FirebaseRemoteConfig)
            return *GameService::Instance()->FirebaseRemoteConfig;
        return defaults;
    };
    // The inner hook is tested at each call, not at wiring time, so a hook that is unset reads as
    // "no match" and one set later is picked up.
    DevPanelLinks::hasMatch = [] { return FlowLinks::gamePlayExists && FlowLinks::gamePlayExists(); };
    DevPanelLinks::clearMatch = [] {
        if (FlowLinks::gamePlayClearAll) FlowLinks::gamePlayClearAll();
    };
    // Panel actions act on the live services only: none present, nothing happens.
    DevPanelLinks::goHome = [] {
        if (auto* gs = GameService::TryInstance()) gs->Home();
    };
    DevPanelLinks::setFinishTutorial = [](bool v) {
        if (auto* gs = GameService::TryInstance()) gs->SetIsFinishTutorial(v);
    };
    DevPanelLinks::playMiniGame = [](const std::string& id) {
        if (auto* gs = GameService::TryInstance()) gs->PlayMiniGame(id);
    };
    DevPanelLinks::hideBanner = [] {
        if (auto* ads = AdsManager::TryInstance()) ads->HideBannerAds();
    };
    SdkLinks::showMessagePopup = [](const std::string& title, const std::string& message) {
        MessagePopup::Data d;
        d.TitleId = title;
        d.MessageId = message;
        if (auto* g = GUIManagerBase::instance()) g->ShowGUI(GUIName::GUI_MessagePopupHandler, {d});
    };
}

void AppBoot() {
    RegisterGameScenes();
    WireAppLinks();
    if (!LocalizationSettings::IsInitialized()) LocalizationSettings::Initialize();
    RegisterMetaScreens();
    GUIScreens::Build();
    engine::SceneManager::LoadSceneAsync(SceneName::Initial);
}
