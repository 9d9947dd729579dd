/*
 * Runs one fish through its life in a match. Init or Continue prepares it, BaseUpdate then
 * advances energy, pickups, shield time, skills and agent speed each frame, and the movement calls
 * use the heading that Move stored. Blade contacts arrive through a renderer callback and lead to
 * Killed on the victim, which credits the killer through UpdateKill before the victim is marked
 * dead; after a short delay ShowFishRemain leaves the remains and ReturnToPool strips the fish for
 * reuse. The flags isInited and isDead gate nearly all of this, and speed is a base value plus
 * keyed shares that skills and the map add and remove.
 */
#include "arena/fish/FishBehavior.h"

#include <algorithm>
#include <cmath>

#include "arena/companions/MinifishBehavior.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishRemains.h"
#include "arena/fish/FishSnowBall.h"
#include "arena/golden/GoldenFish.h"
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishDragonController.h"
#include "arena/visuals/FishRenderer.h"
#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/util/TagName.h"
#include "game/flow/GameService.h"
#include "game/match/Collectable.h"
#include "game/match/EnvironmentManager.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"
#include "game/match/SushiCollect.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// One query buffer for every fish: the frame runs on one thread.
std::vector<engine::Collider2D*>& QueryBuffer() {
    // The contents last only until the next query, so nothing called while looping over the hits
    // may query into this same buffer.
    static std::vector<engine::Collider2D*> buffer;
    return buffer;
}
}  // namespace

namespace {
// The snowball map's shares of the fish's speed: the buff's bonus and the map's malus.
constexpr std::string_view kSnowBuff = "SnowBuff";
constexpr std::string_view kSnowMapSlow = "SnowMap";
}  // namespace

void FishBehavior::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    agent = GetComponent<engine::NavMeshAgent2D>();
}

float FishBehavior::SpeedScale() const { return ArenaMatch::Setup().speedScale; }

float FishBehavior::MaxScale() const {
    const auto& cfg = ArenaMatch::Config();
    return Data.IsBoss ? cfg.MaxScaleBoss : cfg.MaxScale;
}

bool FishBehavior::HasSkill(SkillEnum skill) const {
    const auto& s = Data.FishData.Skills;
    return std::find(s.begin(), s.end(), skill) != s.end();
}

int FishBehavior::PointOfCombo() const {
    // Combo counts start at 1 and the table at 0, so combo 3 reads entry 2. A combo of 0 reads the
    // first entry, one past the end reads the last, and an empty table gives 50.
    const auto& list = ArenaMatch::Config().ComboInfo.PointPerCombo;
    if (list.empty()) return 50;
    int n = static_cast<int>(list.size());
    return list[static_cast<size_t>(std::clamp(CurCombo - 1, 0, n - 1))];
}

std::string FishBehavior::RandomBotFishArt() {
    // Gives an empty string without a config manager, and the drawn id itself when no fish record
    // matches it, so callers must cope with both.
    if (!GameConfigManager::IsInstanceValid()) return {};
    GameConfigManager* gcm = GameConfigManager::Instance();
    std::string id = gcm->BotLevelConfig.RandomBotId();
    if (auto fish = gcm->FishDataConfig.GetFishById(id)) return fish->AssetId;
    return id;
}

// Fields a pooled fish must not carry over from its last life.
void FishBehavior::ResetPerLifeFields() {
    relicSkills.ResetForLife();
    latencySpeed = 0;
    latencyTime = 0;
    isSlowingSpeed = false;
    isScalingBall = false;
    timeRollingBall = 0;
    timeDestroyBall = 0;
    timeUseSnowBall = 0;
    isPushBall = false;
    isDelayPushBall = false;
    isActiveBlockDead = false;
    isFromDart = false;
    lastPointFishKilled = 0;
    CurHeadCollected = 0;
}

// ---------------------------------------------------------------- life

void FishBehavior::Init(const FishBase& data, Vector2 position) {
    // The object may have lived before, so state is rebuilt in a fixed order: plain fields first,
    // then the skill shares, then the transform and agent, then the map's rules, and last the
    // renderer, skills and companions, which read what was set before them. isInited turns true
    // only at the very end, which keeps BaseUpdate, Move and Rush idle until then.
    isRushing = false;
    isDead = false;
    Data = data;
    CurScale = 1;
    CurKill = 0;
    CurCoinCollected = 0;
    CurFishNeedForUpgrade = 0;
    CurBladeLevel = 1;
    CurLevel = 1;
    minScale = 1;
    importalTimeout = 0;
    ResetPerLifeFields();

    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);

    percentSpeedRush = 1;
    CurDirection = {};
    curPosition = position;
    plusScale = plusSpeedRush = 0;
    CurCombo = 0;
    timeCombo = 0;
    percentEnergyComsume = 1;
    // Has to come before the snowball branch below, which puts its own speed shares into the sets
    // that this clears.
    ResetSkillState();

    transform().SetPosition({position.x, position.y, 0});
    transform().SetLocalScale({1, 1, 1});
    rb = GetComponent<engine::Rigidbody2D>();
    agent = GetComponent<engine::NavMeshAgent2D>();
    if (auto* a = agent.Get()) {
        a->updateRotation = false;
        a->autoBraking = true;
        a->radius = 1;
        // Warp places the agent directly, so it does not try to travel from where the last life
        // ended.
        a->Warp(position);
    }
    fishRenderer = GetComponentInChildren<::FishRenderer>(true);
    ListMiniFish.clear();

    bool snow = ArenaMatch::Setup().mapMode() == MapMode::SnowBall;
    ::FishRenderer* fr = fishRenderer.Get();
    if (snow) {
        // Blades kill nothing here: the fish's snowball hands its contacts on instead.
        const SnowBallData& tuning = ArenaMatch::Setup().snowBall;
        SetSlowDelta(kSnowMapSlow, tuning.negativeSpeed);
        // Needs CurSpeed already set, because the buff is a fraction of it, and must run before
        // the renderer's Init, which is handed the drawn CurBladeLevel.
        RandomBladeLevelSnowBall();
        maxScaleBall = tuning.maxScaleBall;
        targetSpeedRollBall = tuning.targetSpeedRollBall;
        percentSpeedRollBall = tuning.percentSpeedRollBall;
        percentScaleBall = tuning.percentScaleBall;
    } else if (fr) {
        // The callback holds a Ref and checks it on every contact, so a contact that arrives after
        // the fish is gone does nothing.
        fr->OnBladeCollider2D = [ref = engine::Ref<FishBehavior>(this)](engine::Collider2D* c) {
            if (FishBehavior* self = ref.Get()) self->OnWordCollider2D(c);
        };
    }
    if (fr)
        fr->OnFishBodyCollider2D = [ref = engine::Ref<FishBehavior>(this)](engine::Collider2D* c) {
            if (FishBehavior* self = ref.Get()) self->OnBodyCollider2D(c);
        };
    if (!fr) {
        engine::log::Error("Can't found fishRenderer");
        return;
    }
    fr->Init(this, Data.Name, Data.FishData.AssetId, Data.BladeData.AssetId, CurBladeLevel, Data.IsBoss,
             Data.CountryCode, Data.TrailData ? Data.TrailData->AssetId : std::string());
    fr->SetTarget(Data.IsFishEvent);

    SetShieldActive(false);
    RecycleSkillObjects();  // a pooled fish starts without last life's objects
    CheckPassiveSkill();
    CheckPassiveSkillEquip(false);
    InitMiniFish();

    relicSkills.skillBlade = Data.BladeData.skillInfo ? Data.BladeData.skillInfo->skill : SkillsBladeEnum::None;
    if (auto* a = agent.Get()) a->SetEnabled(true);
    isInited = true;
}

