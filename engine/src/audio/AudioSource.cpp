/*
 * Drives one main voice and a list of one-shot voices on the platform's audio device. Play and
 * PlayOneShot store the voice numbers the device returns, and volume or mute changes go through
 * Refresh to all of them. Zero stands for no voice. Disabling or destroying the component stops
 * everything it started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/platform/Platform.h"

namespace engine::audio {

namespace {
AudioDevice& Dev() { return Platform::audio(); }
}  // namespace

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    Refresh();
}

void AudioSource::Refresh() {
    // Muting leaves volume_ untouched, so unmuting restores the earlier level.
    float v = mute_ ? 0 : volume_;
    if (voice_) Dev().SetVolume(voice_, v);
    for (auto& s : shots_) Dev().SetVolume(s.voice, v * s.scale);
}

void AudioSource::Play() {
    if (!clip) {
        log::Warn("AudioSource on {}: Play without a clip", name());
        return;
    }
    // Only one main voice is tracked, so the old one must stop before its number is overwritten;
    // one-shots play on.
    if (voice_) Dev().Stop(voice_);
    voice_ = Dev().Play(clip, mute_ ? 0 : volume_, pitch, loop, isMusic);
}

void AudioSource::Stop() {
    if (voice_) Dev().Stop(voice_);
    voice_ = 0;
    for (auto& s : shots_) Dev().Stop(s.voice);
    shots_.clear();
}

void AudioSource::Pause() {
    if (voice_) Dev().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (voice_) Dev().SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const { return voice_ && Dev().IsPlaying(voice_); }
bool AudioSource::isPaused() const { return voice_ && Dev().IsPaused(voice_); }
float AudioSource::time() const { return voice_ ? Dev().Time(voice_) : 0; }

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c) {
        log::Warn("AudioSource on {}: PlayOneShot without a clip", name());
        return;
    }
    // Drops finished shots so the list does not grow with each call; paused ones stay, since they
    // can still resume.
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                                [](const Shot& s) { return !Dev().IsPlaying(s.voice) && !Dev().IsPaused(s.voice); }),
                 shots_.end());
    float scale = std::max(0.0f, volumeScale);
    int v = Dev().Play(c, (mute_ ? 0 : volume_) * scale, pitch, false, false);
    // The scale is kept for Refresh: volume 0.5 with scale 0.4 plays at 0.2, and raising the
    // volume to 1 gives 0.4.
    if (v) shots_.push_back({v, scale});
}

void AudioSource::Start() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

Tween& AudioVolume(AudioSource& source, float to, float duration) {
    AudioSource* s = &source;
    Tween& t = TweenManager::Instance().To([s] { return s->volume(); }, [s](float v) { s->SetVolume(v); }, to, duration);
    t.SetTarget(s).SetLink(s);
    return t;
}

}  // namespace engine::audio
