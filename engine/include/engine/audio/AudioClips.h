#pragma once
// Clips by name, in the order they were added.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class AudioClips {
public:
    // Replaces a clip of the same name (keeping its place).
    static void Add(ClipRef clip);
    // Nothing when unknown.
    static ClipRef Get(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    static void Remove(const std::string& name);
    static void Clear();
};

}  // namespace engine::audio
