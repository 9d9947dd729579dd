#include "online/OnlineBoot.h"

#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/util/SceneName.h"
#include "online/net/MultiplayerManager.h"
#include "online/screens/ChangeRegionPopup.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/OnlineTutorialPopup.h"
#include "online/screens/RandomNationality.h"
#include "online/screens/RoomScreen.h"
#include "online/screens/WaitingToPlayPopup.h"

void RegisterOnlineScreens() {
    GUIScreens::RegisterView<RandomNationality>(GUIName::GUI_RandomNationalityHandler, "RandomNationality");
    GUIScreens::RegisterView<LobbyScreen>(GUIName::GUI_LobbyHandler, "LobbyScreen");
    GUIScreens::RegisterView<RoomScreen>(GUIName::GUI_RoomHandler, "RoomScreen");
    GUIScreens::RegisterView<WaitingToPlayPopup>(GUIName::GUI_WaitingToPlayHandler, "WaitingToPlayPopup");
    GUIScreens::RegisterView<OnlineTutorialPopup>(GUIName::GUI_OnlineTutorialHandler, "OnlineTutorialPopup");
    GUIScreens::RegisterView<ChangeRegionPopup>(GUIName::GUI_ChangeRegionHandler, "ChangeRegionPopup");
    // The facade sits with the whole-run services, kept across every later scene load.
    engine::SceneManager::Extend(SceneName::Initial, "online", [](engine::Scene&) { MultiplayerManager::Create(); });
}
