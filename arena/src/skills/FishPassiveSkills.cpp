// The passive skills of a fish: the walkers at each moment of its life, the runners per
// skill, timed effects, counters, speed shares and the effects other fish's objects bring.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arena/bots/BotManager.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishBehavior.h"
#include "arena/skills/SkillTable.h"
#include "arena/visuals/FishRenderer.h"
#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "game/match/GamePlayManager.h"

namespace {
// Walks a copy of the list: a runner may change the list (a swap, a removed buff).
template <class F>
void Walk(const std::vector<SkillEnum>& list, SkillMoment moment, F&& run) {
    std::vector<SkillEnum> copy = list;
    for (SkillEnum skill : copy)
        if (SkillTable::ActsOn(skill, moment)) run(skill);
}

template <class F>
bool WalkUntil(const std::vector<SkillEnum>& list, SkillMoment moment, F&& run) {
    std::vector<SkillEnum> copy = list;
    for (SkillEnum skill : copy)
        if (SkillTable::ActsOn(skill, moment) && run(skill)) return true;
    return false;
}

bool IsRushSpawnSkill(SkillEnum s) {
    switch (s) {
        case SkillEnum::RushSpawnDart:
        case SkillEnum::RushSpawnInk:
        case SkillEnum::RushSpawnChillyWave:
        case SkillEnum::RushSpawnClone:
        case SkillEnum::RushSpawnTrailBuffSpeed:
        case SkillEnum::RushSpawnGiftBoxTrap: return true;
        default: return false;
    }
}

float RushSpawnInterval(SkillEnum s, const GamePlayConfig& cfg) {
    switch (s) {
        case SkillEnum::RushSpawnDart: return cfg.IntervalDartFloating;
        case SkillEnum::RushSpawnInk: return cfg.IntervalInkFloating;
        case SkillEnum::RushSpawnChillyWave: return cfg.IntervalChillyWaveFloating;
        case SkillEnum::RushSpawnClone: return cfg.IntervalRushSpawnClone;
        case SkillEnum::RushSpawnTrailBuffSpeed: return cfg.IntervalRushSpawnTrailBuffSpeed;
        case SkillEnum::RushSpawnGiftBoxTrap: return cfg.IntervalGiftBoxTrapFloating;
        default: return 0;
    }
}

// The rush companions: (starting count, interval).
bool RushCompanion(SkillEnum s, float& start, float& interval) {
    switch (s) {
        case SkillEnum::MiniNinjaFish1: start = 0.25f, interval = 1.0f; return true;
        case SkillEnum::MiniNinjaFish2: start = 0.25f, interval = 0.5f; return true;
        case SkillEnum::MiniNinjaFish3: start = 0.25f, interval = 0.33f; return true;
        case SkillEnum::MiniSnowFish1: start = 0.167f, interval = 0.75f; return true;
        case SkillEnum::MiniSnowFish2: start = 0.167f, interval = 0.33f; return true;
        case SkillEnum::MiniSnowFish3: start = 0.167f, interval = 0.133f; return true;
        default: return false;
    }
}

std::string_view Key(SkillEnum s) { return SkillTable::Name(s); }

// A received timed effect that holds a share of plusSpeed (or negativeSpeed) under its key.
void TimedSpeedShare(FishBehavior& fish, SkillEnum key, float seconds, float amount, bool slow) {
    fish.StartSkillEffect(
        key, seconds,
        [&fish, key, amount, slow] {
            if (slow) fish.SetSlowDelta(Key(key), amount);
            else fish.SetSpeedDelta(Key(key), amount);
        },
        [ref = engine::Ref<FishBehavior>(&fish), key, slow] {
            FishBehavior* f = ref.Get();
            if (!f) return;
            if (slow) f->TakeSlowDelta(Key(key));
            else f->TakeSpeedDelta(Key(key));
        });
}
}  // namespace

// ---------------------------------------------------------------- state

void FishBehavior::ResetSkillState() {
    ListSkillEffect.clear();
    ListSkillCount.clear();
    ListSkillBladeEffect.clear();
    plusSpeedShares.Clear();
    negativeSpeedShares.Clear();
    bladeScaleShares.Clear();
    plusSpeed = 0;
    negativeSpeed = 0;
    rushIntervalSkill = 0;
    UseSkillBlade = nullptr;
}

