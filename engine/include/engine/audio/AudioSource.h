#pragma once
// Plays clips from a game object: one main voice (Play/Stop/Pause) and any number of
// one-shots. Volume changes reach the playing voices at once.
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/audio/AudioClip.h"

namespace engine::audio {

class AudioSource : public Component {
public:
    ClipRef clip;
    bool loop = false;
    bool playOnAwake = false;
    bool isMusic = false;   // plays on the music channel
    float pitch = 1;        // playback speed

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    void Stop();            // the main voice and the one-shots
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const;
    float time() const;     // seconds into the main voice
    void PlayOneShot(const ClipRef& clip, float volumeScale = 1);
    int voice() const { return voice_; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

// Tweens the source's volume; the source is the target and the link.
Tween& AudioVolume(AudioSource& source, float to, float duration);

}  // namespace engine::audio
