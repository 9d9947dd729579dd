// GameService: scene switches.
#include "FlowScreens.h"
#include "data/player/UserDataService.h"
#include "data/ports/MatchPort.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "game/ports/MultiplayerPort.h"

// Both parameters are taken by value because the routine goes on after its caller's arguments are
// gone. The callback runs after the load has finished and the frame has ended.
engine::Routine GameService::ILoadScene(std::string sceneName, std::function<void()> onCompleteCallback) {
    auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    while (!op->isDone()) co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();
    if (op->failed()) {
        // A scene that does not exist: send the player home instead of waiting forever.
        engine::log::Error("ILoadScene:: scene {} could not be loaded", sceneName);
        // A failed Main load falls through to the callback. Calling Home here for Main as well
        // would request the same scene again and could repeat without end.
        if (sceneName != SceneName::Main) {
            Home();
            co_return;
        }
    }
    if (onCompleteCallback) onCompleteCallback();
}

void GameService::Home() {
    // The screens are switched in the callback, once Main has been loaded, and not when Home is
    // called.
    StartCoroutine(ILoadScene(SceneName::Main, [this] {
        flow::CloseAll();
        flow::ShowHome();
        TryDisconnect();
    }));
}

void GameService::Shop() {
    StartCoroutine(ILoadScene(SceneName::Main, [this] {
        flow::CloseAll();
        flow::ShowShop();
        TryDisconnect();
    }));
}

void GameService::PlayMiniGame(const std::string& miniGameName) {
    // Keeps the part before the first underscore: "Run_3" gives "Run". Without an underscore find
    // returns npos, and the whole name is used.
    std::string scene = miniGameName.substr(0, miniGameName.find('_'));
    flow::ShowLoadingAds();
    StartCoroutine(WaitLoading(scene));
}

engine::Routine GameService::WaitLoading(std::string name) {
    co_await engine::WaitForSeconds(1);
    auto loadMain = ILoadScene(SceneName::Main, [this, name] {
        flow::CloseAll();
        // The callback is a plain function and cannot await, so the mini game's scene is loaded by
        // a routine of its own, after Main is in place.
        StartCoroutine(ILoadScene(name, nullptr));
    });
    co_await loadMain;
}

bool GameService::CheckMiniGame() {
    UserDataService* data = UserDataService::Instance();
    const std::string& cur = data->userData->CurMiniGame;
    // The empty test comes first, so the two lookups never get an empty name.
    return !cur.empty() && !data->IsMiniGameComplete(cur) && data->IsMiniGamePassProgression(cur);
}

void GameService::TryDisconnect() {
    MultiplayerPort& online = engine::Port<MultiplayerPort>::Get();
    if (online.InLobby()) online.Disconnect();
}

void GameService::DisconnectToHome() {
    MatchPort& match = engine::Port<MatchPort>::Get();
    // Without a match nothing happens at all, not even the move to the home screen.
    if (match.HasMatch()) {
        match.ClearAll();
        Home();
    }
}

void GameService::PlayBtnPress() { flow::PlayClick(); }
