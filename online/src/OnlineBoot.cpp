/*
 * Ties the online views to their GUI ids and attaches two services to the Initial scene, the
 * leaderboard and the multiplayer facade. Views are registered by type and name, and the services
 * are created in callbacks handed to the scene manager under their own keys.
 */
#include "online/OnlineBoot.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/util/SceneName.h"
#include "online/leaderboard/LeaderboardManager.h"
#include "online/leaderboard/LeaderboardPopup.h"
#include "online/net/MultiplayerManager.h"
#include "online/screens/ChangeRegionPopup.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/OnlineTutorialPopup.h"
#include "online/screens/RandomNationality.h"
#include "online/screens/RoomScreen.h"
#include "online/screens/WaitingToPlayPopup.h"

void RegisterOnlineScreens() {
    GUIScreens::RegisterView<LeaderboardPopup>(GUIName::GUI_LeaderboardHandler, "LeaderboardPopup");
    // The leaderboard lives for the whole run beside the other kept services.
    engine::SceneManager::Extend(SceneName::Initial, "leaderboard", [](engine::Scene&) {
        // The object is marked as kept before the component is added, so LeaderboardManager sits
        // on a lasting object from its first moment.
        engine::GameObject* go = engine::GameObject::Create("Leaderboard");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<LeaderboardManager>();
    });

    GUIScreens::RegisterView<RandomNationality>(GUIName::GUI_RandomNationalityHandler, "RandomNationality");
    // Id and class must stay paired: RoomAutoplay, for one, polls GUI_LobbyHandler and then asks
    // GetGUI for a LobbyScreen under that same id.
    GUIScreens::RegisterView<LobbyScreen>(GUIName::GUI_LobbyHandler, "LobbyScreen");
    GUIScreens::RegisterView<RoomScreen>(GUIName::GUI_RoomHandler, "RoomScreen");
    GUIScreens::RegisterView<WaitingToPlayPopup>(GUIName::GUI_WaitingToPlayHandler, "WaitingToPlayPopup");
    GUIScreens::RegisterView<OnlineTutorialPopup>(GUIName::GUI_OnlineTutorialHandler, "OnlineTutorialPopup");
    GUIScreens::RegisterView<ChangeRegionPopup>(GUIName::GUI_ChangeRegionHandler, "ChangeRegionPopup");
    // The facade sits with the whole-run services, kept across every later scene load.
    engine::SceneManager::Extend(SceneName::Initial, "online", [](engine::Scene&) { MultiplayerManager::Create(); });
}
