#pragma once
// The glow of a relic blade: lit while its skill is ready or running, with activation
// particles when the skill starts; always lit outside the relic map and on the result and
// home screens.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::draw {
class ParticleSystem;
}
class FishView;

class CheckActiveGlowBlade : public engine::Component {
public:
    engine::Ref<engine::GameObject> glowBlade;
    engine::Ref<engine::draw::ParticleSystem> particle;
    // The fish the blade belongs to (the component giving its FishView).
    engine::Ref<engine::Component> fish;
    bool isShowPartical = false;

    // One frame's check (the frame update calls it).
    void Check();

protected:
    void Start() override;
    void Update() override { Check(); }

private:
    void FindFish();
    FishView* Fish() const;
    void SetGlow(bool on);
    void ClearParticles();
    void StartParticles();
};
