#pragma once
// A fish's relic blade skills: starting, refreshing and ending a running skill, the blade's
// circle, the bots' schedule of uses and the state the looks and the match read. It reaches
// its fish only through the FishSkillHost it is given.
#include <functional>
#include <map>

#include "arena/skills/FishSkillHost.h"
#include "arena/skills/SkillEffectBehavior.h"
#include "data/config/SkillEnum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
}

class FishRelicSkills {
public:
    explicit FishRelicSkills(FishSkillHost& host) : host_(host) {}
    FishRelicSkills(const FishRelicSkills&) = delete;
    FishRelicSkills& operator=(const FishRelicSkills&) = delete;

    // The running skills by kind, with the seconds each has left.
    std::map<SkillsBladeEnum, SkillEffectBehavior> ListSkillBladeEffect;
    SkillsBladeEnum skillBlade = SkillsBladeEnum::None;
    bool isUseEngineHeart = false;
    // The circle's turn.
    engine::TweenHandle tween;
    // EngineHeart's extra seconds, earned by kills.
    float timeAddForSkill = 0;
    bool isStartBladeSkill = true;
    bool useSkillBladeFirtTime = false;
    float timeUseSkillInterval = 0;
    bool isActiveSkillBlade = false;
    bool isCoolDownSkillBlade = false;
    bool isZoomCameraBySkill = false;
    // The demon wave's layers (0: every layer).
    int targetLayer = 0;
    // A bot's armed next use (empty when none is armed).
    std::function<void()> UseSkillBlade;

    // The start of a life: no skill running, the schedule back to its start.
    void ResetForLife();
    // The running skills and the armed use dropped (the start of a life, with the shares).
    void ClearRunning();

    // The relic skill of the blade record's id.
    SkillsBladeEnum CheckTrueSkill() const;
    // Starts the skill (or gives a running one its time again).
    void ActiveBladeSkill(int skill);
    // One frame of the running skills: each that runs out ends, and the next use waits 2 to 4 s.
    void CheckSkillBladeEffect(float deltaTime);
    // A bot's first use, 2 to 8 s into the relic map, and the arming of its later uses.
    void StartCheckSkillBlade();
    // A bot's clock toward its next use.
    void CheckTimeUseSkill();
    // A kill by the fish's blade: EngineHeart earns 0.75 s more, up to 3 s.
    void OnBladeKill();

private:
    engine::Routine CheckUseBladeSkillWhenBegin();
    void EndBladeSkill(SkillsBladeEnum skill);

    FishSkillHost& host_;
    // CircleOfDeath: the pivot the blade anchor turns on, and the anchor's place.
    engine::Ref<engine::GameObject> circlePivot_;
    engine::Vector3 bladeAnchorLocal_;
    float rememberedMoveSpeed_ = 0;
};
