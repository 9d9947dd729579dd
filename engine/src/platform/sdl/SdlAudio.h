/*
 * Gives callers integer voice numbers in place of mixer channels. A map leads from each voice to
 * its state, channel included, and a vector leads back from a channel to the voice on it, so a
 * change to one has to be matched in the other. Converted sound data sits apart from the voices,
 * stored with the clip and pitch it belongs to.
 */
#pragma once
// SDL_mixer voices: clips converted once to the device format (and pitch), channels
// allocated on demand, music on a reserved channel 0.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::platform {

class SdlAudio final : public audio::AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    bool ok() const { return ok_; }
    const char* Name() const override { return "sdl-mixer"; }
    int Play(const audio::ClipRef& clip, float volume, float pitch, bool loop, bool music) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;
    float Time(int voice) const override;
    float Volume(int voice) const override;
    int PlayingCount() const override;
    void StopAll() override;
    void Update(float dt) override;

private:
    struct Chunk {
        audio::ClipRef clip;
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
        float pitch = 1;
    };
    struct Voice {
        // Mixer channels count from 0, so -1 can stand for none.
        int channel = -1;
        float volume = 1;
        float time = 0;
        float length = 0;
        bool loop = false;
        bool paused = false;
    };
    Mix_Chunk* ChunkFor(const audio::ClipRef& clip, float pitch);
    const Voice* Live(int voice) const;

    bool ok_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    // Held by pointer so that a Chunk keeps its address when the vector grows.
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::map<int, Voice> voices_;
    std::vector<int> owner_;  // voice on each channel
    int next_ = 1;
};

}  // namespace engine::platform
