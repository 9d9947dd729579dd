/*
 * Plays clips through SDL_mixer, hiding its reusable channels behind voice ids. Play fetches a
 * chunk resampled for the device and pitch, starts it on a channel and records the voice; owner_
 * notes which voice last took each channel. The other calls go from id to channel through Live,
 * which rejects a voice whose channel has finished or passed to another. Update must run regularly
 * to advance positions and drop finished voices.
 */
#include "SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::platform {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn("No audio device ({}): sound is off", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Warn("Audio could not open ({}): sound is off", Mix_GetError());
        // Undoes the subsystem start above, since the destructor returns early when ok_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 fmt = 0;
    // Reads back the rate and channel count in effect, which ChunkFor resamples to.
    Mix_QuerySpec(&rate_, &fmt, &channels_);
    Mix_AllocateChannels(16);
    // A reserved channel is skipped when SDL_mixer picks a free one, so effects can't take the
    // music's place.
    Mix_ReserveChannels(1);  // channel 0: music
    // One entry per mixer channel, holding a voice id or 0 for none.
    owner_.assign(16, 0);
    ok_ = true;
    log::Info("Audio on SDL_mixer, {} Hz, {} channels", rate_, channels_);
}

SdlAudio::~SdlAudio() {
    if (!ok_) return;
    // Order matters: playback stops before the sample memory goes, and chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& c : chunks_) Mix_FreeChunk(c->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns a cached chunk for this clip and exact pitch, or builds one. Needs a non-empty clip and
// a positive pitch, both ensured by Play: zero samples would make inFrames - 1 wrap around. The
// cache keeps its chunks until the destructor.
Mix_Chunk* SdlAudio::ChunkFor(const audio::ClipRef& clip, float pitch) {
    for (auto& c : chunks_)
        if (c->clip == clip && c->pitch == pitch) return c->chunk;
    auto c = std::make_unique<Chunk>();
    c->clip = clip;
    c->pitch = pitch;
    // Linear resampling to the device rate, sped up by the pitch.
    const auto& src = clip->data();
    int inCh = clip->channels();
    size_t inFrames = clip->samples();
    // Source frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device gives 0.5,
    // so 1000 frames become 2000.
    double step = static_cast<double>(clip->frequency()) * pitch / rate_;
    auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / step);
    c->pcm.resize(outFrames * static_cast<size_t>(channels_));
    for (size_t i = 0; i < outFrames; ++i) {
        double pos = static_cast<double>(i) * step;
        auto i0 = static_cast<size_t>(pos);
        // The last frame has no successor and blends with itself.
        size_t i1 = std::min(i0 + 1, inFrames - 1);
        auto f = static_cast<float>(pos - static_cast<double>(i0));
        for (int ch = 0; ch < channels_; ++ch) {
            // Output channels beyond the clip's own repeat its last one, so mono reaches both
            // sides of a stereo device.
            int sc = std::min(ch, inCh - 1);
            float a = src[i0 * static_cast<size_t>(inCh) + static_cast<size_t>(sc)];
            float b = src[i1 * static_cast<size_t>(inCh) + static_cast<size_t>(sc)];
            float v = std::clamp(a + (b - a) * f, -1.0f, 1.0f);
            c->pcm[i * static_cast<size_t>(channels_) + static_cast<size_t>(ch)] = static_cast<int16_t>(std::lround(v * 32767));
        }
    }
    // SDL_mixer doesn't copy this buffer, so pcm must live as long as the chunk; both sit in the
    // same Chunk. The length is in bytes, two per sample.
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()), static_cast<Uint32>(c->pcm.size() * 2));
    if (!c->chunk) return nullptr;
    chunks_.push_back(std::move(c));
    return chunks_.back()->chunk;
}

