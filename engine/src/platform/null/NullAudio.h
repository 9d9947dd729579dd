/*
 * Declares an audio device whose whole state is a map from voice id to a record, so stopping is
 * just erasing and a voice exists exactly as long as its entry.
 */
#pragma once
// Silent audio that keeps each voice's state and position, moved on by the frame time.
#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine::platform {

class NullAudio final : public audio::AudioDevice {
public:
    const char* Name() const override { return "null"; }
    int Play(const audio::ClipRef& clip, float volume, float pitch, bool loop, bool music) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;
    float Time(int voice) const override;
    float Volume(int voice) const override;
    int PlayingCount() const override;
    void StopAll() override { voices_.clear(); }
    void Update(float dt) override;

private:
    struct Voice {
        audio::ClipRef clip;
        // time is a position within the clip, already scaled by pitch.
        float volume = 1, pitch = 1, time = 0;
        bool loop = false, paused = false, music = false;
    };
    std::map<int, Voice> voices_;
    // Starts at 1 because Play returns 0 for failure. StopAll leaves it alone, so old ids do not
    // match new voices.
    int next_ = 1;
};

}  // namespace engine::platform
