#include "arena/fish/FishBehavior.h"

#include <algorithm>
#include <cmath>

#include "arena/fish/ArenaMatch.h"
#include "arena/visuals/FishArt.h"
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
#include "game/match/Collectable.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"
#include "game/match/SushiCollect.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// One query buffer for every fish: the frame runs on one thread.
std::vector<engine::Collider2D*>& QueryBuffer() {
    static std::vector<engine::Collider2D*> buffer;
    return buffer;
}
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
    const auto& list = ArenaMatch::Config().ComboInfo.PointPerCombo;
    if (list.empty()) return 50;
    int n = static_cast<int>(list.size());
    return list[static_cast<size_t>(std::clamp(CurCombo - 1, 0, n - 1))];
}

std::string FishBehavior::RandomBotFishArt() {
    if (!GameConfigManager::IsInstanceValid()) return {};
    GameConfigManager* gcm = GameConfigManager::Instance();
    std::string id = gcm->BotLevelConfig.RandomBotId();
    if (auto fish = gcm->FishDataConfig.GetFishById(id)) return fish->AssetId;
    return id;
}

// Fields a pooled fish must not carry over from its last life.
void FishBehavior::ResetPerLifeFields() {
    gainX2SpeedAndEnergy10s = 0;
    gainBlade50Percent10s = 0;
    timeAddForSkill = 0;
    isStartBladeSkill = true;
    useSkillBladeFirtTime = false;
    timeUseSkillInterval = 0;
    isActiveSkillBlade = false;
    isCoolDownSkillBlade = false;
    isUseEngineHeart = false;
    isZoomCameraBySkill = false;
    latencySpeed = 0;
    latencyTime = 0;
    isSlowingSpeed = false;
    isScalingBall = false;
    timeRollingBall = 0;
    timeDestroyBall = 0;
    timeUseSnowBall = 0;
    isPushBall = false;
    isDelayPushBall = false;
    rushSkillTime = 0;
    isActiveBlockDead = false;
    isFromDart = false;
    lastPointFishKilled = 0;
    CurHeadCollected = 0;
}

// ---------------------------------------------------------------- life

