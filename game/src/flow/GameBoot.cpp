#include "game/flow/GameBoot.h"

#include "data/config/GameConfigManager.h"
#include "data/player/EventManager.h"
#include "data/player/UserDataService.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/events/MessageBus.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocationService.h"
#include "framework/services/TimeManager.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "game/match/MapSceneBuilder.h"

namespace {

// The services that live for the whole run sit on one kept object; GameService comes last
// so that its first frame finds the others awake.
void BuildInitial(engine::Scene&) {
    engine::GameObject* services = engine::GameObject::Create("GameServices");
    engine::DontDestroyOnLoad(services);
    services->AddComponent<MessageBus>();
    services->AddComponent<GameConfigManager>();
    services->AddComponent<UserDataService>();
    services->AddComponent<LocalizedManager>();
    services->AddComponent<LocationService>();
    services->AddComponent<TimeManager>();
    services->AddComponent<EventManager>();
    services->AddComponent<AudioController>();
    services->AddComponent<GameService>();
}

void BuildMain(engine::Scene&) { engine::GameObject::Create("Main"); }

// The match controller loads the session's map in its start sequence; until it is part of
// the match scene, the scene loads the map itself on its first frame.
class SessionMapLoad : public engine::Component {
protected:
    void Start() override {
        auto* flow = GameService::TryInstance();
        auto* config = GameConfigManager::TryInstance();
        if (!flow || !config) return;
        auto* map = config->FishDataConfig.GetMapById(flow->CurrentSession.MapId);
        if (!map) {
            engine::log::Error("GamePlay: no map {} for the match", flow->CurrentSession.MapId);
            return;
        }
        MapSceneBuilder::Register(map->AssetId);
        engine::SceneManager::LoadSceneAsync(map->AssetId, engine::LoadSceneMode::Additive);
        engine::log::Info("GamePlay: map {} loading", map->AssetId);
    }
};

void BuildGamePlay(engine::Scene&) { engine::GameObject::Create("GamePlay")->AddComponent<SessionMapLoad>(); }

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::Register(SceneName::Initial, BuildInitial);
    engine::SceneManager::Register(SceneName::Main, BuildMain);
    engine::SceneManager::Register(SceneName::GamePlay, BuildGamePlay);
    MapSceneBuilder::RegisterAll();
}