void FishBehavior::Continue(const FishData& fishData) {
    // Swaps in new fish data while score, kills, size and blade level carry on. Skill objects are
    // recycled before ChangeBody because they may ride on the old body, and the passive skills are
    // checked again since the new data brings its own skill list.
    isRushing = false;
    importalTimeout = 0;
    Data.FishData = fishData;
    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    RecycleSkillObjects();
    if (::FishRenderer* fr = fishRenderer.Get()) {
        fr->ChangeBody(Data.FishData.AssetId);
        fr->SetFishState(FishState::Move);
    }
    CheckPassiveSkill();
    CheckPassiveSkillEquip(false);
    isDead = false;
    isInited = true;
}

void FishBehavior::InitMiniFish() {
    if (!Data.ListMiniFishId || Data.ListMiniFishId->empty()) {
        Data.ListMiniFishId = std::vector<std::string>{};
        return;
    }
    auto& pm = engine::PoolManager::Instance();
    GamePlayManager* gm = ArenaMatch::Manager();
    engine::Transform* holder = gm ? &gm->transform() : nullptr;
    Vector2 at = transform().position();
    // Each id draws from a pool named after it, so "m1" uses "m1_Asset". An id without a pool is
    // skipped, and an object without a MinifishBehavior goes straight back. Init on the companion
    // is what adds it to ListMiniFish, by way of NewParent, so nothing is appended here.
    for (const auto& id : *Data.ListMiniFishId) {
        engine::GameObject* go = pm.HasPool(id + "_Asset") ? pm.Get(id + "_Asset", holder) : nullptr;
        auto* mini = go ? go->GetComponent<MinifishBehavior>() : nullptr;
        if (!mini) {
            if (go) pm.Return(go);
            continue;
        }
        go->transform().SetParent(holder, false);
        mini->Init(this, id);
        mini->SetPosition(at + engine::Random::Global().InsideUnitCircle() * 2.0f);
        go->SetActive(true);
    }
    // Runs after the loop because joining companions may have changed the skill list.
    passiveSkills.CheckPassiveSkillMiniFishAtInit(false);
    CheckSkillList();
}

int FishBehavior::LimitMiniFish() {
    auto* gs = GameService::IsInstanceValid() ? GameService::Instance() : nullptr;
    // Without a service or a remote config, the cap is the default that a fresh FirebaseConfig
    // carries.
    return gs && gs->FirebaseRemoteConfig ? gs->FirebaseRemoteConfig->LimitMiniFishEndlessMode : FirebaseConfig{}.LimitMiniFishEndlessMode;
}

void FishBehavior::Revive(float timeImportal) {
    // Brings the fish back with full energy and base speed, keeping score, kills, size and blade
    // level. The timeout makes CanCatch false until BaseUpdate has counted it down.
    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    UpdateEnergy(CurEnergy);
    importalTimeout = timeImportal;
    isRushing = false;
    isDead = false;
    CurCombo = 0;
    isInited = true;
    CheckPassiveSkillEquip(true);
    relicSkills.tween.Kill(false);
}

// ---------------------------------------------------------------- frame

bool FishBehavior::CanMove() const {
    if (!isInited || isDead) return false;
    // End is included, so fish can still move after the match is decided. With no match manager
    // the state defaults to Playing, which also allows movement.
    GameState s = ArenaMatch::State();
    return s == GameState::Tututorial || s == GameState::Playing || s == GameState::End;
}

void FishBehavior::BaseUpdate() {
    // The order within a frame matters. Rush cost comes first, since running dry ends the rush and
    // lowers CurSpeed; pickups and the shield timer follow, then boosters, and only then is the
    // agent's speed computed from the result. Skill effects and the map modes run after that, so a
    // speed change they make reaches the agent on the next frame.
    if (!isInited || isDead) return;
    float dt = engine::Time::deltaTime();
    if (isRushing) {
        passiveSkills.CheckPassiveSkillWhenRush(dt);
        UpdateEnergy(CurEnergy - dt * static_cast<float>(REDUCE_ENERGY_PER_SECOND) * percentEnergyComsume);
        if (CurEnergy <= 0) {
            CurEnergy = 0;
            Rush(false);
        }
    }
    if (latencyTime > 0 && latencyTime < dt) latencySpeed = (dt - latencyTime) * latencySpeed / dt;
    latencyTime -= dt;
    if (latencyTime <= 0) latencySpeed = 0;

    CheckCollectable();
    if (isDead) return;  // a pickup may end the fish (skills)

    if (importalTimeout > 0) {
        importalTimeout -= dt;
        // The expiry handler runs once, on the frame where the timer crosses zero. Code that ends
        // the shield early sets the timer to 0 itself and so never gets here.
        if (importalTimeout <= 0) {
            importalTimeout = 0;
            passiveSkills.RunPassiveSkill(SkillEnum::Immortal10s, false);
        }
    }
    passiveSkills.TickBoosters(dt);
    if (auto* a = agent.Get()) {
        // A debuff larger than the speed would make the agent walk backwards: hold it at 0.
        a->speed = std::max(0.0f, latencySpeed + FinalSpeed());
        a->radius = CurScale;
    }
    passiveSkills.CheckSkillEffect(dt);
    const MatchSetup& setup = ArenaMatch::Setup();
    if (setup.mapMode() == MapMode::SnowBall) {
        CheckTimeSnowBall();
        SnowBall();
    }
    // Both the mode and the map id must match; another map that uses the Relic mode does not run
    // blade skills here.
    if (setup.mapMode() == MapMode::Relic && setup.map.Id == "relic") {
        CheckSkillBladeEffect(dt);
        relicSkills.StartCheckSkillBlade();
        relicSkills.CheckTimeUseSkill();
    }
    // Measures the time since the last kill; UpdateCombo compares it with the combo window and
    // sets it back to 0.
    timeCombo += dt;
}

