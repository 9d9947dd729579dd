#pragma once
// Restarting a one-shot particle effect.
namespace engine::draw {
class ParticleSystem;
}

class ParticleSystemUtil {
public:
    // A system that does not loop is restarted from time 0 with its children when isActive
    // is true; a looping one is left as it is. Answers the system.
    static engine::draw::ParticleSystem* SetActive(engine::draw::ParticleSystem* particle, bool isActive);
};
