#pragma once
// The shared result banners: a win banner shown for 2.5 s and a game-over banner that stays
// until someone hides it. Starting a sequence again restarts it; an inactive object ignores
// both starts.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class UI_Win_Lose_Controller : public engine::Component {
public:
    engine::Ref<engine::GameObject> WinGo;
    engine::Ref<engine::GameObject> GameOverGo;
    engine::RoutineHandle winEffect;
    engine::RoutineHandle gameOverEffect;

    void StarWinEffect();
    void StarGameOverEffect();

private:
    engine::Routine WinSequence();
    engine::Routine GameOverSequence();
};