void FishBehavior::StepAlongHeading(float dt) {
    engine::NavMeshAgent2D* a = agent.Get();
    // Prefers the speed that BaseUpdate stored on the agent, which already includes shares and the
    // floor of 0. Without an agent it works out the same floor itself, but without latencySpeed.
    // At speed 5 and dt 0.02 the step is 0.1 units.
    float speed = a ? a->speed : std::max(0.0f, FinalSpeed());
    if (speed <= 0 || CurDirection.SqrMagnitude() <= 0) return;
    Vector2 from = transform().position();
    Vector2 to = from + CurDirection * (speed * dt);
    if (engine::NavMesh2D* mesh = engine::NavMesh2D::Active(); mesh && mesh->IsBuilt()) {
        Vector2 moved = mesh->MoveAlongSurface(from, to);
        // Beyond the reach of the mesh nothing slides along it: the fish swims freely until
        // it is back on it, instead of standing there for good.
        const auto& s = mesh->settings();
        Vector2 hit;
        // The search reach is the agent's radius plus four cells: radius 0.5 and cell size 0.25
        // give 1.5 units. If the mesh lies within that reach, an unchanged position means the way
        // is blocked and the fish stays where it is.
        if (moved == from && !mesh->SamplePosition(from, std::max(0.0f, s.agentRadius) + 4 * s.cellSize, hit)) moved = to;
        to = moved;
    }
    transform().SetPosition({to.x, to.y, transform().position().z});
}

void FishBehavior::Move(Vector2 direction, std::optional<float> angle) {
    if (!isInited || isDead) return;
    // Scaling up first keeps very small input usable: (0.00001, 0) becomes (10, 0) and then (1,
    // 0). Only the direction survives, so the strength of the input has no effect on speed.
    // Without an angle, CurAngle and the drawn heading stay as they were.
    CurDirection = (direction * 1000000.0f).Normalized();
    if (angle) {
        CurAngle = *angle;
        if (::FishRenderer* fr = fishRenderer.Get()) fr->SetAngle(*angle);
    }
}

void FishBehavior::Rush(bool isActive) {
    if (!isInited || isDead) return;
    float scale = SpeedScale();
    if (isActive) {
        // Repeated starts are ignored, and so are repeated stops below, so each rush runs its
        // start skills and its stop skills once. The start skills run before CurSpeed is computed,
        // so a change they make to percentSpeedRush already counts for this rush.
        if (isRushing || CurEnergy <= 0) return;
        passiveSkills.RunPassiveSkillWhenStartRush();
        CurSpeed = Data.FishData.RushSpeed * scale * percentSpeedRush;
        isRushing = true;
        SetFishState(FishState::Rush);
    } else {
        if (!isRushing) return;
        passiveSkills.StopPassiveSkillWhenEndRush();
        isRushing = false;
        CurSpeed = Data.FishData.MoveSpeed * scale;
        // Drops the fraction that the per-frame drain leaves behind: 7.8 becomes 7.
        CurEnergy = std::trunc(CurEnergy);
        SetFishState(FishState::Move);
    }
}

void FishBehavior::UpdateEnergy(float value) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    CurEnergy = std::clamp(value, 0.0f, static_cast<float>(std::max(0, Data.FishData.MaxEnergy)));
}

// ---------------------------------------------------------------- speed and blade shares

void FishBehavior::ResetSkillState() {
    // The share sets and their running totals must be cleared together. If only one side were
    // cleared, a later Take would remove an amount that the total no longer holds, or leave one
    // behind.
    passiveSkills.ResetForLife();
    relicSkills.ClearRunning();
    plusSpeedShares.Clear();
    negativeSpeedShares.Clear();
    bladeScaleShares.Clear();
    plusSpeed = 0;
    negativeSpeed = 0;
}

// Each source of speed owns one key, so setting it again replaces its share instead of stacking.
// The totals add whatever Set and Take return, which therefore has to be the change and not the
// new amount: replacing 2 by 5 must add 3, and taking it away must add -5.
void FishBehavior::SetSpeedDelta(std::string_view key, float amount) { plusSpeed += plusSpeedShares.Set(key, amount); }
void FishBehavior::TakeSpeedDelta(std::string_view key) { plusSpeed += plusSpeedShares.Take(key); }
void FishBehavior::SetSlowDelta(std::string_view key, float amount) { negativeSpeed += negativeSpeedShares.Set(key, amount); }
void FishBehavior::TakeSlowDelta(std::string_view key) { negativeSpeed += negativeSpeedShares.Take(key); }

void FishBehavior::SetBladeScaleShare(std::string_view key, float amount) {
    bladeScaleShares.Set(key, amount);
    // The renderer is given the total of all shares, so removing one source leaves the others'
    // scaling in place.
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetScaleBlade(bladeScaleShares.Total());
}

void FishBehavior::TakeBladeScaleShare(std::string_view key) {
    bladeScaleShares.Take(key);
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetScaleBlade(bladeScaleShares.Total());
}

void FishBehavior::LatencyFishPos(float speed, float latency) {
    latencySpeed = speed;
    latencyTime = latency;
}

