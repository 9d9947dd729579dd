/*
 * Keeps one process-wide list of clips, found by comparing names in a linear scan. Add leaves at
 * most one entry per name, and Get hands out a shared reference, so a caller's clip outlives
 * Remove or Clear.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>

namespace engine::audio {

namespace {
std::vector<ClipRef>& List() {
    static std::vector<ClipRef> l;
    return l;
}
}  // namespace

void AudioClips::Add(ClipRef clip) {
    if (!clip) return;
    for (auto& c : List())
        if (c->name() == clip->name()) {
            // Replacing in place keeps the clip's position in Names.
            c = std::move(clip);
            return;
        }
    List().push_back(std::move(clip));
}

ClipRef AudioClips::Get(const std::string& name) {
    for (auto& c : List())
        if (c->name() == name) return c;
    return nullptr;
}

bool AudioClips::Has(const std::string& name) { return Get(name) != nullptr; }

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> out;
    for (auto& c : List()) out.push_back(c->name());
    return out;
}

void AudioClips::Remove(const std::string& name) {
    auto& l = List();
    l.erase(std::remove_if(l.begin(), l.end(), [&](const ClipRef& c) { return c->name() == name; }), l.end());
}

void AudioClips::Clear() { List().clear(); }

}  // namespace engine::audio
