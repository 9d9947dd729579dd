#pragma once
// A fish of the arena as the match controller sees it: the registry, the ranking, the end
// sequence, the camera and the joystick go through these operations only. The arena's fish
// component derives from it and implements them.
#include <optional>
#include <string>

#include "data/config/SkillEnum.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "game/match/FishPoint.h"
#include "game/match/FishState.h"

class MatchFish : public engine::Component {
public:
    // The record's numbers (FishBase and the fish's tallies).
    virtual const std::string& FishId() const = 0;
    virtual const std::string& FishName() const = 0;
    virtual float GetPoint() const = 0;
    virtual int GetCurKill() const = 0;
    virtual int GetCurCoinCollected() const = 0;
    virtual float GetCurEnergy() const = 0;
    virtual float GetMaxEnergy() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsBoss() const = 0;
    virtual bool IsRushing() const = 0;
    // Heads the fish collected this match, in order (the ladder fragments of the match).
    virtual int HeadCollectedCount() const = 0;
    // The blade's relic skill (SkillsBladeEnum as int), 0 for none.
    virtual int BladeSkill() const = 0;
    // Coins the killer of this fish collects (0 or less: none); the name tag shows them.
    virtual int CoinPlus() const { return 0; }

    // A new ranking row (points taken to the nearest whole number, halves to even).
    virtual FishPoint GetFishPoint() const = 0;
    // Rank 1.. in the live ranking; the visual root shows a crown for 1 to 3.
    virtual void SetCrown(int rank) = 0;
    virtual void SetFishState(FishState state) = 0;

    // Steering: heading (angle in degrees when given), rush on/off, and the player's
    // joystick form (direction and whether the stick is touched).
    virtual void Move(engine::Vector2 direction, std::optional<float> angle = std::nullopt) = 0;
    virtual void Rush(bool isActive) = 0;
    virtual void SetMove(engine::Vector2 direction, bool isTouched) { Move(direction); }
    virtual void SpawnSnowBall(bool isActive) {}
    // The snowball blade chooser's answer: level 1 to 3 takes the snow blade at that level
    // with its snow buff; 0 keeps the blade and plays without a buff.
    virtual void ApplySnowBallChoice(int level) {}
    virtual void ActiveBladeSkill(int skillBlade) {}
    // Relic blade effects tick or end (the end sequence passes 1000 to end them).
    virtual void CheckSkillBladeEffect(float deltaTime) {}

    // Map events give and take passive skills; a bounty bot loses its mark.
    virtual void AddSkillEvent(SkillEnum skill, bool checkDuplicate) {}
    virtual void RemoveSkillEvent(SkillEnum skill) {}
    virtual void ResetFishEvent() {}

    // Death and life. killer may be null (the win clears every other fish).
    virtual void Killed(MatchFish* killer) = 0;
    virtual void Revive(float timeImportal) = 0;
    virtual void ReturnToPool() = 0;

    // The player's fish only; the others keep these defaults.
    // Leaves the death clone in place at time-out (the player's fish is hidden).
    virtual void CloneFish() {}
    // The death clone shows a crown: hide it.
    virtual void HideCloneCrown() {}
    // The player's fish returns its own parts (after ReturnToPool).
    virtual void ReturnToPool2() {}
    // The autoplay brain or scripted input drives this fish instead of the joystick.
    virtual bool IsSelfDriven() const { return false; }
};
