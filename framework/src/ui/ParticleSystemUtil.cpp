/*
 * Restarts a non-looping effect together with its child systems when isActive is true; otherwise
 * it does nothing. The game object's own active state is left alone.
 */
#include "framework/ui/ParticleSystemUtil.h"

#include "engine/GameObject.h"
#include "engine/draw/ParticleSystem.h"

engine::draw::ParticleSystem* ParticleSystemUtil::SetActive(engine::draw::ParticleSystem* particle, bool isActive) {
    if (!particle || particle->looping || !isActive) return particle;
    for (auto* p : particle->gameObject()->GetComponentsInChildren<engine::draw::ParticleSystem>(true)) {
        p->Stop(true);
        p->Play();
    }
    return particle;
}
