/*
 * Routes music, one-shot effects and one looping effect to separate audio sources, with haptic
 * pulses beside them; requests to start a sound check an enable switch first. Awake builds the
 * sources and the clip list, and later calls look clips up by name in that list. Music changes run
 * as volume tweens: the old track is faded out and stopped, and its completion callback starts the
 * next one. A tween left alive would go on changing the volume, so music calls finish pending ones
 * before they act. Update counts down the per-name cool-downs that PlaySFX reads.
 */
#include "framework/services/AudioController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/audio/Haptics.h"
#include "framework/services/SoundBank.h"

using engine::audio::AudioSource;
using engine::audio::ClipRef;

namespace {
AudioSource* MakeSource(engine::GameObject* owner, const char* name, bool music, bool loop) {
    engine::GameObject* go = engine::GameObject::Create(name, &owner->transform());
    auto* s = go->AddComponent<AudioSource>();
    s->isMusic = music;
    s->loop = loop;
    return s;
}
}  // namespace

AudioSwitches AudioController::Switches() { return engine::Port<AudioSwitchesPort>::Get().Switches(); }

// The flag is stored before the instance check, so it holds even while no controller exists. Pause
// goes only to a playing source and UnPause only to a paused one, which leaves a stopped source
// stopped.
void AudioController::SetListenerPaused(bool paused) {
    listenerPaused = paused;
    AudioController* audio = TryInstance();
    if (!audio) return;
    for (auto* ref : {&audio->pMusic, &audio->pSFXAudio, &audio->pRushAudio}) {
        AudioSource* src = ref->Get();
        if (!src) continue;
        if (paused && src->isPlaying()) src->Pause();
        if (!paused && src->isPaused()) src->UnPause();
    }
}

void AudioController::Awake() {
    // The controller serves the whole run: it keeps its object across scene loads.
    engine::DontDestroyOnLoad(gameObject());
    EnsureSources();
    ListAudio = SoundBank::Clips();
}

// Fills only empty slots, so a repeated call adds no second source.
void AudioController::EnsureSources() {
    if (!pMusic) pMusic = MakeSource(gameObject(), "Music", true, true);
    if (!pSFXAudio) pSFXAudio = MakeSource(gameObject(), "SFX", false, false);
    if (!pRushAudio) pRushAudio = MakeSource(gameObject(), "Rush", false, true);
    if (!pSnowBallAudio) pSnowBallAudio = MakeSource(gameObject(), "SnowBall", false, false);
}

// Scans in list order, skips null entries and returns null for an unknown name, so callers must
// test the result.
ClipRef AudioController::GetAudioClip(const std::string& name) const {
    for (const ClipRef& c : ListAudio)
        if (c && c->name() == name) return c;
    return nullptr;
}

// ---- music ----

void AudioController::KillMusicTweens() {
    // Finishing a fade runs its completion. While track A fades out for B, the first round stops A
    // and starts B's fade-in, and the second ends that fade. The limit of 8 rounds keeps
    // completions that start new fades from looping forever.
    AudioSource* m = pMusic.Get();
    if (!m) return;
    // A completion may start the next fade (a clip change): finish those too.
    for (int i = 0; i < 8 && engine::tweens().IsTweening(m); ++i) engine::tweens().Kill(m, true);
}

void AudioController::StartMusic(const std::string& name, float fadeTime) {
    AudioSource* m = pMusic.Get();
    if (!m) return;
    // Silent before Play, so the track enters through the fade and not at the previous volume.
    m->SetVolume(0);
    m->clip = GetAudioClip(name);
    if (!m->clip) {
        m->Stop();
        return;
    }
    m->Play();
    engine::audio::AudioVolume(*m, 1, fadeTime);
}

void AudioController::PlayBgMusic(const std::string& name) {
    if (!EnableMusic()) return;
    AudioSource* m = pMusic.Get();
    if (!m) return;
    if (m->isPlaying()) {
        if (m->clip && m->clip->name() == name) return;
        // The fade may outlast this controller; the handle turns a late completion into a no-op.
        engine::Ref<AudioController> self(this);
        StopBgMusic([self, name] {
            if (AudioController* c = self.Get()) c->StartMusic(name, kFadeInAfterChange);
        });
        return;
    }
    KillMusicTweens();
    StartMusic(name, kFadeInFromSilence);
}

