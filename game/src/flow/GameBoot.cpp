#include "game/flow/GameBoot.h"

#include "data/DataLinks.h"
#include "data/config/GameConfigManager.h"
#include "data/player/EventManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/events/MessageBus.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocationService.h"
#include "framework/services/TimeManager.h"
#include "framework/util/SceneName.h"
#include "game/flow/FlowLinks.h"
#include "game/flow/GameService.h"
#include "game/match/ArenaLinks.h"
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

void BuildGamePlay(engine::Scene&) { engine::GameObject::Create("GamePlay"); }

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::Register(SceneName::Initial, BuildInitial);
    engine::SceneManager::Register(SceneName::Main, BuildMain);
    engine::SceneManager::Register(SceneName::GamePlay, BuildGamePlay);
    MapSceneBuilder::RegisterAll();
}

void WireGameLinks() {
    DataLinks::playSound = [](const std::string& name, float volume, bool loop, float delay) {
        if (auto* audio = AudioController::TryInstance()) audio->PlaySFX(name, volume, loop, delay);
    };
    DataLinks::isFinishTutorialSnowBall = [] {
        auto* service = GameService::TryInstance();
        return service && service->IsFinishTutorialSnowBall();
    };
    DataLinks::gamePlayIsPlaying = [] { return FlowLinks::gamePlayExists && FlowLinks::gamePlayExists(); };
    DataLinks::isWebGLFlow = [] { return false; };
    AudioController::switchesSource = [] {
        AudioSwitches s;
        if (UserDataService::IsInstanceValid() && UserDataService::Instance()->userData) {
            const auto& u = *UserDataService::Instance()->userData;
            s.music = u.EnableMusic;
            s.sound = u.EnableSound;
            s.haptic = u.EnableHaptic;
        }
        return s;
    };
    FlowLinks::awayAwardInit = [] {
        LocationService* loc = LocationService::Instance();
        EventManager::Instance()->Init(loc->CurWorldTime());
        loc->OnGetWorldTimeCompletedAction = [] {
            auto* award = EventManager::TryInstance();
            auto* location = LocationService::TryInstance();
            if (award && location) award->Init(location->CurWorldTime());
        };
    };
    FlowLinks::hasSleepingAward = [] {
        auto* award = EventManager::TryInstance();
        return award && award->HasSleepingAward();
    };
    // Until the match controller lands, a match loads its map into the match scene.
    if (!FlowLinks::gamePlayInit) {
        FlowLinks::gamePlayInit = [] {
            auto* map = GameConfigManager::Instance()->FishDataConfig.GetMapById(
                GameService::Instance()->CurrentSession.MapId);
            if (!map) throw std::runtime_error("no map for the match");
            MapSceneBuilder::Register(map->AssetId);
            engine::SceneManager::LoadSceneAsync(map->AssetId, engine::LoadSceneMode::Additive);
            engine::log::Info("GamePlay: map {} loading", map->AssetId);
        };
    }
}
