// The relic blade skills: starting, refreshing and ending a running skill, the demon wave,
// the blade's circle, and the bots' schedule of uses.
#include <algorithm>

#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishBehavior.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishRenderer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/services/AudioController.h"
#include "framework/util/TagName.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UITimeSkillBlade.h"
#include "game/match/CameraController.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"

namespace {
// The same key must be used to give a share and to take it back, so each skill removes just its
// own part of the bonus.
constexpr std::string_view kPlasmaKey = "PlasmaStrike";
constexpr std::string_view kDragonKey = "DragonBless";

void PlayerSound(bool isPlayer, const char* name) {
    if (isPlayer && AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX(name);
}

// Null when the renderer or its body is gone, so callers test the anchor before moving it.
engine::Transform* BladeAnchor(FishRenderer* fr) {
    FishBody* body = fr ? fr->fishBody.Get() : nullptr;
    return body ? body->GetBladeParent() : nullptr;
}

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

// The blade's id decides the skill; an id outside these five gives None, which ActiveBladeSkill
// treats as nothing to do.
SkillsBladeEnum FishBehavior::CheckTrueSkill() const {
    const std::string& id = Data.BladeData.Id;
    if (id == "demon") return SkillsBladeEnum::DemonBlood;
    if (id == "cinder") return SkillsBladeEnum::CircleOfDeath;
    if (id == "dragonblade") return SkillsBladeEnum::DragonBless;
    if (id == "enginesword") return SkillsBladeEnum::EngineHeart;
    if (id == "plasma") return SkillsBladeEnum::PlasmaStrike;
    return SkillsBladeEnum::None;
}

// Starts a skill, or refreshes it if its entry is still in ListSkillBladeEffect. A refresh resets
// the time and returns early, so start effects such as the 0.7 speed factor are not applied twice.
void FishBehavior::ActiveBladeSkill(int skillValue) {
    auto skill = static_cast<SkillsBladeEnum>(skillValue);
    float activeTime = Data.BladeData.skillInfo ? Data.BladeData.skillInfo->activeTime : 0;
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
    ::FishRenderer* fr = fishRenderer.Get();
    // The end function is stored and runs later, so it holds a Ref and looks the fish up again
    // instead of trusting a raw pointer.
    engine::Ref<FishBehavior> self(this);
    // Each start branch calls this last: it records the time left and the matching EndBladeSkill,
    // then logs the use and spawns the aura. It captures locals by reference, so it may only be
    // called inside this method.
    auto store = [&](float seconds) {
        ListSkillBladeEffect[skill] = SkillEffectBehavior{seconds, [self, skill] {
                                                              if (FishBehavior* f = self.Get()) f->EndBladeSkill(skill);
                                                          }};
        MatchLog::Write("blade_skill", {{"id", Data.Id}, {"skill", SkillName(skill)}});
        SpawnRelicAura(static_cast<int>(skill));
    };
    switch (skill) {
        case SkillsBladeEnum::DemonBlood: {
            // Saved before the cut so that the end can put the exact value back: 10 drops to 7 and
            // returns to 10.
            rememberedMoveSpeed_ = Data.FishData.MoveSpeed;
            Data.FishData.MoveSpeed *= 0.7f;
            demonWave_ = StartCoroutine(SkillDemon());
            if (isPlayer && CameraController::IsInstanceValid()) {
                // A smaller divisor zooms further: level 3 gives 1 / 0.6, about 1.67, level 2
                // about 1.43, and lower levels about 1.33.
                float divisor = CurBladeLevel >= 3 ? 0.6f : CurBladeLevel == 2 ? 0.7f : 0.75f;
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
            rememberedMoveSpeed_ = Data.FishData.MoveSpeed;
            Data.FishData.MoveSpeed *= 0.7f;
            isStartBladeSkill = true;
            engine::Transform* anchor = BladeAnchor(fr);
            engine::GameObject* root = fr ? fr->Root.Get() : nullptr;
            // Without an anchor or a root there is no spin, but the slowdown, the sound and the
            // timer still apply.
            if (anchor && root) {
                auto* pivot = engine::GameObject::Create("CircleOfDeathPivot", root->transform().parent());
                pivot->transform().SetPosition(root->transform().position());
                // Read before the reparenting, which keeps the world pose and so rewrites the
                // local position. EndBladeSkill needs the old value.
                bladeAnchorLocal_ = anchor->localPosition();
                anchor->SetParent(&pivot->transform(), true);
                circlePivot_ = pivot;
                // -4320 degrees is twelve turns over activeTime. The loop has no end of its own,
                // so a refreshed skill keeps spinning until EndBladeSkill kills the tween; the
                // 0.01 floor avoids a zero duration.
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
            if (engine::Transform* anchor = BladeAnchor(fr)) {
                // Put back after the share is set, so the blade changes size but keeps its place
                // on the body.
                engine::Vector3 local = anchor->localPosition();
                SetBladeScaleShare(kDragonKey, 0.5f);
                anchor->SetLocalPosition(local);
            }
            PlayerSound(isPlayer, "Dragon_blade_skill");
            store(activeTime);
            break;
        }
        case SkillsBladeEnum::EngineHeart:
            isUseEngineHeart = true;
            percentSpeedRush = 1.5f;
            // Rushing costs nothing while the skill runs, and the energy is filled at the start;
            // EndBladeSkill sets both percentages back to 1.
            percentEnergyComsume = 0;
            isStartBladeSkill = true;
            CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
            PlayerSound(isPlayer, "Engine_Skill_SFX");
            // The same sum as in the refresh branch above, so a first use and a renewed one last
            // equally long.
            store(timeAddForSkill + activeTime);
            break;
        case SkillsBladeEnum::PlasmaStrike:
            // Its own share of the bonus: the end takes back only that.
            SetSpeedDelta(kPlasmaKey, 100);
            isStartBladeSkill = true;
            PlayerSound(isPlayer, "plasma_skill_sfx");
            store(activeTime);
            break;
        default: break;
    }
}

// Undoes what ActiveBladeSkill did for this skill. Any new start effect there needs its
// counterpart here, since the stored end function calls nothing else.
void FishBehavior::EndBladeSkill(SkillsBladeEnum skill) {
    ::FishRenderer* fr = fishRenderer.Get();
    switch (skill) {
        case SkillsBladeEnum::DemonBlood:
            Data.FishData.MoveSpeed = rememberedMoveSpeed_;
            if (isPlayer) isZoomCameraBySkill = false;
            break;
        case SkillsBladeEnum::CircleOfDeath:
            // Stopped first, so the tween no longer turns a pivot that is about to be destroyed.
            tween.Kill(false);
            if (engine::Transform* anchor = BladeAnchor(fr)) {
                // The renderer needs no null test here: BladeAnchor returns an anchor only when it
                // has one.
                if (FishBody* body = fr->fishBody.Get()) anchor->SetParent(&body->transform(), false);
                anchor->SetLocalPosition(bladeAnchorLocal_);
                anchor->SetLocalRotation(0);
            }
            // By now the anchor hangs under the body again, so the blade does not go down with the
            // pivot.
            if (engine::GameObject* pivot = circlePivot_.Get()) engine::Destroy(pivot);
            circlePivot_ = nullptr;
            Data.FishData.MoveSpeed = rememberedMoveSpeed_;
            break;
        case SkillsBladeEnum::DragonBless:
            TakeBladeScaleShare(kDragonKey);
            break;
        case SkillsBladeEnum::EngineHeart:
            isUseEngineHeart = false;
            percentSpeedRush = 1;
            percentEnergyComsume = 1;
            break;
        case SkillsBladeEnum::PlasmaStrike: TakeSpeedDelta(kPlasmaKey); break;
        default: break;
    }
    // Lets CheckTimeUseSkill count towards the next use again.
    isStartBladeSkill = false;
}

// Ticks the running blade skills and, for each one that ended, resets the player's timer display
// or the bot's flags.
void FishBehavior::CheckSkillBladeEffect(float deltaTime) {
    TickSkillEffects(ListSkillBladeEffect, deltaTime, [this](SkillsBladeEnum ended) {
        if (isPlayer) {
            GamePlayManager* gm = ArenaMatch::Manager();
            UIGamePlay* ui = gm ? gm->UIGame.Get() : nullptr;
            if (UITimeSkillBlade* timer = ui ? ui->timeSkillBlade.Get() : nullptr) {
                timer->isCountDown = true;
                timer->isActive = false;
                timer->Init();
            }
            // Only EngineHeart swaps the two bars back, showing the energy part and hiding the
            // skill bar.
            if (ui && ended == SkillsBladeEnum::EngineHeart) {
                if (engine::GameObject* e = ui->energyPart.Get()) e->SetActive(true);
                if (engine::GameObject* b = ui->skillBar.Get()) b->SetActive(false);
            }
        } else {
            isActiveSkillBlade = false;
            isCoolDownSkillBlade = true;
        }
        // The next wait, which CheckTimeUseSkill counts down once the skill is over.
        timeUseSkillInterval = static_cast<float>(engine::Random::Global().Range(2, 5));
    });
}

// Waits 0.7 seconds, gathers the living fish in a circle around the owner, then kills them in a
// second pass.
engine::Routine FishBehavior::SkillDemon() {
    co_await engine::WaitForSeconds(0.7f);
    // The wave belongs to a living fish: an owner that died during the wait sends none.
    if (isDead || !isInited) co_return;
    ::FishRenderer* fr = fishRenderer.Get();
    engine::Transform* body = GetFishBody();
    engine::GameObject* root = fr ? fr->Root.Get() : nullptr;
    if (!body || !root) co_return;
    // The reach grows with both body scale and blade level: at scale 0.5 the radius is 4 at level
    // 1, 5.5 at level 2 and 6.5 from level 3 on.
    float factor = CurBladeLevel >= 3 ? 13.0f : CurBladeLevel == 2 ? 11.0f : 8.0f;
    float radius = body->lossyScale().x * factor;
    std::vector<engine::Collider2D*> hits;
    // An unset mask of 0 would match no layer, so it is widened to all of them.
    int layers = targetLayer != 0 ? targetLayer : engine::Physics2D::kAllLayers;
    int n = engine::Physics2D::OverlapCircleNonAlloc(root->transform().position(), radius, hits, 10, layers);
    std::vector<engine::Ref<FishBehavior>> victims;
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = hits[static_cast<size_t>(i)];
        if (!c || !c->CompareTag(TagName::FishBody) || &c->transform() == body) continue;
        auto* victim = c->GetComponentInParent<FishBehavior>();
        if (!victim || victim == this || victim->isDead) continue;
        // One fish can be hit through several colliders; it is listed once so that it is killed
        // once.
        if (std::find(victims.begin(), victims.end(), engine::Ref<FishBehavior>(victim)) == victims.end())
            victims.emplace_back(victim);
    }
    // A kill can run other code, so each victim is looked up again through its Ref, and the wave
    // stops if the owner itself has died meanwhile.
    for (auto& ref : victims)
        if (FishBehavior* v = ref.Get(); v && !v->isDead && !isDead) v->Killed(this);
}

// Sets up a bot's skill use in relic matches. The first call starts the opening use, and every
// call installs UseSkillBlade if the last one was spent.
void FishBehavior::StartCheckSkillBlade() {
    if (isPlayer || skillBlade == SkillsBladeEnum::None) return;
    const MatchSetup& setup = ArenaMatch::Setup();
    if (setup.mapMode() != MapMode::Relic && setup.map.Id != "relic") return;
    if (!useSkillBladeFirtTime) {
        // Set before the coroutine starts, so later calls cannot begin a second opening use.
        useSkillBladeFirtTime = true;
        StartCoroutine(CheckUseBladeSkillWhenBegin());
    }
    if (!UseSkillBlade) {
        UseSkillBlade = [self = engine::Ref<FishBehavior>(this)] {
            FishBehavior* f = self.Get();
            if (!f) return;
            f->skillBlade = f->CheckTrueSkill();
            f->ActiveBladeSkill(static_cast<int>(f->skillBlade));
            f->isActiveSkillBlade = true;
            // Each installed function works once. Clearing it destroys the stored closure, so this
            // stays the last statement, and the caller runs a copy.
            f->UseSkillBlade = nullptr;
        };
    }
}

// A bot's opening use. skillBlade is set before the random wait, so the other checks see the skill
// at once; the wait keeps bots from all firing together.
engine::Routine FishBehavior::CheckUseBladeSkillWhenBegin() {
    skillBlade = CheckTrueSkill();
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Global().Range(2, 9)));
    SkillsBladeEnum skill = Data.BladeData.skillInfo ? Data.BladeData.skillInfo->skill : SkillsBladeEnum::None;
    ActiveBladeSkill(static_cast<int>(skill));
    isActiveSkillBlade = true;
}

// Counts down between a bot's uses. It stands still while a skill runs and until
// StartCheckSkillBlade has marked the first use.
void FishBehavior::CheckTimeUseSkill() {
    if (isStartBladeSkill || !useSkillBladeFirtTime) return;
    timeUseSkillInterval -= engine::Time::deltaTime();
    if (timeUseSkillInterval > 0) {
        isCoolDownSkillBlade = true;
        return;
    }
    if (skillBlade == SkillsBladeEnum::None) return;
    if (UseSkillBlade) {
        // The function clears UseSkillBlade while it runs; the copy keeps its captured state alive
        // until it returns.
        std::function<void()> use = UseSkillBlade;
        use();
    }
    isCoolDownSkillBlade = false;
}
