#pragma once
// The screen controller of mini-game 1: the win and lose banners, then the shared reward and
// retry popups; its home action leaves the game.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class UIMiniGame1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> WinGo;
    engine::Ref<engine::GameObject> LoseGo;
    engine::RoutineHandle winEffect;
    engine::RoutineHandle loseEffect;

    void StarWinEffect();
    void StarLoseEffect();
    void OnClickHome();

private:
    engine::Routine WinRoutine();
    engine::Routine LoseRoutine();
};
