#pragma once
// The calls a mini-game makes when it ends: the interstitial gate, completion in the
// record, the reward (42) and retry (43) popups, and the way home.
#include <functional>

namespace MiniGameEnd {
// Runs the interstitial of placement "minigame<N>", then `then` whatever its result.
void AdGate(int gameNumber, std::function<void()> then);
// Marks the current mini-game complete in the record.
void Complete();
// Open the popups; answer the screen id opened.
int OpenReward(void (*home)());
int OpenRetry(void (*home)());
void Home();
}  // namespace MiniGameEnd
