#pragma once
// The application flow (GameService) as the data layer sees it. GameService provides it while
// it lives; with none there is no remote configuration yet, the flags are off and the
// commands do nothing.
#include <string>

#include "engine/Port.h"

struct FirebaseConfig;

struct GameServicePort {
    static constexpr const char* PortName = "GameServicePort";
    virtual ~GameServicePort() = default;

    // GameService.FirebaseRemoteConfig: nothing until the start-up sets it. Readers use
    // CurrentRemoteConfig() (data/config/RemoteConfig.h), which falls back to the defaults.
    virtual const FirebaseConfig* RemoteConfig() { return nullptr; }
    // GameService.IsFinishTutorialSnowBall
    virtual bool IsFinishTutorialSnowBall() { return false; }
    // GameService.IsWebGLFlow
    virtual bool IsWebGLFlow() { return false; }
    // GameService.IsDebug
    virtual bool IsDebugMode() { return false; }
    // GameService.Home()
    virtual void Home() {}
    // GameService.IsFinishTutorial = value
    virtual void SetIsFinishTutorial(bool value) {}
    // GameService.PlayMiniGame(levelId)
    virtual void PlayMiniGame(const std::string& levelId) {}
    // GameService.IsFinishMinigame05Tutorial (stored "IsFinishMinigame05Tutorial")
    virtual bool IsFinishMinigame05Tutorial() { return false; }
    virtual void SetIsFinishMinigame05Tutorial(bool v) {}
};
