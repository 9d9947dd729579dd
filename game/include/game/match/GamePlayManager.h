#pragma once
// The match controller: set-up, the state machine and its event, the clock, the player's
// steering, the energy algae, the fish registry and live ranking, and the end of the match.
// A scene singleton of the "GamePlay" scene; it provides MatchPort while it lives.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/ports/MatchPort.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"
#include "game/match/EnergyRefill.h"
#include "game/match/FishPoint.h"
#include "game/match/GameState.h"
#include "game/match/MatchSetup.h"

class MatchFish;
class CoinGameplayManager;
class EnvironmentManager;
class UIGamePlay;
class UIRanking;
class PointFloating;
class CoinPoinFloating;

class GamePlayManager : public SingletonMono<GamePlayManager>, public MatchPort {
public:
    static constexpr const char* kTypeName = "GamePlayManager";

    // Raised with the player's kill count after each player kill.
    engine::Event<void(int)> PlayerUpdateSkillAction;
    // Raised by the state setter with the new state.
    engine::Event<void(GameState)> OnGameStateChanged;

    // The display and the layers the "GamePlay" scene builder hands over.
    engine::Ref<UIGamePlay> UIGame;
    engine::Ref<::UIRanking> UIRanking;
    engine::Ref<engine::GameObject> UITutorial;
    engine::Ref<engine::GameObject> UIName;  // name-tag layer (world space)
    engine::Ref<PointFloating> PlayerPointWhenKill;
    engine::Ref<CoinPoinFloating> CoinPoinShow;
    engine::Ref<CoinGameplayManager> CoinManager;

    // The live controller, or null; never creates one.
    static GamePlayManager* Live();
    bool IsUseMouseControl() const { return false; }
    ::MapMode CurMapMode() const { return setup.map.MapMode; }

    // The match length for a mode: endless by level, the room match 90 s, else the tuning's
    // match time (its tutorial time while scripted tutorial matches remain).
    static float MatchLength(GameMode mode, int levelEndless, int tutorialSession, const GamePlayConfig& config);

    // ---- set-up and states ----
    void Init() override;
    GameState CurState() const { return curState; }
    void SetCurState(GameState state);
    const MatchSetup& Setup() const { return setup; }
    MatchFish* Player() const;
    engine::Vector3 GetPlayerPos() const;
    float TimeGamePlay() const { return timeGamePlay; }
    float TotalTimeGamePlay() const { return totalTimeGamePlay; }
    void SetTimeWin(float time);
    int EnergyCount() const { return energy.EnergyCount; }
    int PlayerRanking() const { return playerRanking; }
    // The player's kills; after a room match's fish went with the room, the kept count.
    int PlayerKills() const;
    bool IsClearAll() const { return isClearAll; }

    // ---- input ----
    void OnRushAction(bool isActive);
    void OnPushAction(bool isActive);
    void OnSkillBladeAction();
    void OnFinishTutorial(const std::string& step, bool isPauseGame);
    void ToggleUIInput(bool isOn) override;

    // ---- reports from fish and pickups ----
    void UpdatePlayerEnergy(float current, float max);
    void UpdatePlayerCoin(int coins);
    void UpdatePlayerKill(int kills, int combo);
    void EngergyDestroy();
    void CoinDestroy();
    void ChestDestroy();

    // ---- registry and ranking ----
    void AddPlayer(const std::string& id, MatchFish* fish);
    // A room match's own fish becomes the match's player: camera, ranking row, HUD, first move.
    void RegisterPlayerAsMainPlayer(MatchFish* fish);
    void RemovePlayer(const std::string& id);
    void NotifyPointChanged(const std::string& id, int point = 0, bool isRefresh = false);
    void RemoveAllPlayer();
    // Registered fish, in registration order (alive or not).
    std::vector<MatchFish*> RegisteredFish() const;
    MatchFish* FindFish(const std::string& id) const;
    // The ranking rows in point-table order, and the last sorted ranking.
    const std::vector<FishPoint>& PointTable() const { return playerPointList; }
    const std::vector<FishPoint>& SortedRanking() const { return sortedRanking; }