void FishBehavior::SetSpeedDelta(std::string_view key, float amount) { plusSpeed += plusSpeedShares.Set(key, amount); }
void FishBehavior::TakeSpeedDelta(std::string_view key) { plusSpeed += plusSpeedShares.Take(key); }
void FishBehavior::SetSlowDelta(std::string_view key, float amount) { negativeSpeed += negativeSpeedShares.Set(key, amount); }
void FishBehavior::TakeSlowDelta(std::string_view key) { negativeSpeed += negativeSpeedShares.Take(key); }

void FishBehavior::SetBladeScaleShare(std::string_view key, float amount) {
    bladeScaleShares.Set(key, amount);
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetScaleBlade(bladeScaleShares.Total());
}

void FishBehavior::TakeBladeScaleShare(std::string_view key) {
    bladeScaleShares.Take(key);
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetScaleBlade(bladeScaleShares.Total());
}

void FishBehavior::ShieldAtLeast(float seconds) {
    if (importalTimeout < seconds) importalTimeout = seconds;
    SetShieldActive(true);
}

bool FishBehavior::StartSkillEffect(SkillEnum key, float duration, const std::function<void()>& start,
                                    std::function<void()> end) {
    if (auto it = ListSkillEffect.find(key); it != ListSkillEffect.end()) {
        it->second.SkillDuration = duration;
        return false;
    }
    if (start) start();
    ListSkillEffect[key] = SkillEffectBehavior{duration, std::move(end)};
    return true;
}

bool FishBehavior::CountSkillEvent(SkillEnum skill, float maxCount) {
    auto it = ListSkillCount.find(skill);
    if (it == ListSkillCount.end()) {
        ListSkillCount[skill] = SkillCountBehavior{1, maxCount};
        return false;
    }
    return it->second.Step();
}

void FishBehavior::CheckSkillEffect(float deltaTime) {
    TickSkillEffects(ListSkillEffect, deltaTime, [](SkillEnum) {});
}

void FishBehavior::AddOwnHeads(int count) {
    ::FishRenderer* fr = fishRenderer.Get();
    for (int i = 0; i < count; ++i) {
        if (fr) fr->AddHead(Data.FishData.AssetId);
        ++CurFishNeedForUpgrade;
        CheckUpdateBlade();
    }
}

// ---------------------------------------------------------------- list changes

void FishBehavior::AddSkillEvent(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && HasSkill(skill)) return;
    Data.FishData.Skills.push_back(skill);
    RunPassiveSkill(skill, true);
}

void FishBehavior::RemoveSkillEvent(SkillEnum skill) {
    if (!HasSkill(skill)) return;
    RemovePassiveSkill(skill);
    if (!HasSkill(skill)) RunPassiveSkill(skill, false);
}

void FishBehavior::AddSkill(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && HasSkill(skill)) return;
    Data.FishData.Skills.push_back(skill);
}

void FishBehavior::RemovePassiveSkill(SkillEnum skill) {
    auto& s = Data.FishData.Skills;
    if (auto it = std::find(s.begin(), s.end(), skill); it != s.end()) s.erase(it);
}

void FishBehavior::RemovePassiveSkillTemporary() {
    std::vector<SkillEnum> copy = Data.FishData.Skills;
    for (SkillEnum s : copy)
        if (s == SkillEnum::DefaultMaxComboBuff) RemovePassiveSkill(s);
}

void FishBehavior::RunCheckConditionRemoveSkill(SkillEnum skill) {
    if (skill == SkillEnum::DefaultMaxComboBuff) RemovePassiveSkill(skill);
}

// ---------------------------------------------------------------- start and equip

void FishBehavior::CheckPassiveSkill() {
    Walk(Data.FishData.Skills, SkillMoment::Start, [this](SkillEnum s) { RunPassiveSkill(s, true); });
}