void FishBehavior::Init(const FishBase& data, Vector2 position) {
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
    precentPoint = 1;
    maxGainMiniBossPerKill = 0;
    CurDirection = {};
    curPosition = position;
    rushIntervalSkill = 0;
    plusScale = plusSpeedRush = 0;
    CurCombo = 0;
    timeCombo = 0;
    percentEnergyComsume = percentAlgaeEnergyGain = percentSushiEnergyGain = 1;
    bonusEnergyGain = 0;
    ResetSkillState();

    transform().SetPosition({position.x, position.y, 0});
    transform().SetLocalScale({1, 1, 1});
    rb = GetComponent<engine::Rigidbody2D>();
    agent = GetComponent<engine::NavMeshAgent2D>();
    if (auto* a = agent.Get()) {
        a->updateRotation = false;
        a->autoBraking = true;
        a->radius = 1;
        a->Warp(position);
    }
    fishRenderer = GetComponentInChildren<::FishRenderer>(true);
    ListMiniFish.clear();

    bool snow = ArenaMatch::Setup().mapMode() == MapMode::SnowBall;
    ::FishRenderer* fr = fishRenderer.Get();
    if (snow) {
        isUseBuffSnowLv1 = isUseBuffSnowLv2 = isUseBuffSnowLv3 = false;
    } else if (fr) {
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
    CheckPassiveSkill();
    CheckPassiveSkillEquip(false);
    InitMiniFish();

    skillBlade = Data.BladeData.skillInfo ? Data.BladeData.skillInfo->skill : SkillsBladeEnum::None;
    if (auto* a = agent.Get()) a->SetEnabled(true);
    isInited = true;
}

void FishBehavior::Continue(const FishData& fishData) {
    isRushing = false;
    importalTimeout = 0;
    Data.FishData = fishData;
    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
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
    // The companion fish are a later module: their pools ("<id>_Asset") are not declared
    // yet, so every id is skipped as the empty-pool rule says.
    auto& pm = engine::PoolManager::Instance();
    for (const auto& id : *Data.ListMiniFishId) {
        if (!pm.HasPool(id + "_Asset")) continue;
    }
    CheckPassiveSkillMiniFishAtInit(false);
    CheckSkillList();
}

void FishBehavior::Revive(float timeImportal) {
    CurSpeed = Data.FishData.MoveSpeed * SpeedScale();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    UpdateEnergy(CurEnergy);
    importalTimeout = timeImportal;
    isRushing = false;
    isDead = false;
    CurCombo = 0;
    isInited = true;
    CheckPassiveSkillEquip(true);
    tween.Kill(false);
}

// ---------------------------------------------------------------- frame

bool FishBehavior::CanMove() const {
    if (!isInited || isDead) return false;
    GameState s = ArenaMatch::State();
    return s == GameState::Tututorial || s == GameState::Playing || s == GameState::End;
}

void FishBehavior::BaseUpdate() {
    if (!isInited || isDead) return;
    float dt = engine::Time::deltaTime();
    if (isRushing) {
        CheckPassiveSkillWhenRush(dt);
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
        if (importalTimeout <= 0) {
            importalTimeout = 0;
            RunPassiveSkill(SkillEnum::Immortal10s, false);
        }
    }
    if (gainX2SpeedAndEnergy10s > 0) {
        gainX2SpeedAndEnergy10s -= dt;
        if (gainX2SpeedAndEnergy10s <= 0) {
            gainX2SpeedAndEnergy10s = 0;
            RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
        }
    }
    if (gainBlade50Percent10s > 0) {
        gainBlade50Percent10s -= dt;
        if (gainBlade50Percent10s <= 0) {
            gainBlade50Percent10s = 0;
            RunPassiveSkill(SkillEnum::GainBlade50Percent10s, false);
        }
    }
    if (auto* a = agent.Get()) {
        // A debuff larger than the speed would make the agent walk backwards: hold it at 0.
        a->speed = std::max(0.0f, latencySpeed + FinalSpeed());
        a->radius = CurScale;
    }
    CheckSkillEffect(dt);
    const MatchSetup& setup = ArenaMatch::Setup();
    if (setup.mapMode() == MapMode::Relic && setup.map.Id == "relic") {
        CheckSkillBladeEffect(dt);
        StartCheckSkillBlade();
        CheckTimeUseSkill();
    }
    timeCombo += dt;
}

void FishBehavior::StepAlongHeading(float dt) {
    engine::NavMeshAgent2D* a = agent.Get();
    float speed = a ? a->speed : std::max(0.0f, FinalSpeed());
    if (speed <= 0 || CurDirection.SqrMagnitude() <= 0) return;
    Vector2 from = transform().position();
    Vector2 to = from + CurDirection * (speed * dt);
    if (engine::NavMesh2D* mesh = engine::NavMesh2D::Active(); mesh && mesh->IsBuilt())
        to = mesh->MoveAlongSurface(from, to);
    transform().SetPosition({to.x, to.y, transform().position().z});
}

void FishBehavior::Move(Vector2 direction, std::optional<float> angle) {
    if (!isInited || isDead) return;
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
        if (isRushing || CurEnergy <= 0) return;
        RunPassiveSkillWhenStartRush();
        CurSpeed = Data.FishData.RushSpeed * scale * percentSpeedRush;
        isRushing = true;
        SetFishState(FishState::Rush);
    } else {
        if (!isRushing) return;
        StopPassiveSkillWhenEndRush();
        isRushing = false;
        CurSpeed = Data.FishData.MoveSpeed * scale;
        CurEnergy = std::trunc(CurEnergy);
        SetFishState(FishState::Move);
    }
}

void FishBehavior::UpdateEnergy(float value) {
    CurEnergy = std::clamp(value, 0.0f, static_cast<float>(std::max(0, Data.FishData.MaxEnergy)));
}

