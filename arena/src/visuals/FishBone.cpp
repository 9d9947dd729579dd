/*
 * Returns its object to the pool once LifeTime has passed after being enabled.
 */
#include "arena/visuals/FishBone.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"

void FishBone::OnEnable() { Invoke("ReturnToPool", LifeTime, [this] { ReturnToPool(); }); }

void FishBone::ReturnToPool() { engine::PoolManager::Instance().Return(gameObject()); }
