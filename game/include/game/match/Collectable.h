#pragma once
// Base of everything a fish can swallow: the values a catch credits and a one-shot flag.
// A pickup is not catchable while it overlaps a "Barrier".
#include <optional>

#include "engine/Component.h"
#include "engine/physics/TriggerHandler2D.h"

class Collectable : public engine::Component, public engine::ITriggerHandler2D {
public:
    enum class TypeCollect { energy = 0, sushi = 1, coin = 2 };

    int EnergyValue = 2;
    int PointValue = 0;
    int CoinValue = 0;
    bool IsDestroy = true;
    TypeCollect myCollectType = TypeCollect::energy;

    bool CanCatch() const { return !IsDestroy; }

    virtual void Init(TypeCollect myType);
    // Credits at most once: a second call (or one while not catchable) does nothing.
    void Catch(std::optional<engine::Vector3> moveToPos = std::nullopt);
    // Back under the pool's root, inactive.
    virtual void Destroy();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