void FishBehavior::TeleportFishToPos(Vector2 pos) {
    // Transform and agent are moved together; if the agent were left behind, the two would
    // disagree about where the fish is.
    curPosition = pos;
    transform().SetPosition({pos.x, pos.y, 0});
    if (auto* a = agent.Get()) a->Warp(pos);
}

// ---------------------------------------------------------------- looks

engine::Transform* FishBehavior::GetFishBody() const {
    ::FishRenderer* fr = fishRenderer.Get();
    return fr ? fr->GetFishBody() : nullptr;
}

std::vector<std::string> FishBehavior::listFishHead() const {
    ::FishRenderer* fr = fishRenderer.Get();
    return fr ? fr->GetLishHead() : std::vector<std::string>{};
}

void FishBehavior::SetFishState(FishState state) {
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetFishState(state);
}

void FishBehavior::SetFishNameColor(engine::Color color) {
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetFishNameColor(color);
}

void FishBehavior::SetCrown(int rank) {
    if (::FishRenderer* fr = fishRenderer.Get()) fr->CreateCrown(rank);
}

void FishBehavior::ResetFishEvent() {
    Data.IsFishEvent = false;
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetTarget(false);
}

// ---------------------------------------------------------------- pickups

int FishBehavior::GetEnergyCollectable(const Collectable& c) const {
    return passiveSkills.EnergyOfPickup(c.EnergyValue, c.myCollectType == Collectable::TypeCollect::sushi);
}

void FishBehavior::CheckCollectable() {
    // The reach grows with the fish: at CurScale 1.5 it is 3 units. Only pickups that CanCatch
    // accepts count towards kMaxPickupsPerFrame, and the rest wait for a later frame.
    Vector2 pos = transform().position();
    auto& hits = QueryBuffer();
    // Pickups sit on the default layer; a few more slots than pickups so the fish's own
    // blade and nearby bodies cannot crowd them out.
    int n = engine::Physics2D::OverlapCircleNonAlloc(pos, 2 * CurScale, hits, 16, 1, [](const engine::Collider2D& c) {
        return c.CompareTag(TagName::Collectable);
    });
    int taken = 0;
    for (int i = 0; i < n && taken < kMaxPickupsPerFrame; ++i) {
        engine::Collider2D* col = hits[static_cast<size_t>(i)];
        if (!col || !col->CompareTag(TagName::Collectable)) continue;
        auto* pickup = col->GetComponent<Collectable>();
        if (!pickup || !pickup->CanCatch()) continue;
        ++taken;
        pickup->Catch(Vector3{pos.x, pos.y, 0});
        UpdateEnergy(CurEnergy + static_cast<float>(GetEnergyCollectable(*pickup)));
        UpdatePoint(pickup->PointValue);
        switch (pickup->myCollectType) {
            case Collectable::TypeCollect::energy: CollectAlgae(pickup); break;
            case Collectable::TypeCollect::sushi: CollectSushi(pickup); break;
            case Collectable::TypeCollect::coin: CollectCoin(pickup->CoinValue, pickup->transform().position()); break;
        }
        // A pickup can trigger a skill that ends the fish, and a dead fish must not go on
        // collecting.
        if (isDead || !isInited) break;
    }
}

void FishBehavior::ConsumeCollectable(Collectable* c) {
    UpdatePoint(c->PointValue);
    UpdateEnergy(CurEnergy + static_cast<float>(GetEnergyCollectable(*c)));
    UpdateCoin(c->CoinValue);
}

void FishBehavior::CollectAlgae(Collectable* c) {
    ConsumeCollectable(c);
    CheckPassiveSkillPerAlgae();
}

void FishBehavior::CollectSushi(Collectable* c) {
    ConsumeCollectable(c);
    AddScale(ArenaMatch::Config().ScalePerSushi);
    CheckPassiveSkillPerSushi();
}

void FishBehavior::CollectCoin(int coinValue, Vector3) { UpdateCoin(coinValue); }

void FishBehavior::UpdateCoin(int coin) { CurCoinCollected += coin; }

void FishBehavior::UpdatePoint(int point) {
    // The score keeps the fraction while lastPointFishKilled drops it: 5 points at a factor of 1.5
    // add 7.5 to Data.Point and store 7.
    float amount = passiveSkills.precentPoint * static_cast<float>(point);
    lastPointFishKilled = static_cast<int>(amount);
    Data.Point += amount;
}

// ---------------------------------------------------------------- shields

bool FishBehavior::CanCatch() const { return !(HasSkill(SkillEnum::ImmortalForever) || importalTimeout > 0); }

bool FishBehavior::CanBlockAttack(FishBehavior* attacker) {
    // CanCatch true means the fish can be killed, hence the negation. The passive check comes
    // first, so it runs on every attack even when the timer or ImmortalForever would block it
    // anyway. It gets the attacker's heading, or nothing when there is no attacker.
    return passiveSkills.CheckPassiveSkillWhenAttacked(attacker ? std::optional<float>(attacker->CurAngle) : std::nullopt) ||
           !CanCatch();
}

void FishBehavior::TriggerBreakShield() {
    // When the passive check returns true, the shield outlasts the hit and the remaining time is
    // left alone.
    if (passiveSkills.CheckPassiveSkillWhenBreakShield()) return;
    importalTimeout = 0;
    SetShieldActive(false);
}

void FishBehavior::SetShieldActive(bool isActive) {
    ::FishRenderer* fr = fishRenderer.Get();
    if (!fr) return;
    if (isActive) fr->SetShield(true, passiveSkills.CheckPassiveSkillWhenBreakShield());
    else fr->SetShield(HasSkill(SkillEnum::ImmortalForever), HasSkill(SkillEnum::ImmortalForever));
}

void FishBehavior::ShieldAtLeast(float seconds) {
    // Extends but never shortens: with 3 seconds left, asking for 2 keeps 3 and asking for 5 gives
    // 5.
    if (importalTimeout < seconds) importalTimeout = seconds;
    SetShieldActive(true);
}

void FishBehavior::ActiveShieldRevive() {
    importalTimeout = ArenaMatch::Config().ReviveShieldTimeout;
    SetShieldActive(true);
}

// ---------------------------------------------------------------- kills

