#pragma once
// The bones left where a fish died; back to its pool 2 s after each activation.
#include "engine/Component.h"

class FishBone : public engine::Component {
public:
    static constexpr float LifeTime = 2;
    void ReturnToPool();

protected:
    void OnEnable() override;
};
