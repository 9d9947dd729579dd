#pragma once
// The match controller: set-up, the state machine and its event, the clock, the player's
// steering and the energy algae. The fish registry and live ranking (MatchRegistry) and the
// end of the match (MatchEnding) are parts it owns and feeds.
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
#include "game/match/MatchEnding.h"
#include "game/match/MatchRegistry.h"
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
    int PlayerRanking() const { return registry.PlayerRanking(); }
    // The player's kills; after a room match's fish went with the room, the kept count.
    int PlayerKills() const { return ending.PlayerKills(); }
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
    const std::vector<FishPoint>& PointTable() const { return registry.PointTable(); }
    const std::vector<FishPoint>& SortedRanking() const { return registry.Sorted(); }

    // ---- end of the match (MatchEnding) ----
    // A room match ends through MultiplayerLose.
    void Lose(bool isDead) { ending.Lose(isDead); }
    void MultiplayerLose(bool isDead) { ending.MultiplayerLose(isDead); }
    bool IsShowRevive() { return ending.IsShowRevive(); }
    void RevivePlayer() { ending.RevivePlayer(); }
    void ReviveFromPassiveSkill() { ending.ReviveFromPassiveSkill(); }
    void EnableReviveCharm(bool isOn);
    void CheckDiamondReviveForPayUser() { ending.CheckDiamondReviveForPayUser(); }
    void ShowFullAds(std::function<void()> onCloseCallback) { ending.ShowFullAds(std::move(onCloseCallback)); }
    const MatchEnding& Ending() const { return ending; }
    // Every fish back to its pool, the registry emptied; once a match.
    void ClearAll() override;

    // ---- MatchPort ----
    bool HasMatch() override { return true; }
    void Pause() override;
    void Resume() override;
    void End() override;

    // Per-match numbers read by the display and tests.
    int totalBuyTime = 0;
    std::string tryFishId;
    int skillBlade = 0;
    float timeActive = 0;
    float cooldownBladeSkill = 0;
    bool isMouseDown = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    friend class MatchEnding;

    engine::Routine IStartGame();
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
    MatchFish* LocalFish() const;

    MatchSetup setup;
    GameState curState = GameState::Ready;
    engine::Ref<MatchFish> player;
    engine::Ref<EnvironmentManager> envScript;
    EnergyRefill energy;
    MatchRegistry registry;
    MatchEnding ending{*this};
    float timeGamePlay = 0;
    float totalTimeGamePlay = 0;
    // Game seconds spent playing or in the scripted tutorial; the end summary prints it.
    float playedTime = 0;
    bool isClearAll = false;
    double startRealTime = 0;
    engine::RoutineHandle startGame;
    std::string playerBladeId;
    int iconSkillLook = 0;  // the display's skill icon look
    int matchNumber = 0;
};
