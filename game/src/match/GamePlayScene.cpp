/*
 * Builds the objects of a match in code and returns the manager that ties them together. The
 * manager is made first because the later steps store the coin manager, interface, floating texts
 * and tutorial in its fields. The spawn port runs last, on a root that already holds these
 * children.
 */
#include "game/match/GamePlayScene.h"

#include "engine/GameObject.h"
#include "engine/Port.h"
#include "engine/draw/Camera.h"
#include "game/hud/CoinPoinFloating.h"
#include "game/hud/PointFloating.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIRanking.h"
#include "game/match/ArenaPools.h"
#include "game/match/CameraController.h"
#include "game/match/CoinGameplayManager.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MapRuinsMode.h"
#include "game/match/MapSkillEventManager.h"
#include "game/ports/FishSpawnPort.h"

namespace {
constexpr float kCameraSize = 12;
}

GamePlayManager* GamePlayScene::Build() {
    engine::GameObject* root = engine::GameObject::Create("GamePlay");
    auto* gm = root->AddComponent<GamePlayManager>();

    // Created without a parent, so unlike the objects below it does not hang under the match root.
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::draw::Camera>()->orthographicSize = kCameraSize;
    camGo->AddComponent<CameraController>();

    engine::GameObject* coins = engine::GameObject::Create("CoinManager", &root->transform());
    gm->CoinManager = coins->AddComponent<CoinGameplayManager>();
    ArenaPools::Declare();

    // When no interface is created, both fields stay unset; the ranking code tests them before
    // each use.
    if (UIGamePlay* ui = UIGamePlay::Create(nullptr)) {
        gm->UIGame = ui;
        gm->UIRanking = ui->ranking;
    }
    engine::GameObject* floating = engine::GameObject::Create("FloatingTexts", &root->transform());
    gm->PlayerPointWhenKill = PointFloating::Create(&floating->transform());
    gm->CoinPoinShow = CoinPoinFloating::Create(&floating->transform());

    engine::GameObject* tutorial = engine::GameObject::Create("UITutorial", &root->transform());
    tutorial->SetActive(false);
    gm->UITutorial = tutorial;
    gm->UIName = engine::GameObject::Create("UIName", &root->transform());

    // Each mode object carries a slot naming its mode plus the component for that mode. Both end
    // up inactive, so building the scene starts neither mode.
    for (auto [name, mode] : {std::pair{"MapRuinsMode", ::MapMode::Ruins},
                              std::pair{"MapSkillEventManager", ::MapMode::SkillEvent}}) {
        engine::GameObject* go = engine::GameObject::Create(name, &root->transform());
        go->AddComponent<MapModeSlot>()->mode = mode;
        if (mode == ::MapMode::Ruins) go->AddComponent<MapRuinsMode>();
        if (mode == ::MapMode::SkillEvent) go->AddComponent<MapSkillEventManager>();
        go->SetActive(false);
    }

    engine::Port<FishSpawnPort>::Get().BuildMatchObjects(*root);
    return gm;
}