void FishBehavior::RunPassiveSkill(SkillEnum skill, bool isActive) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    if (!isActive) {
        switch (skill) {
            case SkillEnum::Immortal10s:
            case SkillEnum::ImmortalForever:
            case SkillEnum::FirstPlayImmortal5s: SetShieldActive(false); break;
            case SkillEnum::NoStaminaComsume: percentEnergyComsume = 1; break;
            case SkillEnum::GainX2SpeedAndEnergy10s:
                percentEnergyComsume = 1;
                TakeSpeedDelta(Key(skill));
                break;
            case SkillEnum::GainBlade50Percent10s: TakeBladeScaleShare(Key(skill)); break;
            default: break;
        }
        return;
    }
    switch (skill) {
        case SkillEnum::EncreaseDoubleEnergyGetShushi: percentSushiEnergyGain += 2; break;
        case SkillEnum::Immortal10s: ShieldAtLeast(6); break;
        case SkillEnum::StartWith3Horn: AddOwnHeads(3); break;
        case SkillEnum::Energy9PointsAddittional: bonusEnergyGain += 9; break;
        case SkillEnum::NoStaminaComsume: percentEnergyComsume = 0; break;
        case SkillEnum::ExpandAtBegin:
            CurScale += cfg.PreExpandSkill;
            ResetCurScale();
            break;
        case SkillEnum::FishClonePassive:
            minScale = CurScale = cfg.CloneRushSpawnScale;
            ResetCurScale();
            break;
        case SkillEnum::ImmortalForever: SetShieldActive(true); break;
        case SkillEnum::GainX2SpeedAndEnergy10s:
            // The booster's share replaces only its own earlier share.
            gainX2SpeedAndEnergy10s = 10;
            SetSpeedDelta(Key(skill), Data.FishData.MoveSpeed * SpeedScale());
            percentEnergyComsume = 0;
            break;
        case SkillEnum::GainBlade50Percent10s:
            gainBlade50Percent10s = 10;
            SetBladeScaleShare(Key(skill), 0.5f);
            break;
        case SkillEnum::FirstPlayImmortal5s:
            if (!HasSkill(SkillEnum::Immortal10s)) ShieldAtLeast(5);
            break;
        default: break;
    }
}

void FishBehavior::CheckPassiveSkillEquip(bool) {
    Walk(Data.FishData.Skills, SkillMoment::Equip, [this](SkillEnum s) { RunPassiveSkillEquip(s, false); });
}

void FishBehavior::RunPassiveSkillEquip(SkillEnum skill, bool) {
    switch (skill) {
        case SkillEnum::RushSpawnTrailBuffSpeed: SpawnTrailBuffSpeedSelf(); break;
        case SkillEnum::GainVacuumAlgae: SpawnVacuumAlgae(); break;
        case SkillEnum::GainFrontShield: SpawnFrontShield(); break;
        default: break;
    }
}

// ---------------------------------------------------------------- companions

void FishBehavior::CheckPassiveSkillMiniFishAtInit(bool isUpgrade) {
    Walk(Data.FishData.Skills, SkillMoment::Companion,
         [this, isUpgrade](SkillEnum s) { RunPassiveSkillMiniFishAtInit(s, isUpgrade); });
}

void FishBehavior::RunPassiveSkillMiniFishAtInit(SkillEnum skill, bool isUpgrade) {
    switch (skill) {
        case SkillEnum::MiniAthleteFish1: percentEnergyComsume = 0.5f; break;
        case SkillEnum::MiniAthleteFish2: percentEnergyComsume = 0; break;
        case SkillEnum::MiniChefFish1:
            percentAlgaeEnergyGain += 0.3f;
            percentSushiEnergyGain += 0.3f;
            break;
        case SkillEnum::MiniChefFish2: {
            float add = isUpgrade ? 0.3f : 0.6f;
            percentAlgaeEnergyGain += add;
            percentSushiEnergyGain += add;
            break;
        }
        case SkillEnum::MiniAssassinFish1: AddOwnHeads(2); break;
        case SkillEnum::MiniAssassinFish2: AddOwnHeads(isUpgrade ? 1 : 4); break;
        case SkillEnum::MiniAssassinFish3: AddOwnHeads(isUpgrade ? 1 : 6); break;
        default: break;
    }
}

// ---------------------------------------------------------------- pickups

void FishBehavior::CheckPassiveSkillPerAlgae() {
    Walk(Data.FishData.Skills, SkillMoment::Algae, [this](SkillEnum s) { RunPassiveSkillPerAlgae(s); });
}

