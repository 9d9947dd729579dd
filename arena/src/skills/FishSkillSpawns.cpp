// The fish's spawn operations for its skill objects and the dart's blade check.
#include "arena/bots/BotManager.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishBehavior.h"
#include "arena/skills/SkillObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "game/match/GamePlayManager.h"

namespace {
// An object of the pool placed at the fish under the match controller's object, or null
// (logged as "<operation>: is null !! <pool>").
engine::GameObject* TakeAtFish(FishBehavior& fish, const char* op, const char* pool) {
    auto& pm = engine::PoolManager::Instance();
    engine::Transform* parent = fish.transform().parent();
    // Under the match controller a dropped object stays where it was left and does not move along
    // with the fish. Without a controller it goes beside the fish, under the same parent.
    if (GamePlayManager* gm = ArenaMatch::Manager()) parent = &gm->transform();
    engine::GameObject* go = pm.HasPool(pool) ? pm.Get(pool, parent) : nullptr;
    if (!go) {
        engine::log::Error("{}: is null !! {}", op, pool);
        return nullptr;
    }
    go->transform().SetParent(parent, false);
    engine::Vector3 at = fish.transform().position();
    // The fish gives x and y, while z stays the pooled object's own, so its depth is not changed
    // by the fish that dropped it.
    go->transform().SetPosition({at.x, at.y, go->transform().position().z});
    return go;
}

// An attached object: one of its kind already on the fish goes back first; the new one sits
// under parent with its local transform reset.
template <class T>
engine::GameObject* TakeAttached(FishBehavior& fish, engine::Transform* parent, const char* op, const char* pool) {
    auto& pm = engine::PoolManager::Instance();
    // A fish without this parent part gets no object, and this case is not logged, unlike an empty
    // or undeclared pool below.
    if (!parent) return nullptr;
    // The search includes inactive children, so an object that is hidden but still attached is
    // found too. It goes back before the next Get, which lets a small pool hand it out again.
    if (T* old = parent->gameObject()->template GetComponentInChildren<T>(true)) old->RecycleSelf();
    engine::GameObject* go = pm.HasPool(pool) ? pm.Get(pool, parent) : nullptr;
    if (!go) {
        engine::log::Error("{}: is null !! {}", op, pool);
        return nullptr;
    }
    go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalRotation(0);
    go->transform().SetLocalScale({1, 1, 1});
    return go;
}

// Accepts null, because the Take functions have already dealt with a failure. The object is
// activated before Init, so that OnEnable has run by then; FishVacuumAlgae fetches its collider
// there.
template <class T, class... A>
void InitAndShow(engine::GameObject* go, A&&... args) {
    if (!go) return;
    go->SetActive(true);
    if (T* obj = go->GetComponent<T>()) obj->Init(std::forward<A>(args)...);
}
}  // namespace

// isFromPlayer chooses between the two looks and nothing else; the owner passed along decides
// whose dart it is.
void FishBehavior::SpawnDartFloating(bool isFromPlayer) {
    InitAndShow<FishDartFloating>(TakeAtFish(*this, "SpawnDartFloating", SkillPools::DartFloating), this, isFromPlayer);
}

// The heading is handed over at the moment of the shot, so later turns of the fish do not bend the
// dart's path.
void FishBehavior::SpawnDartForward() {
    InitAndShow<FishDartForward>(TakeAtFish(*this, "SpawnDartForward", SkillPools::DartForward), this, CurDirection);
}

void FishBehavior::SpawnInkFloating() {
    InitAndShow<FishInkFloating>(TakeAtFish(*this, "SpawnInkFloating", SkillPools::InkFloating), this);
}

void FishBehavior::SpawnChillyWaveFloating(bool isFromPlayer) {
    InitAndShow<FishChillyWaveFloating>(TakeAtFish(*this, "SpawnChillyWaveFloating", SkillPools::ChillyWaveFloating),
                                        this, isFromPlayer);
}

void FishBehavior::SpawnTrailBuffSpeedFloating(bool isFromPlayer) {
    InitAndShow<FishTrailBuffSpeed>(
        TakeAtFish(*this, "SpawnTrailBuffSpeedFloating", SkillPools::TrailBuffSpeedFloating), this, isFromPlayer);
}

void FishBehavior::SpawnGiftBoxTrapFloating(bool isFromPlayer) {
    InitAndShow<FishGiftBoxTrapFloating>(
        TakeAtFish(*this, "SpawnGiftBoxTrapFloating", SkillPools::GiftBoxTrapFloating), this, isFromPlayer);
}

void FishBehavior::SpawnVacuumAlgae() {
    InitAndShow<FishVacuumAlgae>(
        TakeAttached<FishVacuumAlgae>(*this, &transform(), "SpawnVacuumAlgae", SkillPools::VacuumAlgae), this);
}

// The shield hangs on the fish's body and not on its root, as the other attached objects do.
void FishBehavior::SpawnFrontShield() {
    InitAndShow<FishFrontShield>(
        TakeAttached<FishFrontShield>(*this, GetFishBody(), "SpawnFrontShield", SkillPools::FrontShield), this);
}

// TrailBuffSpeed is the pool of the particles worn by the fish; the pieces dropped in the water
// come from TrailBuffSpeedFloating.
void FishBehavior::SpawnTrailBuffSpeedSelf() {
    InitAndShow<FishTrailBuffSpeedSelf>(
        TakeAttached<FishTrailBuffSpeedSelf>(*this, &transform(), "SpawnTrailBuffSpeedSelf", SkillPools::TrailBuffSpeed),
        this);
}

void FishBehavior::SpawnClone() {
    // The spawner decides: only bosses clone, clones never clone, and the clone cap holds.
    if (BotManager* m = BotManager::Live()) m->CreateCloneBoss(this);
}

// skill is a SkillsBladeEnum value. Since the old aura goes back first, starting a second relic
// skill replaces the aura of the first.
void FishBehavior::SpawnRelicAura(int skill) {
    InitAndShow<FishRelicAura>(
        TakeAttached<FishRelicAura>(*this, &transform(), "SpawnRelicAura", SkillPools::RelicAura), this, skill);
}

// Returns what hangs on the fish, inactive objects included. Dropped objects live under the match
// controller and run out by their own time. A new attached kind needs its own line here, or it
// stays on the fish.
void FishBehavior::RecycleSkillObjects() {
    for (auto* o : gameObject()->GetComponentsInChildren<FishVacuumAlgae>(true)) o->RecycleSelf();
    for (auto* o : gameObject()->GetComponentsInChildren<FishFrontShield>(true)) o->RecycleSelf();
    for (auto* o : gameObject()->GetComponentsInChildren<FishTrailBuffSpeedSelf>(true)) o->RecycleSelf();
    for (auto* o : gameObject()->GetComponentsInChildren<FishRelicAura>(true)) o->RecycleSelf();
}

// The hit is judged by the fish's own collision handler, and a kill is recognised by the counter:
// 4 before and 5 after gives true. This relies on CurKill being raised before the handler returns.
// isFromDart is set just for the length of that call, so that the handler can tell a forward dart
// from the blade.
bool FishBehavior::TriggerCheckKillFromDart(engine::Collider2D* collider) {
    int kills = CurKill;
    isFromDart = true;
    OnWordCollider2D(collider);
    isFromDart = false;
    return CurKill > kills;
}
