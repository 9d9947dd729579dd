/*
 * Clears and replays a particle system on enable; if none is assigned, it looks one up among the
 * children and keeps it.
 */
#include "framework/ui/ParticleSystemResetPerEnable.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/draw/ParticleSystem.h"

void ParticleSystemResetPerEnable::OnEnable() {
    if (!particle) particle = GetComponentInChildren<engine::draw::ParticleSystem>(true);
    auto* p = particle.Get();
    if (!p) {
        engine::log::Info("Unfound particleSystem in {}", name());
        return;
    }
    p->Clear();
    p->Play();
}