void FishBehavior::RunPassiveSkillPerAlgae(SkillEnum skill) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    switch (skill) {
        case SkillEnum::GainSizeAfterEatAlgaes:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberAlgaesToGainSize))) {
                CurScale += cfg.SizeGainAfterEatAlgaes;
                ResetCurScale();
            }
            break;
        case SkillEnum::GainSpeedAfterEatAlgaes:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberAlgaesToGainSpeed))) plusSpeed += cfg.SpeedGainAfterEatAlgaes;
            break;
        default: break;
    }
}

void FishBehavior::CheckPassiveSkillPerSushi() {
    Walk(Data.FishData.Skills, SkillMoment::Sushi, [this](SkillEnum s) { RunPassiveSkillPerSushi(s); });
}

void FishBehavior::RunPassiveSkillPerSushi(SkillEnum skill) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    switch (skill) {
        case SkillEnum::GainSpeedAfterEatSushi:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberSushiToActiveGainSpeed)))
                plusSpeed += Data.FishData.MoveSpeed * cfg.SpeedPercentGainAfterEatSushi;
            break;
        case SkillEnum::GainSizeAfterEatSushi:
            if (CountSkillEvent(skill, 5)) {
                plusScale += 0.05f;
                ResetCurScale();
            }
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- kills

void FishBehavior::CheckPassiveSkillPerKill(const FishBase& fishKilled) {
    Walk(Data.FishData.Skills, SkillMoment::Kill,
         [this, &fishKilled](SkillEnum s) { RunPassiveSkillPerKill(s, fishKilled); });
}

void FishBehavior::RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    float moveSpeed = Data.FishData.MoveSpeed;
    auto scaleFor = [this, skill](float amount, float seconds) {
        StartSkillEffect(
            skill, seconds,
            [this, amount] {
                plusScale += amount;
                ResetCurScale();
            },
            [ref = engine::Ref<FishBehavior>(this), amount] {
                if (FishBehavior* f = ref.Get()) {
                    f->plusScale -= amount;
                    f->ResetCurScale();
                }
            });
    };
    auto flash = [&](float rate, float step) {
        if (auto it = ListSkillEffect.find(skill); it != ListSkillEffect.end()) {
            std::function<void()> end = std::move(it->second.EndDuration);
            ListSkillEffect.erase(it);
            if (end) end();
        } else if (skill == SkillEnum::MiniFlashFish3) {
            engine::log::Info("lastCombo = {}", CurCombo);
        }
        float bonus = moveSpeed * (rate + step * static_cast<float>(CurCombo));
        SetSpeedDelta(Key(skill), bonus);
        ListSkillEffect[skill] = SkillEffectBehavior{500, [ref = engine::Ref<FishBehavior>(this), skill] {
                                                         if (FishBehavior* f = ref.Get()) {
                                                             f->TakeSpeedDelta(Key(skill));
                                                             if (skill == SkillEnum::MiniFlashFish3)
                                                                 engine::log::Info("lastCombo = {}", f->CurCombo);
                                                         }
                                                     }};
    };
    auto counted = [&](float seconds) {
        if (CountSkillEvent(skill, 3)) ShieldAtLeast(seconds);
    };
    switch (skill) {
        case SkillEnum::Gain4sShieldPerKill: ShieldAtLeast(2); break;
        case SkillEnum::FireDartPerKill:
            if (!isFromDart) SpawnDartForward();
            break;
        case SkillEnum::ExpandPerKill: scaleFor(cfg.ExpandPerKillSize, cfg.ExpandPerKillTimeout); break;
        case SkillEnum::GainSizeAfterKillEnemies:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToGainSize))) {
                CurScale += cfg.SizePercentGainAfterKillEnemies;
                ResetCurScale();
            }
            break;
        case SkillEnum::ResetSizeAfterKillEnemies:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToResetSize))) {
                CurScale = 1;
                ResetCurScale();
            }
            break;
        case SkillEnum::GainShieldAfterKillEnemies:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToGainShield)))
                ShieldAtLeast(cfg.TimeoutShieldFromKillEnemies);
            break;
        case SkillEnum::GainShieldAfterKillEnemies_2:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToGainShield_2)))
                ShieldAtLeast(cfg.TimeoutShieldFromKillEnemies_2);
            break;
        case SkillEnum::GainShieldAfterKillBoss:
            if (fishKilled.IsBoss) ShieldAtLeast(cfg.TimeoutShieldFromKillBoss);
            break;
        case SkillEnum::Gain10SpeedforComboSkill: {
            // The skill's own share moves; the floor at 0 holds the share, not every bonus.
            float share = plusSpeedShares.Get(Key(skill));
            float step = 0.1f * SpeedScale();
            if (CurCombo < 2) SetSpeedDelta(Key(skill), std::max(0.0f, share - step));
            else if (CurCombo == 2) SetSpeedDelta(Key(skill), share + step);
            break;
        }
        case SkillEnum::GainMiniBossPerKill:
            if (maxGainMiniBossPerKill < 5) {
                ++maxGainMiniBossPerKill;
                SpawnClone();
            }
            break;
        case SkillEnum::Gain10GoldWhenGetPentakill:
            if (CurCombo == 5) UpdateCoin(10);
            break;
        case SkillEnum::SpawnMiniBoss:
            SpawnClone();
            SpawnClone();
            break;
        case SkillEnum::DefaultMaxComboBuff:
            ShieldAtLeast(8);
            TimedSpeedShare(*this, skill, 8, 0.3f * moveSpeed, false);
            break;
        case SkillEnum::MiniRobotFish1: counted(2); break;
        case SkillEnum::MiniRobotFish2: counted(4); break;
        case SkillEnum::MiniRobotFish3: counted(6); break;
        case SkillEnum::MiniSushiFish1:
            if (CountSkillEvent(skill, 3)) UpdateEnergy(static_cast<float>(Data.FishData.MaxEnergy));
            break;
        case SkillEnum::MiniFlashFish1: flash(0.05f, 0.05f); break;
        case SkillEnum::MiniFlashFish2: flash(0.1f, 0.1f); break;
        case SkillEnum::MiniFlashFish3: flash(0.2f, 0.1f); break;
        case SkillEnum::MiniSumoFish1: scaleFor(0.2f, 2); break;
        case SkillEnum::MiniSumoFish2: scaleFor(0.3f, 2); break;
        case SkillEnum::MiniSumoFish3: scaleFor(0.4f, 2); break;
        case SkillEnum::MiniGnomeFish1: scaleFor(-0.2f, 2); break;
        case SkillEnum::MiniGnomeFish2: scaleFor(-0.3f, 2); break;
        case SkillEnum::MiniGnomeFish3: scaleFor(-0.4f, 2); break;
        default: break;
    }
}

