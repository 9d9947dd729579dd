#pragma once
// The end of a match: losing, the revive charm and popup, winning, the result and its
// rewards, the result screens. Part of GamePlayManager; its routines run on the manager.
// The result goes out once as a MatchResult; the rules of the record's other parts listen
// for it, and one save follows.
#include <functional>

#include "engine/Routine.h"

class GamePlayManager;
struct MatchResult;

class MatchEnding {
public:
    explicit MatchEnding(GamePlayManager& owner) : gm(owner) {}
    MatchEnding(const MatchEnding&) = delete;
    MatchEnding& operator=(const MatchEnding&) = delete;

    // A new match: no end running, no revive used.
    void Reset();

    // The player's end: the clock ran out (not dead) or the player died. A room match ends
    // through MultiplayerLose. A second call while an end runs is ignored.
    void Lose(bool isDead);
    void MultiplayerLose(bool isDead);
    bool IsRunning() const { return isLosing; }

    bool IsShowRevive();
    void RevivePlayer();
    void ReviveFromPassiveSkill();
    // The next diamond price of a revive for a paying player (1, then doubling).
    void CheckDiamondReviveForPayUser();

    void ShowFullAds(std::function<void()> onCloseCallback);
    bool IsWaitForMiniFish() const;
    bool IsWaitForMiniFishFirstBonus() const;
    void AddRandomMiniFish();

    // The player's tallies; after a room match's fish went with the room, the kept ones.
    int PlayerKills() const;

    // Per-match numbers read by the display and tests.
    int totalRevive = 0;
    bool isReviveByReviveCharm = false;
    int payUserReviveCount = 0;
    int diamondUserPayForRevive = 0;
    // Coins granted at the end (picked plus the result bonus), for the log and the summary.
    int coinsGranted = 0;

private:
    // The end's first steps, shared by both roads; false when an end already runs.
    bool BeginEnd(bool isDead, bool forbidPausePopup);
    engine::Routine ILoseProcess(bool isDead);
    engine::Routine ILoseOnlineProgress(bool isDead);
    engine::Routine IShowFullAds();
    // The win and game-over banners.
    engine::Routine IWinShow(bool endless);
    engine::Routine IGameOverShow();
    void EndPlayerBladeEffects();
    void ShowBladeSkillButtonAgain();
    void CheckFirstWin();

    // The result record of the match as it stands.
    MatchResult Result(bool isWin) const;
    // Posts the result, grants its coins and the result bonus, and saves once.
    void Settle(bool isWin, int bonus);
    void GrantCoins(int coins);
    void GrantResultBonus(int bonus);
    void ShowEndGame(bool isWin);
    void ShowEndgameEndless(bool isDead);
    void FinishMatchLog(bool win);

    GamePlayManager& gm;
    // Set by Lose while an end sequence runs, cleared by a revive: a second Lose is ignored.
    bool isLosing = false;
    bool endLogged = false;
    // A room match's own fish goes with the room before the result: its tallies stay here.
    int keptPoints = 0, keptKills = 0;
    engine::RoutineHandle loseProcess;
};