void FishBehavior::OnWordCollider2D(engine::Collider2D* collider) {
    // Handles one blade contact. A body with no FishBehavior above it may still be a GoldenFish
    // and is passed on; a dead fish or the fish's own body is ignored. What remains is checked for
    // a block first and for CanCatchFish second, and only then killed.
    if (!isInited || isDead || !collider || !collider->CompareTag(TagName::FishBody)) return;
    auto* victim = collider->GetComponentInParent<FishBehavior>();
    if (victim == this) return;
    if (!victim || victim->isDead) {
        if (!victim)
            if (auto* golden = collider->GetComponentInParent<GoldenFish>()) OnCollideGoldenFish(golden);
        return;
    }
    if (victim->passiveSkills.CheckPassiveSkillWhenAttacked(CurAngle) || !victim->CanCatch()) {
        // A blocked hit uses up the victim's timed shield unless a passive skill preserves it.
        if (!victim->passiveSkills.CheckPassiveSkillWhenBreakShield()) {
            victim->importalTimeout = 0;
            victim->SetShieldActive(false);
        }
        engine::log::Info("cant kill {}", victim->name());
        return;
    }
    if (!CanCatchFish(victim)) return;
    // Killed calls back into UpdateKill on this fish, so kills, points, size and blade level are
    // already updated when OnBladeKill runs.
    victim->Killed(this);
    relicSkills.OnBladeKill();
}

engine::Routine FishBehavior::SkillDemon() {
    co_await engine::WaitForSeconds(0.7f);
    // The wave belongs to a living fish: an owner that died during the wait sends none.
    if (isDead || !isInited) co_return;
    ::FishRenderer* fr = fishRenderer.Get();
    engine::Transform* body = GetFishBody();
    engine::GameObject* root = fr ? fr->Root.Get() : nullptr;
    if (!body || !root) co_return;
    // The wave's radius follows the drawn body size and the blade level: a body scale of 1.5 at
    // level 2 gives 1.5 * 11 = 16.5 units.
    float factor = CurBladeLevel >= 3 ? 13.0f : CurBladeLevel == 2 ? 11.0f : 8.0f;
    float radius = body->lossyScale().x * factor;
    std::vector<engine::Collider2D*> hits;
    // A targetLayer of 0 means no layer was chosen, so every layer is searched.
    int layers = relicSkills.targetLayer != 0 ? relicSkills.targetLayer : engine::Physics2D::kAllLayers;
    int n = engine::Physics2D::OverlapCircleNonAlloc(root->transform().position(), radius, hits, 10, layers);
    std::vector<engine::Ref<FishBehavior>> victims;
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = hits[static_cast<size_t>(i)];
        if (!c || !c->CompareTag(TagName::FishBody) || &c->transform() == body) continue;
        auto* victim = c->GetComponentInParent<FishBehavior>();
        if (!victim || victim == this || victim->isDead) continue;
        // A fish with several body colliders can appear more than once among the hits; each is
        // listed a single time. The list is complete before the first kill because a kill can
        // change other fish, and the loop below checks each victim again for the same reason.
        if (std::find(victims.begin(), victims.end(), engine::Ref<FishBehavior>(victim)) == victims.end())
            victims.emplace_back(victim);
    }
    for (auto& ref : victims)
        if (FishBehavior* v = ref.Get(); v && !v->isDead && !isDead) v->Killed(this);
}

void FishBehavior::Killed(MatchFish* killerFish) {
    // A null killer, or one that is not a FishBehavior, kills without anyone being credited. A
    // real killer is credited first, while this fish's data and companions are still in place for
    // UpdateKill to read and take. Only then do the flags change that stop this fish's updates,
    // and the remains follow 0.2 seconds later.
    auto* killer = dynamic_cast<FishBehavior*>(killerFish);
    if (killer) {
        if (killer->isBallContact)
            MatchLog::Write("kill", {{"killer", killer->Data.Id}, {"victim", Data.Id}, {"by", "ball"}});
        else
            MatchLog::Write("kill", {{"killer", killer->Data.Id}, {"victim", Data.Id}});
        killer->UpdateKill(this);
    }
    SetFishState(FishState::Dead);
    isActiveBlockDead = CheckPassiveSkillWhenDie();
    isDead = true;
    isInited = false;
    if (isRushing) isRushing = false;
    if (auto* body = rb.Get()) {
        body->velocity = {};
        body->angularVelocity = 0;
    }
    Invoke("ShowFishRemain", 0.2f, [this] { ShowFishRemain(); });
}

void FishBehavior::UpdateKill(FishBehavior* fishKilled) {
    ++CurKill;
    ::FishRenderer* fr = fishRenderer.Get();
    if (fishKilled->Data.IsBoss) {
        // A boss is worth three heads of blade progress and three random head models, but still
        // one kill.
        CurFishNeedForUpgrade += 3;
        for (int i = 0; i < 3; ++i) {
            std::string art = RandomBotFishArt();
            if (fr) fr->AddHead(art);
        }
    } else {
        CurFishNeedForUpgrade += 1;
        if (fr) fr->AddHead(fishKilled->Data.FishData.AssetId);
    }
    if (fishKilled->Data.CoinPlus > 0) CollectCoin(fishKilled->Data.CoinPlus, fishKilled->transform().position());
    // Tests for equality, so later kills do not add the evolution bonuses again.
    if (CurKill == 5) EvolveDragonBody();
    // The combo is advanced before the points are read, so this kill is paid at the combo it has
    // just reached.
    UpdateCombo();
    UpdatePoint(PointOfCombo());
    CheckPassiveSkillPerKill(fishKilled->Data);
    passiveSkills.RemovePassiveSkillTemporary();
    if (ArenaMatch::Setup().mapMode() == MapMode::SnowBall) {
        // The blade level stays; every KillCountBuffScale-th kill grows the fish more.
        const SnowBallData& tuning = ArenaMatch::Setup().snowBall;
        // With KillCountBuffScale 5, kills 5, 10 and 15 give BuffScale and the others
        // scalePerKill. The test for above 0 also prevents a modulo by zero.
        bool buffKill = tuning.KillCountBuffScale > 0 && CurKill % tuning.KillCountBuffScale == 0;
        AddScale(buffKill ? tuning.BuffScale : tuning.scalePerKill);
    } else {
        AddScale(ArenaMatch::Config().ScalePerKill);
        CheckUpdateBlade();
    }
    CheckTargetMiniFish(fishKilled);
    if (fr) fr->PlayBite();
}

