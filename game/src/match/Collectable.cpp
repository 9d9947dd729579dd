/*
 * Shared behaviour of pickups that live in a pool: Init gives them their values and Catch sends
 * them back. IsDestroy ties the methods together, since Catch does nothing while it is set.
 */
#include "game/match/Collectable.h"

#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/TagName.h"
#include "game/match/ArenaSetup.h"
#include "data/config/GamePlayConfig.h"

void Collectable::Init(TypeCollect myType) {
    myCollectType = myType;
    const auto& cfg = ArenaSetup::Current().Config;
    if (myType == TypeCollect::sushi) {
        EnergyValue = cfg.EnergyShushiValue;
        PointValue = 10;
        CoinValue = 0;
    } else if (myType == TypeCollect::energy) {
        EnergyValue = cfg.EngergyValue;
        PointValue = 0;
        CoinValue = 0;
    }
    // A caught object goes back to the pool with this flag set, so without the reset it could not
    // be caught again.
    IsDestroy = false;
}

void Collectable::Catch(std::optional<engine::Vector3>) {
    if (IsDestroy) return;
    IsDestroy = true;
    Destroy();
}

void Collectable::Destroy() {
    // Back to the pool: under its root, inactive (an object from no pool is destroyed).
    engine::PoolManager::Instance().Return(gameObject());
}

void Collectable::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag(TagName::Barrier)) return;
    engine::log::Error("Collectable:OnTriggerEnter2D: {}", name());
    // Blocks Catch while the item touches a barrier; the exit handler lifts it.
    IsDestroy = true;
}

void Collectable::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag(TagName::Barrier)) return;
    engine::log::Error("Collectable:OnTriggerExit2D: {}", name());
    IsDestroy = false;
}
