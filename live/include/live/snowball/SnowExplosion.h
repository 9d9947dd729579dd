#pragma once
// The burst of a snowball (pool "explosionSnow"): returns itself to its pool 2 s after it
// is shown.
#include "engine/Component.h"
#include "engine/GameObject.h"

class SnowExplosion : public engine::Component {
public:
    static constexpr float kLifetime = 2.0f;

    void ReturnToPool();
    static engine::GameObject* Build();

protected:
    void OnEnable() override;
};