void FishBehavior::EvolveDragonBody() {
    engine::Transform* bodyTransform = GetFishBody();
    auto* dragon = bodyTransform ? bodyTransform->gameObject()->GetComponent<FishDragonController>() : nullptr;
    auto* body = bodyTransform ? bodyTransform->gameObject()->GetComponent<::FishBody>() : nullptr;
    // Only a body with both components can evolve. The bonuses go into this fish's own
    // Data.FishData, so Continue or SwapFishBody, which replace that data, drop them.
    if (!dragon || !body) return;
    // The faster speeds apply from the next speed change (rush start or end, revive).
    Data.FishData.MoveSpeed += 2;
    Data.FishData.RushSpeed += 10;
    Data.FishData.MaxEnergy += 5;
    body->isActiveDragonFishSkill = true;
    MatchLog::Write("dragon_evolve", {{"id", Data.Id}});
}

void FishBehavior::UpdateCombo() {
    const auto& combo = ArenaMatch::Config().ComboInfo;
    int n = static_cast<int>(combo.PointPerCombo.size());
    // A kill after the window starts again at 1. Within it the count climbs to the table's length
    // and then wraps: with five entries, quick kills count 1, 2, 3, 4, 5, 1. An empty table sets
    // no upper limit.
    if (timeCombo > combo.ComboDuration) {
        CurCombo = 1;
    } else {
        if (n > 0 && CurCombo >= n) CurCombo = 0;
        ++CurCombo;
    }
    timeCombo = 0;
    CheckMaxCombo();
}

void FishBehavior::CheckMaxCombo() {
    int n = static_cast<int>(ArenaMatch::Config().ComboInfo.PointPerCombo.size());
    // With no combo table there is no longest combo, so no buff.
    if (n == 0 || CurCombo < n) return;
    if (HasSkill(SkillEnum::DefaultMaxComboBuff)) {
        engine::log::Error("Error here, this skill should remove after use");
        return;
    }
    Data.FishData.Skills.push_back(SkillEnum::DefaultMaxComboBuff);
}

void FishBehavior::CheckUpdateBlade() {
    // A call climbs at most one level and resets the progress: four heads lead from level 1 to 2,
    // then six more from 2 to 3. Heads beyond the threshold are not carried over, so a boss kill
    // at progress 3 reaches 6 and leaves level 2 at 0. Level 3 is the last.
    int level = CurBladeLevel;
    if (level == 3) return;
    int next = level;
    if (level == 2) {
        if (CurFishNeedForUpgrade >= 6) next = 3;
    } else if (level == 1) {
        if (CurFishNeedForUpgrade >= 4) next = 2;
    } else {
        engine::log::Error("Unexpect curBlade: {}", level);
        return;
    }
    if (next == level) return;
    CurFishNeedForUpgrade = 0;
    CurBladeLevel = next;
    if (::FishRenderer* fr = fishRenderer.Get()) fr->CreateBlade(Data.BladeData.AssetId, next, true);
    UpgradeFishSword();
    UpdateBladeLevel(next);
}

void FishBehavior::UpgradeFishSword() { CheckPassiveSkillWhenLevelUp(); }

void FishBehavior::AddScale(float scale) {
    // CurScale is the permanent size, kept from 1 up to the fish's limit. The max around MaxScale
    // keeps the bounds in order should the configured limit be below 1.
    CurScale = std::clamp(CurScale + scale, 1.0f, std::max(1.0f, MaxScale()));
    ResetCurScale();
}

void FishBehavior::ResetCurScale() {
    // plusScale is added only to the drawn size: 1.4 with a bonus of 0.3 shows 1.7, and clearing
    // the bonus brings back 1.4. Code that changes plusScale or minScale has to call this to make
    // it visible.
    float s = std::clamp(CurScale + plusScale, minScale, std::max(minScale, MaxScale()));
    transform().SetLocalScale({s, s, s});
}

void FishBehavior::AddOwnHeads(int count) {
    ::FishRenderer* fr = fishRenderer.Get();
    for (int i = 0; i < count; ++i) {
        if (fr) fr->AddHead(Data.FishData.AssetId);
        ++CurFishNeedForUpgrade;
        // Checked after each head rather than once at the end, so one call can climb two levels:
        // ten heads from level 1 with no progress give level 2 at the fourth and level 3 at the
        // tenth.
        CheckUpdateBlade();
    }
}

void FishBehavior::AddFishHeadByGenerate(int numberOfHead) {
    int startLevel = CurBladeLevel;
    int target = startLevel;
    ::FishRenderer* fr = fishRenderer.Get();
    for (int i = 0; i < numberOfHead; ++i) {
        ++CurKill;
        ++CurFishNeedForUpgrade;
        std::string art = RandomBotFishArt();
        if (fr) fr->AddHead(art);
        // The thresholds use the level held at the start, so a call raises the blade by one level
        // at most. From level 1 with no progress, five heads set target 2 at the fourth and leave
        // progress 1. The blade is rebuilt once after the loop, and points are paid once for the
        // whole batch.
        if (startLevel == 1 && CurFishNeedForUpgrade > 3) {
            CurFishNeedForUpgrade = 0;
            target = 2;
        } else if (startLevel == 2 && CurFishNeedForUpgrade > 5) {
            CurFishNeedForUpgrade = 0;
            target = 3;
        }
    }
    const auto& list = ArenaMatch::Config().ComboInfo.PointPerCombo;
    if (list.empty()) engine::log::Error("Null here");
    UpdatePoint(list.empty() ? 50 : list.front());
    if (target != CurBladeLevel) {
        CurBladeLevel = target;
        if (fr) fr->CreateBlade(Data.BladeData.AssetId, target, false);
    }
}

void FishBehavior::AddFishHeadCache(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade,
                                    int curBladeLevel) {
    // Restores saved progress as given: no points are paid and no upgrade is checked, so the
    // caller must pass values that belong together.
    CurKill = curKill;
    CurFishNeedForUpgrade = curFishForUpdagrade;
    CurBladeLevel = curBladeLevel;
    if (::FishRenderer* fr = fishRenderer.Get()) {
        fr->CreateBlade(Data.BladeData.AssetId, curBladeLevel, false);
        for (const auto& head : listHead) fr->AddHead(head);
    }
}