void FishBehavior::LatencyFishPos(float speed, float latency) {
    latencySpeed = speed;
    latencyTime = latency;
}

void FishBehavior::TeleportFishToPos(Vector2 pos) {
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
    float factor = c.myCollectType == Collectable::TypeCollect::sushi ? percentSushiEnergyGain : percentAlgaeEnergyGain;
    return static_cast<int>(std::floor(static_cast<float>(c.EnergyValue) * factor + bonusEnergyGain));
}

void FishBehavior::CheckCollectable() {
    Vector2 pos = transform().position();
    auto& hits = QueryBuffer();
    // Pickups sit on the default layer; a few more slots than pickups so the fish's own
    // blade and nearby bodies cannot crowd them out.
    int n = engine::Physics2D::OverlapCircleNonAlloc(pos, 2 * CurScale, hits, 16, 1);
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
    float amount = precentPoint * static_cast<float>(point);
    lastPointFishKilled = static_cast<int>(amount);
    Data.Point += amount;
}

// ---------------------------------------------------------------- shields

bool FishBehavior::CanCatch() const { return !(HasSkill(SkillEnum::ImmortalForever) || importalTimeout > 0); }

bool FishBehavior::CanBlockAttack(FishBehavior* attacker) { return CheckPassiveSkillWhenAttacked(attacker) || !CanCatch(); }

void FishBehavior::TriggerBreakShield() {
    if (CheckPassiveSkillWhenBreakShield()) return;
    importalTimeout = 0;
    SetShieldActive(false);
}

void FishBehavior::SetShieldActive(bool isActive) {
    ::FishRenderer* fr = fishRenderer.Get();
    if (!fr) return;
    if (isActive) fr->SetShield(true, CheckPassiveSkillWhenBreakShield());
    else fr->SetShield(HasSkill(SkillEnum::ImmortalForever), HasSkill(SkillEnum::ImmortalForever));
}

void FishBehavior::ActiveShieldRevive() {
    importalTimeout = ArenaMatch::Config().ReviveShieldTimeout;
    SetShieldActive(true);
}

// ---------------------------------------------------------------- kills

void FishBehavior::OnWordCollider2D(engine::Collider2D* collider) {
    if (!isInited || isDead || !collider || !collider->CompareTag(TagName::FishBody)) return;
    auto* victim = collider->GetComponentInParent<FishBehavior>();
    if (victim == this) return;
    if (!victim || victim->isDead) {
        // The golden fish is a later module; its contact hook stays empty until then.
        return;
    }
    if (victim->CheckPassiveSkillWhenAttacked(this) || !victim->CanCatch()) {
        if (!victim->CheckPassiveSkillWhenBreakShield()) {
            victim->importalTimeout = 0;
            victim->SetShieldActive(false);
        }
        engine::log::Info("cant kill {}", victim->name());
        return;
    }
    if (!CanCatchFish(victim)) return;
    victim->Killed(this);
    if (Data.BladeData.skillInfo && Data.BladeData.skillInfo->skill == SkillsBladeEnum::EngineHeart &&
        timeAddForSkill < 3)
        timeAddForSkill += 0.75f;
}

