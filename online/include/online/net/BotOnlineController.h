/*
 * Joins two roles in one object: the bot's gameplay operations, inherited from BotController, and
 * the network side, declared by OnlineFish. An operation such as UpdatePoint is overridden here,
 * and its counterpart UpdatePointOnline carries out the plain base version. Most of the inline
 * counterparts follow that pattern, so a received operation runs locally without passing through
 * the override again.
 */
#pragma once
// A bot of a room match, on every client. Its brain runs only on the master, which sends
// its moves, rushes, kills, points, passive-skill triggers, skill objects and body swaps;
// the other clients apply them through the base class's own operations.
#include <string>

#include "arena/bots/BotController.h"
#include "online/net/OnlineFish.h"

class BotOnlineController : public BotController, public OnlineFish {
public:
    std::string OnlineId() const override { return BotID; }
    bool IsMine() const override;
    bool IsOnlineDead() const override { return isDead; }
    // Code that holds only an OnlineFish pointer reaches the engine object this way; the
    // conversion goes through the BotController side.
    const engine::Object* OnlineObject() const override { return this; }

    void InitBot(const BotLevelBase& level, const FishBase& data, engine::Vector2 position) override;
    void Move(engine::Vector2 direction, std::optional<float> angle = std::nullopt) override;
    void Rush(bool isActive) override;
    void Killed(MatchFish* killer) override;
    void UpdatePoint(int point) override;
    void CheckMaxCombo() override;
    void CheckPassiveSkill() override;
    void CheckPassiveSkillEquip(bool isRevive) override;
    void CheckPassiveSkillPerAlgae() override;
    void CheckPassiveSkillPerSushi() override;
    void CheckPassiveSkillPerKill(const FishBase& fishKilled) override;
    void CheckPassiveSkillWhenLevelUp() override;
    // Answers false without asking the base class, so no passive skill is triggered by this check
    // when a bot dies.
    bool CheckPassiveSkillWhenDie() override { return false; }
    void SpawnDartFloating(bool isFromPlayer) override;
    void SpawnDartForward() override;
    void SpawnChillyWaveFloating(bool isFromPlayer) override;
    void SwapFishBody() override;

    void InitOnlineBot(const std::string& recordJson, const std::string& levelJson) override;
    void OnDirectionReponse(const FishMoveMessage& m) override;
    void OnRushReponse(const FishRushMessage& m) override;
    void OnlineFunctionKilled(OnlineFish* killer) override;
    // The class-qualified call switches off virtual dispatch. A plain UpdatePoint(point) would
    // land in the override above instead of the base version.
    void UpdatePointOnline(int point) override { BotController::UpdatePoint(point); }
    void OnlineCheckPassiveSkill() override { FishBehavior::CheckPassiveSkill(); }
    // The incoming flag is ignored: whether true or false arrives, the base check gets false.
    void OnlineCheckPassiveSkillEquip(bool) override { FishBehavior::CheckPassiveSkillEquip(false); }
    void OnlineCheckPassiveSkillAlgae() override { FishBehavior::CheckPassiveSkillPerAlgae(); }
    void OnlineCheckPassiveSkillPerKill(const FishBase& k) override { FishBehavior::CheckPassiveSkillPerKill(k); }
    void OnlineCheckPassiveSkillPerSushi() override { FishBehavior::CheckPassiveSkillPerSushi(); }
    void OnlinecheckPassiveSkillWhenLevelUp() override { FishBehavior::CheckPassiveSkillWhenLevelUp(); }
    void OnlineCheckPassiveMaxCombo() { FishBehavior::CheckMaxCombo(); }
    // The id and both vectors are unused, so the spawn depends on this client's own copy of the
    // bot, and isFromPlayer is passed as true.
    void OnlineSpawnDartFloating(const std::string&, engine::Vector3, engine::Vector3) override {
        FishBehavior::SpawnDartFloating(true);
    }
    void OnlineSpawnDartForward(const std::string&, engine::Vector3, engine::Vector3) override {
        FishBehavior::SpawnDartForward();
    }
    void OnlineSpawnChillyWaveFloating(const std::string&, engine::Vector3, engine::Vector3) override {
        FishBehavior::SpawnChillyWaveFloating(true);
    }
    void OnlineSwapBody(const std::string& newFishId) override;
    void OnOwnershipTransfered() override;
    // The parts go back to their pools; the object itself is the match host's to destroy.
    void ReturnToPool() override;

protected:
    void Update() override;
    void OnDestroy() override;
};