void FishBehavior::CheckTargetMiniFish(FishBehavior* fishKilled) {
    // While the revive choice is showing for a player's fish, its companions stay with it.
    if (fishKilled->isPlayer)
        if (GamePlayManager* gm = ArenaMatch::Manager(); gm && gm->IsShowRevive()) return;
    // The victim's companions change sides up to the cap; the rest go back to their pools.
    std::vector<engine::Ref<MinifishBehavior>> taken;
    // Emptying the victim's list first means its later ReturnToPool finds none of these companions
    // to recycle. The cap is tested against the live size, which grows as NewParent appends: with
    // a cap of 6 and 4 owned, two of three change sides and the third goes back.
    taken.swap(fishKilled->ListMiniFish);
    int limit = LimitMiniFish();
    for (const auto& ref : taken) {
        MinifishBehavior* mini = ref.Get();
        if (!mini) continue;
        if (static_cast<int>(ListMiniFish.size()) < limit) SetNewParentForMinifish(mini);
        else RecycleMiniFish(mini);
    }
    if (!taken.empty())
        MatchLog::Write("minifish_taken", {{"killer", Data.Id}, {"victim", fishKilled->Data.Id},
                                           {"count", static_cast<int>(ListMiniFish.size())}});
    passiveSkills.CheckPassiveSkillMiniFishAtInit(true);
    CheckSkillList();
}

void FishBehavior::SetNewParentForMinifish(MinifishBehavior* minifish) {
    if (minifish) minifish->NewParent(this);
}

void FishBehavior::RecycleMiniFish(MinifishBehavior* minifish) {
    if (!minifish) return;
    // Has to clear the parent before the object is pooled, or the companion would go on tracking a
    // fish it no longer belongs to.
    minifish->StopUpdate();
    engine::PoolManager::Instance().Return(minifish->gameObject());
}

void FishBehavior::ReviveAndResetCurrentBladeProgress() {
    // Does nothing for bots. For the player the blade level is kept, and only the progress towards
    // the next one is lost.
    if (!isPlayer) return;
    if (GamePlayManager* gm = ArenaMatch::Manager()) gm->ReviveFromPassiveSkill();
    CurFishNeedForUpgrade = 0;
    if (::FishRenderer* fr = fishRenderer.Get()) fr->CreateBlade(Data.BladeData.AssetId, CurBladeLevel, false);
}

void FishBehavior::SwapFishBody() {
    if (!GameConfigManager::IsInstanceValid()) return;
    GameConfigManager* gcm = GameConfigManager::Instance();
    std::string id = gcm->BotLevelConfig.RandomFishIdLocked();
    // Prefers a fish the player has locked and falls back to a random bot id when that draw is
    // empty.
    if (id.empty()) id = gcm->BotLevelConfig.RandomBotId();
    auto fish = gcm->FishDataConfig.GetFishById(id);
    if (!fish) {
        engine::log::Error("Null here");
        return;
    }
    // Raised around the whole swap so the skill checks it triggers can tell a swap from an
    // ordinary level-up. The early returns sit above this line; one placed after it would leave
    // the flag set.
    passiveSkills.swappingBody = true;
    Data.FishData = std::move(*fish);
    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    RecycleSkillObjects();  // the old body goes back with whatever rode on it
    if (::FishRenderer* fr = fishRenderer.Get()) fr->ChangeBody(Data.FishData.AssetId);
    CheckPassiveSkillWhenLevelUp();
    CheckPassiveSkill();
    passiveSkills.swappingBody = false;
}

void FishBehavior::ShowFishRemain() {
    engine::Transform* parent = transform().parent();
    Vector3 local = transform().localPosition();
    if (ArenaMatch::Setup().mapMode() != MapMode::SnowBall)
        FishRemains::ScatterMeat(parent, local, transform().position(),
                                 Data.IsBoss ? std::clamp(CurKill, 5, 12) : std::clamp(CurKill, 3, 10));
    FishRemains::PlaceBone(Data.IsBoss ? FishArt::BossBonePool : FishArt::BonePool, parent, local);
    ReturnToPool();
}

void FishBehavior::ReturnToPool() {
    RecycleSkillObjects();
    if (auto* a = agent.Get()) a->SetEnabled(false);
    // Companions nobody took go back with their fish.
    std::vector<engine::Ref<MinifishBehavior>> left;
    // The list is moved out before the loop, so recycling works on a copy that nobody else
    // changes. The Parent check spares a companion that already follows another fish.
    left.swap(ListMiniFish);
    for (const auto& ref : left)
        if (MinifishBehavior* mini = ref.Get(); mini && mini->Parent() == this) RecycleMiniFish(mini);
    // Coroutines and tweens are stopped so that nothing started in this life can act on the fish
    // in its next one.
    StopAllCoroutines();
    engine::tweens().Kill(&transform(), false);
    if (::FishRenderer* fr = fishRenderer.Get()) fr->ReturnToPool();
    CurScale = 1;
    if (auto* a = agent.Get()) a->radius = 1;
    transform().SetLocalScale({1, 1, 1});
}

// ---------------------------------------------------------------- snowball map

FishSnowBall* FishBehavior::HeldSnowBall() const { return GetComponentInChildren<FishSnowBall>(); }

void FishBehavior::UpdateSnowBar(float current, float max) const {
    if (!isPlayer) return;
    if (GamePlayManager* gm = ArenaMatch::Manager())
        if (UIGamePlay* ui = gm->UIGame.Get()) ui->UpdateSizeBallBar(current, max);
}


void FishBehavior::RandomBladeLevelSnowBall() {
    isUseBuffSnowLv1 = isUseBuffSnowLv2 = isUseBuffSnowLv3 = false;
    minScaleBall = ArenaMatch::Setup().snowBall.minScaleBall;
    // Draws from 0 to 99: below 60 gives level 1, 60 to 89 level 2 and the rest level 3, so the
    // chances are 60, 30 and 10 percent.
    int r = engine::Random::Global().Range(0, 100);
    if (r < 60) {
        isUseBuffSnowLv1 = true;
        CurBladeLevel = 1;
    } else if (r < 90) {
        isUseBuffSnowLv2 = true;
        CurBladeLevel = 2;
    } else {
        isUseBuffSnowLv3 = true;
        CurBladeLevel = 3;
    }
    // The player's level comes from the blade chooser; the drawn buff stays until then.
    if (isPlayer) CurBladeLevel = 1;
    CheckBuffSnowBall();
}

