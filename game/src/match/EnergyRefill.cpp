/*
 * Places energy pickups from the pool at random arena points until EnergyCount reaches the
 * caller's maximum, and keeps one shared pointer to the current refill.
 */
#include "game/match/EnergyRefill.h"

#include "engine/Log.h"
#include "engine/Pool.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/ArenaPools.h"
#include "game/match/EnvironmentManager.h"

// Returned by reference so that a caller can set or clear the pointer; it starts null.
EnergyRefill*& EnergyRefill::Current() {
    static EnergyRefill* current = nullptr;
    return current;
}

void EnergyRefill::CreateEnergy(engine::Transform* parent, int maxEnergy) {
    if (EnergyCount >= maxEnergy) return;
    EnergyCount += 1;
    engine::GameObject* go = engine::PoolManager::Instance().Get(ArenaPools::Energy, parent);
    if (!go) {
        if (!poolSilentLogged) engine::log::Error("pool \"{}\" gave no alga: the count still rises", ArenaPools::Energy);
        // The flag keeps the error to one log line, however many later calls fail.
        poolSilentLogged = true;
        return;
    }
    auto* alga = go->GetComponent<AlgaeEnergy>();
    if (!alga) {
        engine::PoolManager::Instance().Return(go);
        return;
    }
    go->SetName("energy");
    if (parent) go->transform().SetParent(parent);
    engine::Vector2 p = EnvironmentManager::IsInstanceValid() ? EnvironmentManager::Instance()->RandomPoint()
                                                              : engine::Vector2{};
    alga->InitPos({p.x, p.y, 0});
    go->SetActive(true);
}