// ---------------------------------------------------------------- death

bool FishBehavior::CheckPassiveSkillWhenDie() {
    return WalkUntil(Data.FishData.Skills, SkillMoment::Death, [this](SkillEnum s) { return RunPassiveSkillWhenDie(s); });
}

bool FishBehavior::RunPassiveSkillWhenDie(SkillEnum skill) {
    if (skill != SkillEnum::ReviveOncePerGame) return false;
    bool first = false;
    auto it = ListSkillCount.find(skill);
    if (it == ListSkillCount.end()) {
        it = ListSkillCount.emplace(skill, SkillCountBehavior{0, 100}).first;
        // The dead fish's own object is put away 0.2 s after the death, which would drop a
        // delayed call of its own: the match controller keeps the call instead.
        engine::Ref<FishBehavior> self(this);
        auto revive = [self] {
            if (FishBehavior* f = self.Get()) f->ReviveAndResetCurrentBladeProgress();
        };
        if (GamePlayManager* gm = ArenaMatch::Manager()) gm->Invoke("ReviveAndResetCurrentBladeProgress", 3, revive);
        else Invoke("ReviveAndResetCurrentBladeProgress", 3, revive);
        first = true;
    }
    it->second.Count += 1;
    return first;
}

// ---------------------------------------------------------------- rush

void FishBehavior::CheckPassiveSkillWhenRush(float deltaTime) {
    Walk(Data.FishData.Skills, SkillMoment::Rush, [this, deltaTime](SkillEnum s) { RunPassiveSkillWhenRush(s, deltaTime); });
}