void FishBehavior::Killed(MatchFish* killerFish) {
    auto* killer = dynamic_cast<FishBehavior*>(killerFish);
    if (killer) {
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
    UpdateCombo();
    UpdatePoint(PointOfCombo());
    CheckPassiveSkillPerKill(fishKilled->Data);
    RemovePassiveSkillTemporary();
    if (ArenaMatch::Setup().mapMode() == MapMode::SnowBall) {
        // Snowball growth belongs to the snowball mode; the blade level stays.
    } else {
        AddScale(ArenaMatch::Config().ScalePerKill);
        CheckUpdateBlade();
    }
    CheckTargetMiniFish(fishKilled);
    if (fr) fr->PlayBite();
}

void FishBehavior::UpdateCombo() {
    const auto& combo = ArenaMatch::Config().ComboInfo;
    int n = static_cast<int>(combo.PointPerCombo.size());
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
    CurScale = std::clamp(CurScale + scale, 1.0f, std::max(1.0f, MaxScale()));
    ResetCurScale();
}

void FishBehavior::ResetCurScale() {
    float s = std::clamp(CurScale + plusScale, minScale, std::max(minScale, MaxScale()));
    transform().SetLocalScale({s, s, s});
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
    CurKill = curKill;
    CurFishNeedForUpgrade = curFishForUpdagrade;
    CurBladeLevel = curBladeLevel;
    if (::FishRenderer* fr = fishRenderer.Get()) {
        fr->CreateBlade(Data.BladeData.AssetId, curBladeLevel, false);
        for (const auto& head : listHead) fr->AddHead(head);
    }
}

void FishBehavior::CheckTargetMiniFish(FishBehavior* fishKilled) {
    if (fishKilled->isPlayer)
        if (GamePlayManager* gm = ArenaMatch::Manager(); gm && gm->IsShowRevive()) return;
    // Companions change owner here once the companion module lands; the victim has none yet.
    CheckPassiveSkillMiniFishAtInit(true);
    CheckSkillList();
}

void FishBehavior::RecycleMiniFish(MinifishBehavior*) {}

void FishBehavior::ReviveAndResetCurrentBladeProgress() {
    if (!isPlayer) return;
    if (GamePlayManager* gm = ArenaMatch::Manager()) gm->ReviveFromPassiveSkill();
    CurFishNeedForUpgrade = 0;
    if (::FishRenderer* fr = fishRenderer.Get()) fr->CreateBlade(Data.BladeData.AssetId, CurBladeLevel, false);
}

void FishBehavior::ShowFishRemain() {
    auto& pm = engine::PoolManager::Instance();
    engine::Transform* parent = transform().parent();
    Vector3 local = transform().localPosition();
    Vector3 world = transform().position();
    if (ArenaMatch::Setup().mapMode() != MapMode::SnowBall) {
        int count = Data.IsBoss ? std::clamp(CurKill, 5, 12) : std::clamp(CurKill, 3, 10);
        int w = 360 / count;
        for (int i = 0; i < count; ++i) {
            std::string pool = "fishMeat" + std::to_string(engine::Random::Global().Range(1, 4));
            if (!pm.HasPool(pool)) continue;
            engine::GameObject* piece = pm.Get(pool, parent);
            if (!piece) continue;
            piece->transform().SetParent(parent, false);
            piece->transform().SetLocalPosition(local);
            piece->transform().SetLocalScale({1, 1, 1});
            piece->SetActive(true);
            if (auto* sushi = piece->GetComponent<SushiCollect>()) {
                // The drift picks its landing point in the arena; without one the piece stays.
                if (EnvironmentManager::IsInstanceValid())
                    sushi->InitWithDriftDelay(world, 1, static_cast<float>(w * i), static_cast<float>(w * (i + 1)));
                else
                    sushi->Init(Collectable::TypeCollect::sushi);
            }
        }
    }
    const char* bonePool = Data.IsBoss ? FishArt::BossBonePool : FishArt::BonePool;
    if (pm.HasPool(bonePool))
        if (engine::GameObject* bone = pm.Get(bonePool, parent)) {
            bone->transform().SetParent(parent, false);
            bone->transform().SetLocalPosition(local);
            bone->transform().SetLocalScale({1, 1, 1});
            bone->SetActive(true);
        }
    ReturnToPool();
}

void FishBehavior::ReturnToPool() {
    if (auto* a = agent.Get()) a->SetEnabled(false);
    StopAllCoroutines();
    engine::tweens().Kill(&transform(), false);
    if (::FishRenderer* fr = fishRenderer.Get()) fr->ReturnToPool();
    CurScale = 1;
    if (auto* a = agent.Get()) a->radius = 1;
    transform().SetLocalScale({1, 1, 1});
}
