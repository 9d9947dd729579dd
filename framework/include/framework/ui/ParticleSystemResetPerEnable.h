#pragma once
// Clears and replays its particle system every time it is enabled.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::draw {
class ParticleSystem;
}

class ParticleSystemResetPerEnable : public engine::Component {
public:
    engine::Ref<engine::draw::ParticleSystem> particle;  // default: the first one among the children

protected:
    void OnEnable() override;
};