void FishBehavior::RunPassiveSkillWhenRush(SkillEnum skill, float deltaTime) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    if (IsRushSpawnSkill(skill)) {
        if (rushIntervalSkill == 0) rushIntervalSkill = RushSpawnInterval(skill, cfg);
        rushSkillTime += deltaTime;
        bool due = skill == SkillEnum::RushSpawnTrailBuffSpeed ? rushSkillTime > rushIntervalSkill
                                                                : rushSkillTime >= rushIntervalSkill;
        // A zero interval from the tuning would spawn every frame forever: it waits instead.
        if (!due || rushIntervalSkill <= 0) return;
        rushSkillTime -= rushIntervalSkill;
        switch (skill) {
            case SkillEnum::RushSpawnDart: SpawnDartFloating(false); break;
            case SkillEnum::RushSpawnInk: SpawnInkFloating(); break;
            case SkillEnum::RushSpawnChillyWave: SpawnChillyWaveFloating(false); break;
            case SkillEnum::RushSpawnClone: SpawnClone(); break;
            case SkillEnum::RushSpawnTrailBuffSpeed: SpawnTrailBuffSpeedFloating(false); break;
            case SkillEnum::RushSpawnGiftBoxTrap: SpawnGiftBoxTrapFloating(false); break;
            default: break;
        }
        return;
    }
    if (skill == SkillEnum::GainSpeedRushWhenFullEnergy) {
        float max = static_cast<float>(std::max(1, Data.FishData.MaxEnergy));
        if (CurEnergy / max >= cfg.PercentFullManaToActiveSkill) {
            percentEnergyComsume = isUseEngineHeart ? 0 : cfg.PercentEnergyCost;
            plusSpeedRush = cfg.SpeedGainWhenFullEnergy;
        } else {
            if (isUseEngineHeart) return;
            percentEnergyComsume = 1;
            plusSpeedRush = 0;
        }
        CurSpeed = Data.FishData.RushSpeed * SpeedScale() + plusSpeedRush;
        return;
    }
    float start = 0, interval = 0;
    if (!RushCompanion(skill, start, interval)) return;
    auto it = ListSkillCount.find(skill);
    if (it == ListSkillCount.end()) {
        ListSkillCount[skill] = SkillCountBehavior{start + deltaTime, interval};
        return;
    }
    SkillCountBehavior& c = it->second;
    c.Count += deltaTime;
    if (c.Count < c.MaxCount) return;
    c.Count -= c.MaxCount;
    bool ninja = skill == SkillEnum::MiniNinjaFish1 || skill == SkillEnum::MiniNinjaFish2 || skill == SkillEnum::MiniNinjaFish3;
    if (ninja) SpawnDartFloating(false);
    else SpawnChillyWaveFloating(false);
}

void FishBehavior::RunPassiveSkillWhenStartRush() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    Walk(Data.FishData.Skills, SkillMoment::RushEdge, [&](SkillEnum s) {
        if (s == SkillEnum::RushIncreaseBodySize) {
            plusScale += cfg.RushIncreaseBodySizePercent;
            ResetCurScale();
        } else if (s == SkillEnum::RushIncreaseBladeSize) {
            SetBladeScaleShare(Key(s), cfg.RushIncreaseBladeSizePercent);
        }
    });
}

void FishBehavior::StopPassiveSkillWhenEndRush() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    Walk(Data.FishData.Skills, SkillMoment::RushEdge, [&](SkillEnum s) {
        if (s == SkillEnum::RushIncreaseBodySize) {
            plusScale -= cfg.RushIncreaseBodySizePercent;
            ResetCurScale();
        } else if (s == SkillEnum::RushIncreaseBladeSize) {
            TakeBladeScaleShare(Key(s));
        }
    });
}

// ---------------------------------------------------------------- level-up, shields, points

void FishBehavior::CheckPassiveSkillWhenLevelUp() {
    Walk(Data.FishData.Skills, SkillMoment::LevelUp, [this](SkillEnum s) { RunPassiveSkillWhenLevelUp(s); });
}