void FishBehavior::CheckBuffSnowBall() {
    float base = ArenaMatch::Setup().snowBall.minScaleBall;
    switch (SnowBuffLevel()) {
        case 1:
            // The bonus is a fixed amount taken from CurSpeed at the time of the call: at speed 5
            // it is 1.5, and it does not follow later changes of speed. The levels without a bonus
            // set the share to 0 so that one from an earlier level does not linger.
            SetSpeedDelta(kSnowBuff, 0.3f * CurSpeed);
            minScaleBall = base;
            break;
        case 2:
            SetSpeedDelta(kSnowBuff, 0);
            // With a base of 0.5, the ball starts at 0.6 here and at 0.65 on level 3.
            minScaleBall = base * 1.2f;
            break;
        case 3:
            SetSpeedDelta(kSnowBuff, 0.3f * CurSpeed);
            minScaleBall = base * 1.3f;
            break;
        default:
            SetSpeedDelta(kSnowBuff, 0);
            minScaleBall = base;
            break;
    }
}

void FishBehavior::SpawnSnowBall(bool isActive) {
    if (!isInited || isDead) return;
    ::FishRenderer* fr = fishRenderer.Get();
    if (isActive) {
        timeRollingBall = 0;
        if (fr)
            if (FishSnowBall* ball = fr->CreateSnowBall()) ball->Init(this);
        isSlowingSpeed = true;
        isDelayPushBall = false;
        return;
    }
    isSlowingSpeed = false;
    isScalingBall = false;
    // Undoes the slowdown that SnowBall applied to CurSpeed while the ball was rolling.
    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    SetFishState(FishState::Move);
    // The held ball is found among the fish's children, so it must be looked up before the
    // SetParent call below detaches it.
    FishSnowBall* ball = HeldSnowBall();
    if (!ball) return;
    ball->Direction = {CurDirection.x, CurDirection.y, 0};
    // A released ball lives as long as it was rolled: 2.5 seconds of rolling give it 2.5 seconds.
    // It moves under the match manager with its world pose kept, so it no longer follows the fish.
    if (timeRollingBall != 0) {
        timeDestroyBall = timeRollingBall;
        ball->DestroyTimeout = timeRollingBall;
        if (auto* trail = ball->TrailIce.Get()) trail->SetActive(true);
        if (ball->isMaxSize)
            if (auto* born = ball->effectBorn.Get()) born->SetActive(true);
        GamePlayManager* gm = ArenaMatch::Manager();
        ball->transform().SetParent(gm ? &gm->transform() : nullptr, true);
    }
    ball->isPush = true;
    if (isPlayer) {
        UpdateSnowBar(0, 1);
        isDelayPushBall = true;
    }
}

void FishBehavior::SnowBall() {
    // Once the fish has slowed to the target speed this returns early, so the ball stops growing
    // and timeRollingBall, which sets its lifetime, stops as well.
    if (!isSlowingSpeed || FinalSpeed() <= targetSpeedRollBall) return;
    float dt = engine::Time::deltaTime();
    // The level 3 buff lets the fish roll a ball without losing speed.
    if (!isUseBuffSnowLv3) CurSpeed = std::max(CurSpeed - percentSpeedRollBall * dt, targetSpeedRollBall);
    FishSnowBall* ball = HeldSnowBall();
    engine::GameObject* visual = ball ? ball->Ball.Get() : nullptr;
    if (!visual) return;
    visual->SetActive(true);
    engine::Transform& vt = visual->transform();
    // Runs on the first rolling frame only and starts the ball at the buffed minimum size;
    // SpawnSnowBall clears the flag on release.
    if (!isScalingBall) {
        isScalingBall = true;
        vt.SetLocalScale({minScaleBall, minScaleBall, 1});
        sizeBall = 0;
    }
    timeRollingBall += dt;
    float grow = percentScaleBall * dt;
    Vector3 s = vt.localScale();
    s = {s.x + grow, s.y + grow, s.z};
    sizeBall += s.x * grow;
    // At full size the ball is held there and marked. Until then it is also pushed along the
    // heading, which moves it ahead as it grows.
    if (s.x >= maxScaleBall) {
        s = {maxScaleBall, maxScaleBall, s.z};
        sizeBall = maxScaleBall;
        ball->isMaxSize = true;
    } else {
        float step = ArenaMatch::Setup().snowBall.speedRolling * dt;
        ball->transform().Translate({CurDirection.x * step, CurDirection.y * step, 0});
    }
    vt.SetLocalScale(s);
    UpdateSnowBar(sizeBall, maxScaleBall);
}

void FishBehavior::CheckTimeSnowBall() {
    // Bots keep their own clock; so does the player's fish under the autoplay brain.
    if (isPlayer && !IsSelfDriven()) return;
    const SnowBallData& tuning = ArenaMatch::Setup().snowBall;
    engine::Random& rng = engine::Random::Global();
    float dt = engine::Time::deltaTime();
    if (isSlowingSpeed) {
        // The threshold is drawn again each frame: usually 5, and for draws of 71 to 99 a value
        // from the tuning range. The ball is therefore released on the first frame whose draw is
        // no higher than the clock, not after a delay fixed in advance.
        float threshold = 5;
        if (rng.Range(0, 100) > 70) threshold = rng.Range(tuning.timeMinBotSnowBall, tuning.timeMaxBotSnowBall + 1);
        timeUseSnowBall += dt;
        // isPushBall is set when this clock starts a ball and cleared when it releases one, so a
        // ball started elsewhere is not released from here.
        if (timeUseSnowBall >= threshold && isPushBall) {
            SpawnSnowBall(false);
            timeUseSnowBall = 0;
            isPushBall = false;
        }
    } else {
        float threshold = rng.Range(tuning.timeMinBotSpawnSkill, tuning.timeMaxBotSpawnSkill + 1);
        timeUseSnowBall += dt;
        if (timeUseSnowBall >= threshold && !isPushBall) {
            SpawnSnowBall(true);
            timeUseSnowBall = 0;
            isPushBall = true;
        }
    }
}
