/*
 * Ties scene names to the functions that fill those scenes in code. The Initial builder sets up
 * the shared services on an object kept across scene changes, so the Main and GamePlay builders
 * add none of their own. Map scenes are registered by MapSceneBuilder in the same pass.
 */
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
#include "game/match/GamePlayScene.h"
#include "game/match/MapSceneBuilder.h"

namespace {

// The services that live for the whole run sit on one kept object; GameService comes last
// so that its first frame finds the others awake.
void BuildInitial(engine::Scene&) {
    // No check for an existing object is made here, so building Initial twice would create a
    // second full set of services.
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
    // Add a new service above this line if GameService needs it in its first frame.
    services->AddComponent<GameService>();
}

void BuildMain(engine::Scene&) { engine::GameObject::Create("Main"); }

void BuildGamePlay(engine::Scene&) { GamePlayScene::Build(); }

}  // namespace

// Call this before loading any of these scenes by name, since the builders are attached here.
void RegisterGameScenes() {
    engine::SceneManager::Register(SceneName::Initial, BuildInitial);
    engine::SceneManager::Register(SceneName::Main, BuildMain);
    engine::SceneManager::Register(SceneName::GamePlay, BuildGamePlay);
    MapSceneBuilder::RegisterAll();
}
