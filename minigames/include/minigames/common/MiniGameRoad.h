#pragma once
// The end road every mini-game shares: the interstitial gate before the result popups, the
// win road (reward popup 42), the lose road (retry popup 43), the skip by rewarded video and
// the home action. A game keeps one call per ending and passes its own home action.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

struct MiniGameData;

namespace MiniGameRoad {

// Placement of a game's interstitial: "minigame" + the game number.
std::string AdPlacement(int gameNumber);

// Runs `then` after an interstitial when one is due (cool-down strictly above AdsInterval and
// at least AdsFirstShow matches played), else at once.
void MiniGameAdGate(int gameNumber, std::function<void()> then);

// The pending mini-game id (UserData.CurMiniGame), "" without player data.
std::string PendingId();
// The record of the pending mini-game (UserData.CurMiniGame), or nothing.
const MiniGameData* CurrentRecord();

// UserDataService.CompleteMiniGame(CurMiniGame).
void Complete();
// Passes the pending game's reward on the ladder by its kind (fish, blade or trail).
void PassReward();

// Opens screen 42 with the pending game's reward and the given home action.
// `result` names how the game ended on the run's summary line: "win", "skip", "video"
// (null: not a new end, no line).
void OpenReward(std::function<void()> homeAction, const char* result = "win");
// Opens screen 43 with the given home action.
void OpenRetry(std::function<void()> homeAction);

// The win road after the banner's wait: gate, then `hideBanner` (may be empty), then the
// reward popup. The game calls Complete() itself when the level is won.
void Win(int gameNumber, std::function<void()> homeAction, std::function<void()> hideBanner = {});
// The lose road after the lose panel's wait: gate, then the retry popup.
void Lose(int gameNumber, std::function<void()> homeAction);
// The skip road: the "MiniGame_Skip" video, then Complete and PassReward whatever its result;
// with `openReward` the reward popup opens, else the home action runs.
void Skip(bool openReward, std::function<void()> homeAction);

// The home action of every game: AdsManager.StartCount off, then GameService.Home().
void Home();

// Each game's scene registers its lose panel so that a rewarded retry can take it down.
// The key is the scene name ("Minigame1"); a destroyed panel answers nothing.
void SetLosePanel(const std::string& sceneName, engine::Ref<engine::GameObject> panel);
// Hides the lose panel of the game named by a mini-game id ("Minigame2_1").
void HideLosePanelOf(const std::string& miniGameId);

// The scene a mini-game id loads: the part before the first "_" ("Minigame3_1" → "Minigame3").
std::string SceneOf(const std::string& miniGameId);

// Sets the pending game (CurMiniGame, CurrMiniGameLevel, passed on the ladder) and loads its
// scene, as the developer panel's buttons do.
void StartFromDevPanel(const std::string& miniGameId, int level);

}  // namespace MiniGameRoad
