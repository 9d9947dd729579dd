#pragma once
// The application flow: start-up behind the loading screen, every scene switch, the launch
// of a match in each offline and endless mode, and the tutorial flags. It provides the
// GameServicePort while it is enabled.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/FirebaseConfig.h"
#include "data/ports/GameServicePort.h"
#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"
#include "game/flow/GameMode.h"
#include "game/flow/SessionData.h"

class GameService : public SingletonMono<GameService>, public GameServicePort {
public:
    SessionData CurrentSession;
    bool IsDebug = true;
    float progress = 0;
    float progressMax = 0;
    std::vector<std::string> CurPoolList;
    std::unique_ptr<FirebaseConfig> FirebaseRemoteConfig;
    GameMode GameplayMode = GameMode::Offline;
    bool IsStartLoadGamePlay = false;
    bool startupFinished = false;

    // Tutorial and first-time flags, stored as ints (1 = done), read once and cached.
    bool IsFinishTutorial();
    void SetIsFinishTutorial(bool v) override;
    bool IsFinishTutorialSnowBall() override;
    void SetIsFinishTutorialSnowBall(bool v);
    bool IsFinishMinigame1Tutorial();
    void SetIsFinishMinigame1Tutorial(bool v);
    bool IsFinishMinigame2Tutorial();
    void SetIsFinishMinigame2Tutorial(bool v);
    bool IsFinishMinigame3Tutorial();
    void SetIsFinishMinigame3Tutorial(bool v);
    bool IsFinishMinigame04Tutorial();
    void SetIsFinishMinigame04Tutorial(bool v);
    bool IsFinishMinigame05Tutorial() override;
    void SetIsFinishMinigame05Tutorial(bool v) override;
    bool IsfinishMinigame8Tutorial();
    void SetIsfinishMinigame8Tutorial(bool v);

    // Scripted tutorial matches left: tutorial fish count minus matches played.
    int TutorialSession();
    bool IsWebGLFlow() override { return false; }
    bool IsDebugMode() override { return IsDebug; }
    const FirebaseConfig* RemoteConfig() override { return FirebaseRemoteConfig.get(); }

    // Start-up
    engine::Routine IServiceProcessing();
    void InitQmGameData();
    void RaiseCeiling(float value);

    // Scene switching
    engine::Routine ILoadScene(std::string sceneName, std::function<void()> onCompleteCallback);
    void Home() override;
    void Shop();
    void PlayMiniGame(const std::string& miniGameName) override;
    engine::Routine WaitLoading(std::string name);
    bool CheckMiniGame();
    void TryDisconnect();
    void DisconnectToHome();
    void PlayBtnPress();

    // Match launch
    void PlayGame(const std::string& playerName, const std::string& fishId, const std::string& bladeId,
                  const std::string& mapId);
    void Replay();
    void ShowGamePlay();
    void ShowGamePlayEndless();
    void ContinueEndless();
    void RestartGamePlayWithNewSkin();
    engine::Routine IStartLoadGamePlay();
    void StartLoadGamePlay();
    void InitPoolManager();
    // The run's map from the command line, when it names a catalogue map.
    void SelectRunMap();
    void CreatePool();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool Flag(std::optional<bool>& cache, const char* key);
    void SetFlag(std::optional<bool>& cache, const char* key, bool v);
    void LaunchPrepared(bool endless);

    std::optional<bool> isFinishTutorial, isfinishMinigame1Tutorial, isfinishMinigame2Tutorial,
        isfinishMinigame04Tutorial, isfinishMinigame3Tutorial, isfinishMinigame05Tutorial,
        isfinishMinigame8Tutorial, isFinishTutorialSnowBall;
};
