// The four kinds of pickup.
#include "data/config/GamePlayConfig.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/physics/Collider2D.h"
#include "framework/services/AudioController.h"
#include "framework/util/SoundName.h"
#include "framework/util/TagName.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/ArenaSetup.h"
#include "game/match/ChestCollect.h"
#include "game/match/CoinCollect.h"
#include "game/match/CoinGameplayManager.h"
#include "game/match/EnergyRefill.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/SushiCollect.h"

using engine::Vector3;

// ---- AlgaeEnergy ----

void AlgaeEnergy::InitPos(Vector3 pos) {
    transform().SetPosition(pos);
    Init(TypeCollect::energy);
}

void AlgaeEnergy::Destroy() {
    Collectable::Destroy();
    if (EnergyRefill* r = EnergyRefill::Current()) r->EngergyDestroy();
}

// ---- CoinCollect ----

void CoinCollect::InitCoin(Vector3 pos) {
    Init(TypeCollect::coin);
    // Both values are written after Init, so these are the ones that stand.
    EnergyValue = 0;
    CoinValue = ArenaSetup::Current().Config.CoinValue;
    float y = static_cast<float>(engine::Random::Global().Range(50, 55));
    transform().SetLocalPosition({pos.x, y, pos.z});
}

void CoinCollect::Update() {
    if (IsDestroy) return;
    Vector3 p = transform().localPosition();
    // Scaled by the frame time, so the fall does not depend on the frame rate: a DropSpeed of 10
    // and a frame of 0.02 seconds lower the coin by 0.2.
    p.y -= DropSpeed * engine::Time::deltaTime();
    transform().SetLocalPosition(p);
    if (p.y < BotPos) Destroy();  // sunk: back to the pool without the caught flag
}

// Update ends here too, so a coin that sinks uncaught also leaves the manager's count.
void CoinCollect::Destroy() {
    Collectable::Destroy();
    if (auto* m = CoinGameplayManager::Current()) m->AddCoinCount(-1);
}

// ---- ChestCollect ----

void ChestCollect::InitPos(Vector3 pos) {
    Init(TypeCollect::coin);
    EnergyValue = 0;
    CoinValue = ArenaSetup::Current().Config.ChestValue;
    // Reversed bounds: the random source draws Range(a, b) with a > b in [b + 1, a], so the
    // chest lies at -54 to -50, mirroring the coins' 50 to 54.
    float y = static_cast<float>(engine::Random::Global().Range(-50, -55));
    transform().SetLocalPosition({pos.x, y, pos.z});
}

void ChestCollect::OnEnable() { Play("Chestidle"); }

// The running lid tween is killed first, so that an opening and a closing cannot pull against each
// other. Opening turns the lid to 60 over 0.3 seconds; any other state puts it back to 0 at once,
// which OnEnable relies on for a reused chest.
void ChestCollect::Play(const std::string& state) {
    animState_ = state;
    if (engine::GameObject* lid = ChestAnim.Get()) {
        engine::tweens().Kill(&lid->transform());
        engine::tweens().LocalRotate(lid->transform(), state == "ChestOpen" ? 60.0f : 0.0f, state == "ChestOpen" ? 0.3f : 0);
    }
}

// The count drops right away, but the object returns to the pool only after kOpenSeconds, which
// leaves time for the lid to open.
void ChestCollect::Destroy() {
    Play("ChestOpen");
    if (auto* m = CoinGameplayManager::Current()) m->AddChestCount(-1);
    Invoke("CloseChest", kOpenSeconds, [this] { engine::PoolManager::Instance().Return(gameObject()); });
}

// Leaves the arena's chest count alone and hides the object in place of returning it to the pool.
void ChestCollect::DestroyInMinigame() {
    Play("ChestOpen");
    if (auto* audio = AudioController::TryInstance()) audio->PlaySFX(SoundName::collectCoin);
    Invoke("HideChest", kOpenSeconds, [this] { gameObject()->SetActive(false); });
}

// ---- SushiCollect ----

void SushiCollect::InitWithDriftDelay(Vector3 centerPos, float timeFloat, float angleMin, float angleMax) {
    engine::Vector2 target = EnvironmentManager::Instance()->RandomPointWithAngleAndLength(centerPos, 1, 4, angleMin,
                                                                                           angleMax);
    // Marks the sushi as out of play during the drift. Init runs only when the move completes, and
    // older tweens are killed first so that two moves do not compete for the transform.
    IsDestroy = true;
    engine::tweens().Kill(&transform(), false);
    drift_ = engine::tweens()
                 .LocalMove(transform(), {target.x, target.y, 0}, timeFloat)
                 .SetLink(this)
                 .OnComplete([this] { Init(TypeCollect::sushi); })
                 .Handle();
}

void SushiCollect::OnTriggerEnter2D(engine::Collider2D* other) {
    Collectable::OnTriggerEnter2D(other);
    if (!other || !other->CompareTag(TagName::Barrier)) return;
    // The drift stops before Destroy, so it cannot go on moving the sushi or run Init on it
    // afterwards.
    drift_.Kill(false);
    Destroy();
}

void SushiCollect::OnTriggerExit2D(engine::Collider2D*) {}
