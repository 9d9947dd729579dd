/*
 * Plays the win and lose banners of a minigame. Each effect starts a routine that shows its
 * object, waits 2.5 seconds and hands over to MiniGameRoad with callbacks for what follows.
 */
#include "minigames/minigame1/UIMiniGame1.h"

#include "minigames/common/MiniGameRoad.h"

namespace {
constexpr int kGame = 1;
constexpr float kBannerSeconds = 2.5f;
}  // namespace

void UIMiniGame1::StarWinEffect() {
    if (!gameObject()->activeInHierarchy()) return;
    // Stopping the earlier run restarts the wait, so two quick calls hand over once.
    StopCoroutine(winEffect);
    winEffect = StartCoroutine(WinRoutine());
}

void UIMiniGame1::StarLoseEffect() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(loseEffect);
    loseEffect = StartCoroutine(LoseRoutine());
}

engine::Routine UIMiniGame1::WinRoutine() {
    if (engine::GameObject* g = WinGo.Get()) g->SetActive(true);
    co_await engine::WaitForSeconds(kBannerSeconds);
    // The callbacks can fire after this screen is gone, so they check a ref; the home callback
    // then goes to MiniGameRoad directly.
    engine::Ref<UIMiniGame1> self = this;
    MiniGameRoad::Win(kGame, [self] { if (auto* ui = self.Get()) ui->OnClickHome(); else MiniGameRoad::Home(); },
                      [self] {
                          if (auto* ui = self.Get())
                              if (engine::GameObject* g = ui->WinGo.Get()) g->SetActive(false);
                      });
}

engine::Routine UIMiniGame1::LoseRoutine() {
    if (engine::GameObject* g = LoseGo.Get()) g->SetActive(true);
    co_await engine::WaitForSeconds(kBannerSeconds);
    engine::Ref<UIMiniGame1> self = this;
    MiniGameRoad::Lose(kGame, [self] { if (auto* ui = self.Get()) ui->OnClickHome(); else MiniGameRoad::Home(); });
}

void UIMiniGame1::OnClickHome() { MiniGameRoad::Home(); }