int SdlAudio::Play(const audio::ClipRef& clip, float volume, float pitch, bool loop, bool music) {
    if (!ok_ || !clip || clip->samples() == 0) return 0;
    if (pitch <= 0) pitch = 1;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    int ch;
    if (music) {
        Mix_HaltChannel(0);
        // The loop argument counts repeats: -1 is endless, 0 plays once.
        ch = Mix_PlayChannel(0, chunk, loop ? -1 : 0);
    } else {
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) {
            // With -1 the call only reports the count. When no channel is free the pool grows by
            // 16, from 16 to 32 the first time, and owner_ grows with it.
            int n = Mix_AllocateChannels(-1);
            Mix_AllocateChannels(n + 16);
            owner_.resize(static_cast<size_t>(n + 16), 0);
            ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
    }
    if (ch < 0) {
        log::Warn("Clip {} could not play: {}", clip->name(), Mix_GetError());
        return 0;
    }
    if (static_cast<size_t>(ch) >= owner_.size()) owner_.resize(static_cast<size_t>(ch) + 1, 0);
    int id = next_++;
    // SDL_mixer gave out this channel again, so its former voice is over and its record goes
    // before the new id takes the slot.
    if (int old = owner_[static_cast<size_t>(ch)]) voices_.erase(old);
    owner_[static_cast<size_t>(ch)] = id;
    Voice v;
    v.channel = ch;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.loop = loop;
    // Length as heard: a 3 s clip at pitch 1.5 lasts 2 s. Update can therefore add plain frame
    // time.
    v.length = clip->length() / pitch;
    voices_[id] = v;
    // Scales to the mixer's integer range: 0.5 with a master volume of 1 gives 64 of 128.
    Mix_Volume(ch, static_cast<int>(std::lround(v.volume * masterVolume * MIX_MAX_VOLUME)));
    return id;
}

// Finds the voice only while it still owns its channel and that channel is active. Mix_Playing
// also reports paused channels, so a paused voice stays live.
const SdlAudio::Voice* SdlAudio::Live(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    int ch = it->second.channel;
    if (ch < 0 || static_cast<size_t>(ch) >= owner_.size() || owner_[static_cast<size_t>(ch)] != voice) return nullptr;
    if (!Mix_Playing(ch)) return nullptr;
    return &it->second;
}

void SdlAudio::Stop(int voice) {
    // Going through Live avoids halting a newer sound that has taken over the channel.
    if (const Voice* v = Live(voice)) Mix_HaltChannel(v->channel);
    voices_.erase(voice);
}

void SdlAudio::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Live(voice)) return;
    it->second.paused = paused;
    if (paused) Mix_Pause(it->second.channel);
    else Mix_Resume(it->second.channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    // The new level is stored even when the channel has ended, but the mixer is touched only for a
    // live voice.
    if (Live(voice)) Mix_Volume(it->second.channel, static_cast<int>(std::lround(it->second.volume * masterVolume * MIX_MAX_VOLUME)));
}

bool SdlAudio::IsPlaying(int voice) const {
    const Voice* v = Live(voice);
    return v && !v->paused;
}

bool SdlAudio::IsPaused(int voice) const {
    const Voice* v = Live(voice);
    return v && v->paused;
}

float SdlAudio::Time(int voice) const {
    const Voice* v = Live(voice);
    return v ? v->time : 0;
}

float SdlAudio::Volume(int voice) const {
    // Doesn't ask Live, so a finished voice still reports its volume until its record is dropped.
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

int SdlAudio::PlayingCount() const {
    int n = 0;
    for (auto& [id, v] : voices_)
        if (IsPlaying(id)) ++n;
    return n;
}

void SdlAudio::StopAll() {
    // The mixer may be called only if it opened. Cached chunks are kept, so replaying a clip needs
    // no new resampling.
    if (ok_) Mix_HaltChannel(-1);
    voices_.clear();
    std::fill(owner_.begin(), owner_.end(), 0);
}

void SdlAudio::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // The mixer ends sounds on its own; this is where their records are removed.
        if (!Live(it->first)) {
            it = voices_.erase(it);
            continue;
        }
        Voice& v = it->second;
        if (!v.paused) {
            v.time += dt;
            // A loop of 2 s at 2.1 wraps to 0.1; the length check avoids fmod by zero.
            if (v.loop && v.length > 0) v.time = std::fmod(v.time, v.length);
        }
        ++it;
    }
}

}  // namespace engine::platform