void AudioController::StopBgMusic(std::function<void()> callback) {
    KillMusicTweens();
    AudioSource* m = pMusic.Get();
    if (!m || !m->isPlaying()) {
        if (callback) callback();
        return;
    }
    engine::Ref<AudioSource> music(m);
    engine::audio::AudioVolume(*m, 0, kFadeOut).OnComplete([music, cb = std::move(callback)] {
        // Stop must come before the callback: the callback may start a new track on this same
        // source, which a later Stop would cut off.
        if (AudioSource* s = music.Get()) s->Stop();
        if (cb) cb();
    });
}

void AudioController::ForcePlayBgMusic(const std::string& name) {
    engine::log::Error("Play music BG");
    if (!EnableMusic()) return;
    KillMusicTweens();
    AudioSource* m = pMusic.Get();
    if (!m) return;
    // The fade just finished may have left the volume at 0.
    m->SetVolume(1);
    m->clip = GetAudioClip(name);
    if (m->clip) m->Play();
    else m->Stop();
}

void AudioController::ForceStopBgMusic() {
    KillMusicTweens();
    if (AudioSource* m = pMusic.Get()) m->Stop();
}

void AudioController::ForcePauseBgMusic() {
    KillMusicTweens();
    if (AudioSource* m = pMusic.Get()) m->Pause();
}

void AudioController::ResumeBgMusic() {
    if (!EnableMusic()) return;
    KillMusicTweens();
    AudioSource* m = pMusic.Get();
    if (!m || !m->clip) return;
    // A source left silent by a finished fade-out comes back audible.
    m->SetVolume(1);
    if (m->isPaused()) m->UnPause();
    else if (!m->isPlaying()) m->Play();
}

// ---- effects ----

void AudioController::PlaySFX(const std::string& name, float volume, bool isLoop, float delay) {
    if (!EnableSoundFx()) return;
    if (isLoop) {
        AudioSource* r = pRushAudio.Get();
        if (!r) return;
        // A loop already running under this name goes on untouched, its volume included.
        if (r->isPlaying() && r->clip && r->clip->name() == name) return;
        r->loop = true;
        r->SetVolume(volume);
        r->clip = GetAudioClip(name);
        if (r->clip) r->Play();
        else r->Stop();
        return;
    }
    // With a delay of 0.5, a call at 0 s plays, one at 0.3 s is refused and sets the wait back to
    // 0.5, and one at 0.9 s plays again.
    if (delay > 0) {
        auto it = soundFXDelay.find(name);
        if (it != soundFXDelay.end()) {
            float before = it->second;
            it->second = delay;  // every request restarts the cool-down
            if (before > 0) return;
        } else {
            soundFXDelay.emplace(name, delay);
        }
    }
    AudioSource* s = pSFXAudio.Get();
    ClipRef clip = GetAudioClip(name);
    if (!s || !clip) return;
    s->SetVolume(volume);
    s->PlayOneShot(clip);
}

// One-shots are left to ring out; only the looping source is stopped.
void AudioController::StopSFX() {
    AudioSource* r = pRushAudio.Get();
    if (r && r->isPlaying()) r->Stop();
}

void AudioController::Update() {
    float dt = engine::Time::deltaTime();
    for (auto& [name, left] : soundFXDelay) left = std::max(0.0f, left - dt);
}

// ---- haptics ----

void AudioController::InitHaptic() {
    if (EnableHaptic()) engine::Haptics::Impact(engine::HapticImpact::Light);
}

void AudioController::HapticKill() {
    if (EnableHaptic()) engine::Haptics::Impact(engine::HapticImpact::Medium);
}

void AudioController::HapticGetEnergy() {
    if (EnableHaptic()) engine::Haptics::Impact(engine::HapticImpact::Light);
}

void AudioController::HapticDead() {
    if (EnableHaptic()) engine::Haptics::Impact(engine::HapticImpact::Heavy);
}
