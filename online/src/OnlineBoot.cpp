#include "online/OnlineBoot.h"

#include "engine/Delegate.h"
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

namespace {
const int kListenerKey = 0;

// The facade is made with the whole-run services, kept across every later scene load.
void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    if (scene && scene->name() == SceneName::Initial) MultiplayerManager::Create();
}
}  // namespace

void RegisterOnlineScreens() {
    GUIScreens::Register(GUIName::GUI_RandomNationalityHandler,
                         GUIScreens::FromTemplateWithView<RandomNationality>("RandomNationality"));
    GUIScreens::Register(GUIName::GUI_LobbyHandler, GUIScreens::FromTemplateWithView<LobbyScreen>("LobbyScreen"));
    GUIScreens::Register(GUIName::GUI_RoomHandler, GUIScreens::FromTemplateWithView<RoomScreen>("RoomScreen"));
    GUIScreens::Register(GUIName::GUI_WaitingToPlayHandler,
                         GUIScreens::FromTemplateWithView<WaitingToPlayPopup>("WaitingToPlayPopup"));
    GUIScreens::Register(GUIName::GUI_OnlineTutorialHandler,
                         GUIScreens::FromTemplateWithView<OnlineTutorialPopup>("OnlineTutorialPopup"));
    GUIScreens::Register(GUIName::GUI_ChangeRegionHandler,
                         GUIScreens::FromTemplateWithView<ChangeRegionPopup>("ChangeRegionPopup"));
    engine::SceneManager::sceneLoaded.AddUnique(
        engine::Delegate<void(engine::Scene*, engine::LoadSceneMode)>::Keyed(&kListenerKey, "online", OnSceneLoaded));
}
