/*
 * Ties each screen id to the class that runs it and the template it is built from, and offers a
 * start that shows just the loading screen. Other code opens screens by id alone, so an id has to
 * be registered here before GUIScreens::Build and before its first ShowGUI. RegisterMetaScreens
 * serves both GuiBoot and the full application start. GuiBoot then drives the loading bar from the
 * clock instead of from real loading work.
 */
#include "meta/GuiBoot.h"

#include <algorithm>
#include <memory>

#include "data/devpanel/GameConfig.h"
#include "engine/Time.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/popups/BonusMiniFishPopup.h"
#include "meta/popups/ChangeLanguage.h"
#include "meta/popups/CoinCollectSuccessPopup.h"
#include "meta/popups/DailyCollectCoinPopup.h"
#include "meta/popups/MermaidMessage.h"
#include "meta/popups/PauseGame.h"
#include "meta/popups/QuitGamePopup.h"
#include "meta/popups/Rating.h"
#include "meta/popups/SettingPopup.h"
#include "meta/popups/Loading.h"
#include "meta/popups/LoadingAdsPopup.h"
#include "meta/popups/MessagePopup.h"
#include "meta/home/ChoseFish.h"
#include "meta/home/MapOcean.h"
#include "meta/home/MapRelicMessage.h"
#include "meta/popups/RevivePopup.h"
#include "meta/progression/ProgressionBoot.h"
#include "meta/results/EndGameEndless.h"
#include "meta/results/EndGameV2.h"
#include "meta/results/MatchResultRules.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopScreen.h"
#include "meta/tutorials/EndlessTutorial.h"
#include "meta/tutorials/NpcTutorial.h"
#include "meta/tutorials/TutorialCoin.h"
#include "sdk/china/QmGmUI.h"
#include "sdk/china/RequestNotificationPopup.h"

namespace {
// Until the start-up sequence drives it, the bar fills over three seconds of real time.
constexpr float kBootFillSeconds = 3.0f;
}  // namespace

// In each call the class, the id and the template name form one set: the class's BindRefs looks
// elements up by name in that template, so pairing a class with another template leaves it without
// the elements it expects. A new screen needs its line here, or asking for its id finds no view.
void RegisterMetaScreens() {
    GUIScreens::RegisterView<Loading>(GUIName::GUI_LoadingHandler, "Loading");
    GUIScreens::RegisterView<LoadingAdsPopup>(GUIName::GUI_LoadingAdsHandler, "LoadingAdsPopup");
    GUIScreens::RegisterView<MessagePopup>(GUIName::GUI_MessagePopupHandler, "MessagePopup");
    GUIScreens::RegisterView<ChangeLanguage>(GUIName::GUI_ChangeLanguageHandler, "ChangeLanguage");
    // Home, the revive popup and the endless hints.
    GUIScreens::RegisterView<ChoseFish>(GUIName::GUI_ChoseFishHandler, "ChoseFish");
    // GUI_HomeHandler and GUI_ChoseFishHandler are separate ids with separate classes; the shop's
    // way back in ChoseFish goes to the second one.
    GUIScreens::RegisterView<HomeScreen>(GUIName::GUI_HomeHandler, "HomeScreen");
    GUIScreens::RegisterView<RevivePopup>(GUIName::GUI_ReviveHandler, "RevivePopup");
    GUIScreens::RegisterView<EndlessTutorial>(GUIName::GUI_EndlessTutorialHandler, "EndlessTutorial");
    // The ocean map and its relic door.
    GUIScreens::RegisterView<MapOcean>(GUIName::GUI_MapOceanHandler, "MapOcean");
    GUIScreens::RegisterView<MapRelicMessage>(GUIName::GUI_MapRelicMessageHandler, "MapRelicMessage");
    // Settings, pause and quit, rating, away-time coins, the mermaid and the coin and NPC guides.
    GUIScreens::RegisterView<SettingPopup>(GUIName::GUI_SettingHandler, "SettingPopup");
    GUIScreens::RegisterView<PauseGame>(GUIName::GUI_PauseGameHandler, "PauseGame");
    GUIScreens::RegisterView<QuitGamePopup>(GUIName::GUI_QuitGameHandler, "QuitGamePopup");
    GUIScreens::RegisterView<Rating>(GUIName::GUI_RatingHandler, "Rating");
    GUIScreens::RegisterView<DailyCollectCoinPopup>(GUIName::GUI_DailyCollectCoinHandler, "DailyCollectCoinPopup");
    GUIScreens::RegisterView<CoinCollectSuccessPopup>(GUIName::GUI_CoinCollectSuccessHandler, "CoinCollectSuccessPopup");
    GUIScreens::RegisterView<MermaidMessage>(GUIName::GUI_MermaidMessageHandler, "MermaidMessage");
    GUIScreens::RegisterView<TutorialCoin>(GUIName::GUI_TutorialCoinHandler, "TutorialCoin");
    GUIScreens::RegisterView<NpcTutorial>(GUIName::GUI_NpcTutorialHandler, "NpcTutorial");
    // Companion fish of the endless modes.
    GUIScreens::RegisterView<BonusMiniFishPopup>(GUIName::GUI_BonusMiniFishHandler, "BonusMiniFishPopup");
    // Result screens and the progression panel they embed.
    GUIScreens::RegisterView<EndGameV2>(GUIName::GUI_EndGameV2Handler, "EndGameV2");
    GUIScreens::RegisterView<EndGameEndless>(GUIName::GUI_EndGameEndlessHandler, "EndGameEndless");
    // These three screens keep their id and template to themselves and register through a static
    // function of their own.
    GameConfig::RegisterScreen();
    QmGmUI::RegisterScreen();
    RequestNotificationPopup::RegisterScreen();
    // The shop and its pack shelf.
    GUIScreens::RegisterView<ShopScreen>(GUIName::GUI_ShopHandler, "ShopScreen");
    // This call and the two registrations that end the function concern services and rules, not
    // views, yet they share this place so that both start paths get them.
    RegisterShopManager();
    // The progression ladders serve the whole run.
    RegisterProgressionManagers();
    RegisterMatchResultRules();
}

void GuiBoot() {
    // The guard lets this start be used after another path has already loaded the language tables,
    // without loading them a second time.
    if (!LocalizationSettings::IsInitialized()) LocalizationSettings::Initialize();
    RegisterMetaScreens();
    GUIManagerBase* mgr = GUIScreens::Build();
    double start = engine::Time::realtimeSinceStartup();
    Loading::Data data;
    // The start time is captured by value because the loading screen calls this after GuiBoot has
    // returned. The subtraction is done in double and only the quotient is narrowed to float,
    // which keeps small steps exact. For example, 1.5 s after the start gives 0.5 and 3 s gives 1.
    data.GetProgress = [start] {
        return static_cast<float>((engine::Time::realtimeSinceStartup() - start) / kBootFillSeconds);
    };
    mgr->ShowGUI(GUIName::GUI_LoadingHandler, {data});
}
