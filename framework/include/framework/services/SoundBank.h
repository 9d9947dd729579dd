#pragma once
// The game's sound clips, synthesized from code: one short, distinct sound for every name
// in SoundName and SoundNameCustom, the two music names a looping tune with melody and bass.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

class SoundBank {
public:
    // Every clip, in the order of SoundName::All then SoundNameCustom::All. Listed once per
    // run, each synthesized when first played, and added to the engine's clip registry (a
    // clip already registered under a name is kept, so data can replace any of them).
    static std::vector<engine::audio::ClipRef> Clips();
    // One synthesized clip; none for a name the bank does not know.
    static engine::audio::ClipRef Make(const std::string& name);
    static std::vector<std::string> Names();
};
