// The relic blade skills: starting, refreshing and ending a running skill, the blade's
// circle, and the bots' schedule of uses.
#include "arena/skills/FishRelicSkills.h"

#include <algorithm>

#include "arena/fish/ArenaMatch.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "framework/services/AudioController.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UITimeSkillBlade.h"
#include "game/match/CameraController.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"

namespace {
// The start and the end of a skill must use the same key: the host files the bonus share under it,
// and EndBladeSkill takes back the share by that key alone.
constexpr std::string_view kPlasmaKey = "PlasmaStrike";
constexpr std::string_view kDragonKey = "DragonBless";

// Bots stay silent, and a missing audio controller is skipped, so the skill code can ask for a
// sound without checking either.
void PlayerSound(bool isPlayer, const char* name) {
    if (isPlayer && AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX(name);
}

// Text for the match log. A value without a case of its own is logged as "None".
const char* SkillName(SkillsBladeEnum s) {
    switch (s) {
        case SkillsBladeEnum::DemonBlood: return "DemonBlood";
        case SkillsBladeEnum::CircleOfDeath: return "CircleOfDeath";
        case SkillsBladeEnum::DragonBless: return "DragonBless";
        case SkillsBladeEnum::EngineHeart: return "EngineHeart";
        case SkillsBladeEnum::MagicBeam: return "MagicBeam";
        case SkillsBladeEnum::ThunderMove: return "ThunderMove";
        case SkillsBladeEnum::MoonLussion: return "MoonLussion";
        case SkillsBladeEnum::FrozenStrike: return "FrozenStrike";
        case SkillsBladeEnum::WindFury: return "WindFury";
        case SkillsBladeEnum::PlasmaStrike: return "PlasmaStrike";
        default: return "None";
    }
}
}  // namespace

// Puts the flags back for a new life. isStartBladeSkill begins as true, which holds
// CheckTimeUseSkill back until a first skill has run and EndBladeSkill has cleared it, so a bot's
// first use comes from CheckUseBladeSkillWhenBegin and not from the timer. Entries in
// ListSkillBladeEffect are untouched here; ClearRunning drops those.
void FishRelicSkills::ResetForLife() {
    timeAddForSkill = 0;
    isStartBladeSkill = true;
    useSkillBladeFirtTime = false;
    timeUseSkillInterval = 0;
    isActiveSkillBlade = false;
    isCoolDownSkillBlade = false;
    isUseEngineHeart = false;
    isZoomCameraBySkill = false;
}

// Drops the entries without calling EndBladeSkill, so speed, scale and the blade's parent are not
// restored by this call. A relic aura still on the fish finds its entry gone and recycles itself
// in its next Update.
void FishRelicSkills::ClearRunning() {
    ListSkillBladeEffect.clear();
    UseSkillBlade = nullptr;
}

// Picks the skill from the blade's id, not from its skillInfo. An id outside this table gives
// None, which makes CheckTimeUseSkill stop before a use.
SkillsBladeEnum FishRelicSkills::CheckTrueSkill() const {
    const std::string& id = host_.Blade().Id;
    if (id == "demon") return SkillsBladeEnum::DemonBlood;
    if (id == "cinder") return SkillsBladeEnum::CircleOfDeath;
    if (id == "dragonblade") return SkillsBladeEnum::DragonBless;
    if (id == "enginesword") return SkillsBladeEnum::EngineHeart;
    if (id == "plasma") return SkillsBladeEnum::PlasmaStrike;
    return SkillsBladeEnum::None;
}

// The limit is tested before adding, so the bonus climbs 0.75, 1.5, 2.25, 3.0 and then stops: four
// kills fill it. Using the skill does not spend it; ResetForLife sets it back to 0.
void FishRelicSkills::OnBladeKill() {
    const BladeData& blade = host_.Blade();
    if (blade.skillInfo && blade.skillInfo->skill == SkillsBladeEnum::EngineHeart && timeAddForSkill < 3)
        timeAddForSkill += 0.75f;
}

// Has two paths. A skill already in ListSkillBladeEffect just gets its time set again; a new one
// applies its change to the host and is stored with a callback that undoes it. Each change made
// here needs its counterpart in EndBladeSkill.
void FishRelicSkills::ActiveBladeSkill(int skillValue) {
    auto skill = static_cast<SkillsBladeEnum>(skillValue);
    const BladeData& blade = host_.Blade();
    float activeTime = blade.skillInfo ? blade.skillInfo->activeTime : 0;
    // A refresh replaces the remaining time and does not add to it: 2 s left of a 6 s skill
    // becomes 6 s, not 8. It has to return before the start path, or DemonBlood would remember the
    // slowed speed as the normal one (10 to 7, then 7 to 4.9, ending at 7), and CircleOfDeath
    // would create a second pivot.
    if (auto it = ListSkillBladeEffect.find(skill); it != ListSkillBladeEffect.end()) {
        switch (skill) {
            case SkillsBladeEnum::DemonBlood:
            case SkillsBladeEnum::CircleOfDeath:
            case SkillsBladeEnum::DragonBless:
            case SkillsBladeEnum::PlasmaStrike: it->second.SkillDuration = activeTime; return;
            case SkillsBladeEnum::EngineHeart: it->second.SkillDuration = timeAddForSkill + activeTime; return;
            default: return;
        }
    }
    bool isPlayer = host_.IsPlayer();
    // The stored callback outlives this call, so it captures the skill by value. The entry also
    // keeps the aura alive, as FishRelicAura::Update looks for it in each frame.
    auto store = [&](float seconds) {
        ListSkillBladeEffect[skill] = SkillEffectBehavior{seconds, [this, skill] { EndBladeSkill(skill); }};
        MatchLog::Write("blade_skill", {{"id", host_.Id()}, {"skill", SkillName(skill)}});
        host_.SpawnRelicAura(static_cast<int>(skill));
    };
    switch (skill) {
        case SkillsBladeEnum::DemonBlood: {
            // The speed is remembered before it is cut: 10 is kept, the fish moves at 7, and
            // EndBladeSkill sets 10 again.
            rememberedMoveSpeed_ = host_.Record().MoveSpeed;
            host_.SetMoveSpeed(host_.Record().MoveSpeed * 0.7f);
            host_.StartDemonWave();
            if (isPlayer && CameraController::IsInstanceValid()) {
                int level = host_.BladeLevel();
                // The zoom value is the inverse of the divisor, so it grows with the blade level:
                // about 1.33 below level 2, 1.43 at level 2 and 1.67 from level 3 up.
                float divisor = level >= 3 ? 0.6f : level == 2 ? 0.7f : 0.75f;
                CameraController* cam = CameraController::Instance();
                cam->ZoomCamera(2, 1 / divisor, true);
                isZoomCameraBySkill = true;
            }
            PlayerSound(isPlayer, "Demon_Skill_SFX");
            isStartBladeSkill = true;
            store(activeTime);
            break;
        }
        case SkillsBladeEnum::CircleOfDeath: {
            rememberedMoveSpeed_ = host_.Record().MoveSpeed;
            host_.SetMoveSpeed(host_.Record().MoveSpeed * 0.7f);
            isStartBladeSkill = true;
            engine::Transform* anchor = host_.BladeAnchor();
            engine::Transform* root = host_.LookRoot();
            if (anchor && root) {
                // The pivot sits at the look root's position but beside it in the tree, so turning
                // the pivot carries the blade round the fish without turning the fish's look.
                auto* pivot = engine::GameObject::Create("CircleOfDeathPivot", root->parent());
                pivot->transform().SetPosition(root->position());
                // Read before the anchor changes parent; afterwards the local position would be
                // measured from the pivot and could not be used to put the blade back.
                bladeAnchorLocal_ = anchor->localPosition();
                anchor->SetParent(&pivot->transform(), true);
                circlePivot_ = pivot;
                // One loop is 4320 degrees, twelve full turns, so a 6 s skill averages two turns a
                // second. The lower limit of 0.01 keeps the duration above zero when the blade has
                // no skillInfo. The loop is endless because a refresh lengthens the skill without
                // touching the tween; EndBladeSkill kills it.
                tween = engine::tweens()
                            .LocalRotate(pivot->transform(), -4320, std::max(0.01f, activeTime), true)
                            .SetEase(engine::Ease::InSine)
                            .SetLoops(-1, engine::LoopType::Incremental)
                            .Handle();
            }
            PlayerSound(isPlayer, "Cinder_Skill_SFX");
            store(activeTime);
            break;
        }
        case SkillsBladeEnum::DragonBless: {
            isStartBladeSkill = true;
            // The anchor at 1.5: a share of the blade's extra scale, so a rush skill or a
            // booster ending meanwhile does not shrink it back.
            if (engine::Transform* anchor = host_.BladeAnchor()) {
                // The local position is written back after the scale share is set, so the blade
                // keeps its offset whatever the new scale does to it.
                engine::Vector3 local = anchor->localPosition();
                host_.SetBladeScaleShare(kDragonKey, 0.5f);
                anchor->SetLocalPosition(local);
            }
            PlayerSound(isPlayer, "Dragon_blade_skill");
            store(activeTime);
            break;
        }
        case SkillsBladeEnum::EngineHeart:
            isUseEngineHeart = true;
            host_.SetRushFactor(1.5f);
            host_.SetEnergyCost(0);
            isStartBladeSkill = true;
            host_.FillEnergy();
            PlayerSound(isPlayer, "Engine_Skill_SFX");
            // Kills made beforehand lengthen the skill: three of them add 2.25 s, so an active
            // time of 5 s becomes 7.25 s.
            store(timeAddForSkill + activeTime);
            break;
        case SkillsBladeEnum::PlasmaStrike:
            // Its own share of the bonus: the end takes back only that.
            host_.SetSpeedDelta(kPlasmaKey, 100);
            isStartBladeSkill = true;
            PlayerSound(isPlayer, "plasma_skill_sfx");
            store(activeTime);
            break;
        default: break;
    }
}

// Runs from the callback stored by ActiveBladeSkill and takes back what the start applied.
// DragonBless and PlasmaStrike remove their own share, the two slowing skills restore the
// remembered speed, and EngineHeart goes back to the fixed values of 1.
void FishRelicSkills::EndBladeSkill(SkillsBladeEnum skill) {
    switch (skill) {
        case SkillsBladeEnum::DemonBlood:
            host_.SetMoveSpeed(rememberedMoveSpeed_);
            if (host_.IsPlayer()) isZoomCameraBySkill = false;
            break;
        case SkillsBladeEnum::CircleOfDeath:
            // The order matters: the tween stops first because it turns the pivot, then the anchor
            // moves out to its home, and the pivot is destroyed once the blade no longer hangs
            // under it.
            tween.Kill(false);
            if (engine::Transform* anchor = host_.BladeAnchor()) {
                if (engine::Transform* home = host_.BladeHome()) anchor->SetParent(home, false);
                anchor->SetLocalPosition(bladeAnchorLocal_);
                anchor->SetLocalRotation(0);
            }
            if (engine::GameObject* pivot = circlePivot_.Get()) engine::Destroy(pivot);
            circlePivot_ = nullptr;
            host_.SetMoveSpeed(rememberedMoveSpeed_);
            break;
        case SkillsBladeEnum::DragonBless:
            host_.TakeBladeScaleShare(kDragonKey);
            break;
        case SkillsBladeEnum::EngineHeart:
            isUseEngineHeart = false;
            host_.SetRushFactor(1);
            host_.SetEnergyCost(1);
            break;
        case SkillsBladeEnum::PlasmaStrike: host_.TakeSpeedDelta(kPlasmaKey); break;
        default: break;
    }
    // Reopens CheckTimeUseSkill, which returns at once while this flag is set. A bot's wait
    // therefore starts counting after the skill has ended.
    isStartBladeSkill = false;
}

// Counts down the running skills. The lambda receives each skill that ended: for the player it
// turns the HUD timer to its cooldown, for a bot it sets the flags of its own schedule. The HUD
// may be absent, so each step down to the timer is checked.
void FishRelicSkills::CheckSkillBladeEffect(float deltaTime) {
    TickSkillEffects(ListSkillBladeEffect, deltaTime, [this](SkillsBladeEnum ended) {
        if (host_.IsPlayer()) {
            GamePlayManager* gm = ArenaMatch::Manager();
            UIGamePlay* ui = gm ? gm->UIGame.Get() : nullptr;
            if (UITimeSkillBlade* timer = ui ? ui->timeSkillBlade.Get() : nullptr) {
                timer->isCountDown = true;
                timer->isActive = false;
                timer->Init();
            }
            // Once EngineHeart is over, the energy part is shown again in place of the skill bar.
            if (ui && ended == SkillsBladeEnum::EngineHeart) {
                if (engine::GameObject* e = ui->energyPart.Get()) e->SetActive(true);
                if (engine::GameObject* b = ui->skillBar.Get()) b->SetActive(false);
            }
        } else {
            isActiveSkillBlade = false;
            isCoolDownSkillBlade = true;
        }
        // Drawn anew after each ended skill, so the pause before a bot's next use varies.
        timeUseSkillInterval = static_cast<float>(engine::Random::Global().Range(2, 5));
    });
}

// Arms the schedule of a bot. The first call in a life starts the opening routine; later calls
// refill UseSkillBlade after it has been spent. skillBlade must already hold a skill, since the
// code that sets it here lies behind this check.
void FishRelicSkills::StartCheckSkillBlade() {
    if (host_.IsPlayer() || skillBlade == SkillsBladeEnum::None) return;
    const MatchSetup& setup = ArenaMatch::Setup();
    if (setup.mapMode() != MapMode::Relic && setup.map.Id != "relic") return;
    if (!useSkillBladeFirtTime) {
        useSkillBladeFirtTime = true;
        host_.StartRoutine(CheckUseBladeSkillWhenBegin());
    }
    if (!UseSkillBlade) {
        // A one-shot: it looks the skill up again at the moment of use, in case the blade has
        // changed, and then clears itself so that the next use has to be armed again.
        UseSkillBlade = [this] {
            skillBlade = CheckTrueSkill();
            host_.ActiveBladeSkill(static_cast<int>(skillBlade));
            isActiveSkillBlade = true;
            UseSkillBlade = nullptr;
        };
    }
}

// The opening use comes after a random wait. The blade is read after that wait, so one changed in
// the meantime decides the skill, and a blade without skillInfo passes None, which starts nothing.
engine::Routine FishRelicSkills::CheckUseBladeSkillWhenBegin() {
    skillBlade = CheckTrueSkill();
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Global().Range(2, 9)));
    const BladeData& blade = host_.Blade();
    SkillsBladeEnum skill = blade.skillInfo ? blade.skillInfo->skill : SkillsBladeEnum::None;
    host_.ActiveBladeSkill(static_cast<int>(skill));
    isActiveSkillBlade = true;
}

// Counts the pause between uses while no skill runs. With 3 s drawn and frames of 0.02 s, the use
// comes after about 150 frames. If nothing is armed by then, the interval stays at or below zero
// and the use follows as soon as StartCheckSkillBlade has armed one.
void FishRelicSkills::CheckTimeUseSkill() {
    if (isStartBladeSkill || !useSkillBladeFirtTime) return;
    timeUseSkillInterval -= engine::Time::deltaTime();
    if (timeUseSkillInterval > 0) {
        isCoolDownSkillBlade = true;
        return;
    }
    if (skillBlade == SkillsBladeEnum::None) return;
    if (UseSkillBlade) {
        // A copy is called because the closure sets UseSkillBlade to null while it runs, which
        // would destroy the very function being executed.
        std::function<void()> use = UseSkillBlade;
        use();
    }
    isCoolDownSkillBlade = false;
}
