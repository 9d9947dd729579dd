#pragma once
// The fish of one human player in a room match, on every client. Its owner's client sends
// its moves and rushes; the master decides its kills, points, passive-skill triggers, skill
// objects and body swaps and sends them; every client applies what arrives through the base
// class's own operations.
#include <string>

#include "arena/fish/PlayerController.h"
#include "online/net/OnlineFish.h"

class PlayerOnlineController : public PlayerController, public OnlineFish {
public:
    // The user id of the player who owns the fish.
    std::string OwnerUserId;

    std::string OnlineId() const override { return OwnerUserId; }
    bool IsMine() const override;
    bool IsOnlineDead() const override { return isDead; }
    const engine::Object* OnlineObject() const override { return this; }
    bool CanUpdateManager() const override { return IsMine(); }

    void Move(engine::Vector2 direction, std::optional<float> angle = std::nullopt) override;
    void Rush(bool isActive) override;
    void Killed(MatchFish* killer) override;
    void UpdatePoint(int point) override;
    void CheckPassiveSkill() override;
    void CheckPassiveSkillEquip(bool isRevive) override;
    void CheckPassiveSkillPerAlgae() override;
    void CheckPassiveSkillPerSushi() override;
    void CheckPassiveSkillPerKill(const FishBase& fishKilled) override;
    void CheckPassiveSkillWhenLevelUp() override;
    bool CheckPassiveSkillWhenDie() override { return false; }
    void SpawnDartFloating(bool isFromPlayer) override;
    void SpawnDartForward() override;
    void SpawnChillyWaveFloating(bool isFromPlayer) override;
    void SwapFishBody() override;

    // Receiving side.
    void InitOnlinePlayer(const std::string& recordJson) override;
    void OnDirectionReponse(const FishMoveMessage& m) override;
    void OnRushReponse(const FishRushMessage& m) override;
    void OnlineFunctionKilled(OnlineFish* killer) override;
    void UpdatePointOnline(int point) override { PlayerController::UpdatePoint(point); }
    void OnlineCheckPassiveSkill() override { FishBehavior::CheckPassiveSkill(); }
    void OnlineCheckPassiveSkillEquip(bool) override { FishBehavior::CheckPassiveSkillEquip(false); }
    void OnlineCheckPassiveSkillAlgae() override { FishBehavior::CheckPassiveSkillPerAlgae(); }
    void OnlineCheckPassiveSkillPerKill(const FishBase& k) override { FishBehavior::CheckPassiveSkillPerKill(k); }
    void OnlineCheckPassiveSkillPerSushi() override { FishBehavior::CheckPassiveSkillPerSushi(); }
    void OnlinecheckPassiveSkillWhenLevelUp() override { FishBehavior::CheckPassiveSkillWhenLevelUp(); }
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

protected:
    void OnDestroy() override;
};
