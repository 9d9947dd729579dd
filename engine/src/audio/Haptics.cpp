/*
 * Counts and logs each impact requested while enabled is set; a call made while disabled leaves
 * the count unchanged.
 */
#include "engine/audio/Haptics.h"

#include "engine/Log.h"

namespace engine {

namespace {
int gCount = 0;
}

void Haptics::Impact(HapticImpact style) {
    if (!enabled) return;
    ++gCount;
    const char* n = style == HapticImpact::Light ? "Light" : style == HapticImpact::Medium ? "Medium" : "Heavy";
    log::Info("Haptics: impact {}", n);
}

int Haptics::count() { return gCount; }

}  // namespace engine
