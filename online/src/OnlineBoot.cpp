#include "online/OnlineBoot.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/util/SceneName.h"
#include "online/leaderboard/LeaderboardManager.h"
#include "online/leaderboard/LeaderboardPopup.h"

void RegisterOnlineScreens() {
    GUIScreens::RegisterView<LeaderboardPopup>(GUIName::GUI_LeaderboardHandler, "LeaderboardPopup");
    // The leaderboard lives for the whole run beside the other kept services.
    engine::SceneManager::Extend(SceneName::Initial, "leaderboard", [](engine::Scene&) {
        engine::GameObject* go = engine::GameObject::Create("Leaderboard");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<LeaderboardManager>();
    });
}
