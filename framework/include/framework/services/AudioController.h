#pragma once
// The game's one sound service: background music with fades, effects by clip name with a
// per-name cool-down, one looping effect channel (the rush sound) and haptic impacts, all
// obeying the player's music, sound and haptic switches (AudioSwitchesPort, read on every
// call; the saved record that holds them lives above this layer).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/ports/AudioSwitchesPort.h"
#include "framework/util/SingletonMono.h"

class AudioController : public SingletonMono<AudioController> {
public:
    engine::Ref<engine::audio::AudioSource> pRushAudio;      // the looping effect
    engine::Ref<engine::audio::AudioSource> pSFXAudio;       // one-shot effects
    engine::Ref<engine::audio::AudioSource> pMusic;          // background music
    engine::Ref<engine::audio::AudioSource> pSnowBallAudio;  // kept, unused

    // Every clip the game knows, by name.
    std::vector<engine::audio::ClipRef> ListAudio;
    // Remaining cool-down per clip name, in game seconds.
    std::map<std::string, float> soundFXDelay;

    bool EnableMusic() const { return Switches().music; }
    bool EnableSoundFx() const { return Switches().sound; }
    bool EnableHaptic() const { return Switches().haptic; }

    void PlayBgMusic(const std::string& name);
    void StopBgMusic(std::function<void()> callback = nullptr);
    void ForcePlayBgMusic(const std::string& name);
    void ForceStopBgMusic();
    void ForcePauseBgMusic();
    void ResumeBgMusic();

    void PlaySFX(const std::string& name, float volume = 1, bool isLoop = false, float delay = 0);
    void StopSFX();
    void PlaySnowBallSFX() {}
    void StopSnowBallSFX() {}

    // The global listener pause (the ads mute the game with it): while set, the controller's
    // music, effect and rush sources are paused; clearing it resumes the ones it paused. One
    // flag for the whole run, kept also while no controller exists.
    static bool ListenerPaused() { return listenerPaused; }
    static void SetListenerPaused(bool paused);

    void InitHaptic();
    void HapticKill();
    void HapticGetEnergy();
    void HapticDead();

    // The first clip of ListAudio with that name, or none.
    engine::audio::ClipRef GetAudioClip(const std::string& name) const;

    // Fade times in seconds.
    static constexpr float kFadeInFromSilence = 0.5f;
    static constexpr float kFadeInAfterChange = 0.2f;
    static constexpr float kFadeOut = 1.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    static inline bool listenerPaused = false;
    static AudioSwitches Switches();
    void EnsureSources();
    // Completes every fade still running on the music, so pending stops and clip changes run.
    void KillMusicTweens();
    void StartMusic(const std::string& name, float fadeTime);
};