    // ---- end of the match ----
    // A room match ends through MultiplayerLose.
    void Lose(bool isDead);
    void MultiplayerLose(bool isDead);
    bool IsShowRevive();
    void RevivePlayer();
    void ReviveFromPassiveSkill();
    void EnableReviveCharm(bool isOn);
    void CheckDiamondReviveForPayUser();
    void CheckFirstWin();
    void UpdateEndGame(bool isWin);
    void ShowEndGame(bool isWin);
    void ShowEndgameEndless(bool isDead);
    void ShowFullAds(std::function<void()> onCloseCallback);
    bool IsWaitForMiniFish() const;
    bool IsWaitForMiniFishFirstBonus() const;
    void AddRandomMiniFish();
    void ClearAll() override;

    // ---- MatchPort ----
    bool HasMatch() override { return true; }
    void Pause() override;
    void Resume() override;
    void End() override;

    // Per-match numbers read by the display and tests.
    int totalRevive = 0;
    bool isReviveByReviveCharm = false;
    int totalBuyTime = 0;
    int payUserReviveCount = 0;
    int diamondUserPayForRevive = 0;
    std::string tryFishId;
    int skillBlade = 0;
    float timeActive = 0;
    float cooldownBladeSkill = 0;
    bool isMouseDown = false;
    // Coins granted at the end (picked plus the result bonus), for the log and the summary.
    int coinsGranted = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Entry {
        std::string id;
        engine::Ref<MatchFish> fish;
    };

    engine::Routine IStartGame();
    engine::Routine ILoseProcess(bool isDead);
    engine::Routine ILoseOnlineProgress(bool isDead);
    // The end's first steps, shared by both roads; false when an end already runs.
    bool BeginEnd(bool isDead, bool forbidPausePopup);
    // The heads the player collected go to the map's ladder.
    void AddHeadsToLadder();
    engine::Routine IShowFullAds();
    // The win and game-over banners of the end sequence.
    engine::Routine IWinShow(bool endless);
    engine::Routine IGameOverShow();
    // Snowball map, before play: the tutorial card when due, then the blade chooser.
    engine::Routine ISnowBallScreens();
    void ReadSetup();
    void StoreState(GameState state);  // without log line or event
    void CreatePlayer();
    void SetIconSkill();
    void ShowUIWithState(GameState state);
    void SteerByJoystick();
    // While the first-match tutorial runs: the overlay's joystick steers the fish.
    void SteerByTutorialJoystick();
    void WaitingContinue();
    void EndPlayerBladeEffects();
    void ShowBladeSkillButtonAgain();
    void GrantResultBonus(int bonus);
    MatchFish* LocalFish() const;
    Entry* FindEntry(const std::string& id);
    const Entry* FindEntry(const std::string& id) const;
    void LogRankIfChanged();
    void FinishMatchLog(bool win);

    MatchSetup setup;
    GameState curState = GameState::Ready;
    engine::Ref<MatchFish> player;
    engine::Ref<EnvironmentManager> envScript;
    EnergyRefill energy;
    std::vector<Entry> playerList;         // registration order
    std::vector<FishPoint> playerPointList;  // first-added order
    std::vector<FishPoint> sortedRanking;
    std::vector<std::string> loggedOrder;
    int playerRanking = 0;
    float timeGamePlay = 0;
    float totalTimeGamePlay = 0;
    // Game seconds spent playing or in the scripted tutorial; the end summary prints it.
    float playedTime = 0;
    bool isClearAll = false;
    // Set by Lose while an end sequence runs, cleared by a revive: a second Lose is ignored.
    bool isLosing = false;
    bool fullAdsClosed = false;
    bool endLogged = false;
    // A room match's own fish goes with the room before the result: its tallies stay here.
    int keptPoints = 0, keptKills = 0;
    double startRealTime = 0;
    engine::RoutineHandle startGame, loseProcess;
    std::string playerBladeId;
    int iconSkillLook = 0;  // the display's skill icon look
    int matchNumber = 0;
};
