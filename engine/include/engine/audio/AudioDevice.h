#pragma once
// The sound back end: voices started from clips, addressed by id.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;

    // A voice id > 0, or 0 when it could not start. Music voices share one channel:
    // starting music stops the music before it.
    virtual int Play(const ClipRef& clip, float volume, float pitch, bool loop, bool music) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;  // 0..1
    // Playing: started, not paused, not finished.
    virtual bool IsPlaying(int voice) const = 0;
    virtual bool IsPaused(int voice) const = 0;
    virtual float Time(int voice) const = 0;    // seconds into the clip
    virtual float Volume(int voice) const = 0;
    virtual int PlayingCount() const = 0;
    virtual void StopAll() = 0;
    // Once per frame with the real frame time.
    virtual void Update(float unscaledDt) {}

    float masterVolume = 1;
};

}  // namespace engine::audio