void FishBehavior::RunPassiveSkillWhenLevelUp(SkillEnum skill) {
    switch (skill) {
        case SkillEnum::GainScoreAfterLevelUp: CheckPercentPointOnBladeLevel(CurBladeLevel); break;
        case SkillEnum::TransformToLockedFishAtLevel2:
            // A swap runs the level-up pass of the new list: it never swaps again from there.
            if (CurBladeLevel == 2 && !swappingBody_) SwapFishBody();
            break;
        case SkillEnum::GainVisionPerLevelUp: CheckVisionOnBladeLevel(CurBladeLevel); break;
        case SkillEnum::MiniPantheonFish1:
            if (CurCombo <= 5) {
                CurCombo = 4;
                timeCombo = 0;
                UpdateCombo();
            }
            break;
        default: break;
    }
}

void FishBehavior::CheckPercentPointOnBladeLevel(int bladeLevel) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    switch (bladeLevel) {
        case 1: precentPoint = cfg.GainPercentPointLevel1; break;
        case 2: precentPoint = cfg.GainPercentPointLevel2; break;
        case 3: precentPoint = cfg.GainPercentPointLevel3; break;
        default: break;
    }
}

bool FishBehavior::CheckPassiveSkillWhenBreakShield() {
    return WalkUntil(Data.FishData.Skills, SkillMoment::ShieldBreak,
                     [this](SkillEnum s) { return RunPassiveSKillWhenBreakShield(s); });
}

bool FishBehavior::RunPassiveSKillWhenBreakShield(SkillEnum skill) {
    return skill == SkillEnum::ImmortalForever || skill == SkillEnum::MiniKnightFish1;
}

bool FishBehavior::CheckPassiveSkillWhenAttacked(FishBehavior* attacker) {
    return WalkUntil(Data.FishData.Skills, SkillMoment::Attacked,
                     [this, attacker](SkillEnum s) { return RunPassiveSKillWhenAttacked(s, attacker); });
}

bool FishBehavior::RunPassiveSKillWhenAttacked(SkillEnum skill, FishBehavior* attacker) {
    if (skill != SkillEnum::GainFrontShield || !attacker) return false;
    float diff = std::abs(attacker->CurAngle - CurAngle);
    return diff > 155 && diff < 205;
}

bool FishBehavior::CheckPassiveSkillWhenGetPoint(int point) {
    std::vector<SkillEnum> copy = Data.FishData.Skills;
    for (SkillEnum s : copy)
        if (RunPassiveSkillWhenGetPoint(s, point)) return true;
    return false;
}

// ---------------------------------------------------------------- received effects

void FishBehavior::OnFishGotChillyWave() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    TimedSpeedShare(*this, SkillEnum::RushSpawnChillyWave, cfg.ChillyWaveDebuffDuration,
                    Data.FishData.MoveSpeed * cfg.ChillyWaveReduceSpeedPercent, true);
}

void FishBehavior::OnFishGotTrailBuffSpeed() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    TimedSpeedShare(*this, SkillEnum::RushSpawnTrailBuffSpeed, cfg.TrailBuffSpeedDuration, cfg.SpeedGainFromTrailBuffSpeed,
                    false);
}

void FishBehavior::OnFishGotGiftBoxTrap() {
    // The fish stops: its current speed is held back until the trap ends.
    TimedSpeedShare(*this, SkillEnum::RushSpawnGiftBoxTrap, ArenaMatch::Config().GiftBoxTrapDebuffDuration, CurSpeed, true);
}

// ---------------------------------------------------------------- clones and body swap

void FishBehavior::SpawnClone() {
    // The spawner decides: only bosses clone, clones never clone, and the clone cap holds.
    if (BotManager* m = BotManager::Live()) m->CreateCloneBoss(this);
}

void FishBehavior::SwapFishBody() {
    if (!GameConfigManager::IsInstanceValid()) return;
    GameConfigManager* gcm = GameConfigManager::Instance();
    std::string id = gcm->BotLevelConfig.RandomFishIdLocked();
    if (id.empty()) id = gcm->BotLevelConfig.RandomBotId();
    auto fish = gcm->FishDataConfig.GetFishById(id);
    if (!fish) {
        engine::log::Error("Null here");
        return;
    }
    swappingBody_ = true;
    Data.FishData = std::move(*fish);
    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    RecycleSkillObjects();  // the old body goes back with whatever rode on it
    if (::FishRenderer* fr = fishRenderer.Get()) fr->ChangeBody(Data.FishData.AssetId);
    CheckPassiveSkillWhenLevelUp();
    CheckPassiveSkill();
    swappingBody_ = false;
}
