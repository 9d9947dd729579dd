/*
 * Shows the win object for 2.5 seconds, or the game-over object with no timed hide, each from its
 * own coroutine.
 */
#include "framework/util/RefSetters.h"
#include "minigames/common/UI_Win_Lose_Controller.h"

namespace {
constexpr float kWinShownSeconds = 2.5f;

using fw::SetActive;
}  // namespace

void UI_Win_Lose_Controller::StarWinEffect() {
    if (!gameObject()->activeInHierarchy()) return;
    // Stopping the earlier run keeps its pending hide from cutting the new display short: replayed
    // after 2 s, it would vanish 0.5 s later.
    StopCoroutine(winEffect);
    winEffect = StartCoroutine(WinSequence());
}

void UI_Win_Lose_Controller::StarGameOverEffect() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(gameOverEffect);
    gameOverEffect = StartCoroutine(GameOverSequence());
}

engine::Routine UI_Win_Lose_Controller::WinSequence() {
    SetActive(WinGo, true);
    co_await engine::WaitForSeconds(kWinShownSeconds);
    SetActive(WinGo, false);
}

engine::Routine UI_Win_Lose_Controller::GameOverSequence() {
    SetActive(GameOverGo, true);
    co_await engine::WaitForSeconds(0);
}
