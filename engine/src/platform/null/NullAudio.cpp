/*
 * Simulates playback without sound: Play adds a voice to a map, Update moves it along and erases
 * it at its end, and the queries read the map. An id that is no longer there reads as stopped,
 * with time and volume 0.
 */
#include "NullAudio.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

int NullAudio::Play(const audio::ClipRef& clip, float volume, float pitch, bool loop, bool music) {
    if (!clip) return 0;
    // Music is exclusive, so a new track drops the previous one, paused or not.
    if (music)
        for (auto it = voices_.begin(); it != voices_.end();)
            it = it->second.music ? voices_.erase(it) : std::next(it);
    int id = next_++;
    voices_[id] = {clip, std::clamp(volume, 0.0f, 1.0f), pitch > 0 ? pitch : 1, 0, loop, false, music};
    return id;
}

void NullAudio::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = paused;
}

void NullAudio::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}

bool NullAudio::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

float NullAudio::Time(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.time;
}

float NullAudio::Volume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

int NullAudio::PlayingCount() const {
    int n = 0;
    for (auto& [id, v] : voices_)
        if (!v.paused) ++n;
    return n;
}

void NullAudio::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) {
            // Position runs in clip time, so pitch 2 covers two seconds of clip per second.
            v.time += dt * v.pitch;
            float len = v.clip->length();
            if (v.time >= len) {
                // A 2 s loop reaching 2.1 continues at 0.1, keeping the overshoot. A zero-length
                // clip is erased even when looping, which avoids fmod by zero.
                if (v.loop && len > 0) {
                    v.time = std::fmod(v.time, len);
                } else {
                    it = voices_.erase(it);
                    // erase already returned the next voice, so the increment must be skipped.
                    continue;
                }
            }
        }
        ++it;
    }
}

}  // namespace engine::platform
