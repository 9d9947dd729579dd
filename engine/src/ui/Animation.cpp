/*
 * Plays named clips on a game object by advancing a clock each Update and sampling the current
 * clip at a time worked out from its wrap mode. The clip is looked up by name on each sample, so
 * replacing one under the same name takes effect at once.
 */
#include "engine/ui/Animation.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::ui {

void Animation::AddClip(AnimationClip clip) {
    for (auto& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

AnimationClip* Animation::GetClip(const std::string& name) {
    for (auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

// Samples time 0 right away so the first pose shows before the next Update. An unknown name leaves
// whatever is playing untouched.
bool Animation::Play(const std::string& name) {
    if (!GetClip(name)) {
        log::Warn("Animation on '{}': no clip '{}'", gameObject()->name(), name);
        return false;
    }
    current_ = name;
    time_ = 0;
    playing_ = true;
    SampleAt(0);
    return true;
}

void Animation::Stop() { playing_ = false; }

// Poses the object even while stopped, and does not start playback.
void Animation::SetTime(float t) {
    time_ = std::max(0.0f, t);
    SampleAt(time_);
}

void Animation::SampleAt(float t) {
    if (AnimationClip* c = GetClip(current_)) c->Sample(gameObject(), t);
}

void Animation::Start() {
    if (playAutomatically && !playing_) Play();
}

void Animation::Update() {
    if (!playing_) return;
    AnimationClip* clip = GetClip(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    float dt = timeMode == TimeMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime();
    time_ += dt * speed;
    const float len = clip->length();
    bool finished = false;
    float at = time_;
    switch (clip->wrapMode) {
        case AnimationWrap::Once:
            if (time_ >= len) {
                at = len;
                finished = true;
            }
            break;
        case AnimationWrap::ClampForever:
            // Holds the last pose but keeps playing, so onFinished is not raised in this mode.
            at = std::min(time_, len);
            break;
        case AnimationWrap::Loop:
            if (len <= 0) {
                at = 0;
                finished = true;  // nothing to loop: end rather than spin forever
            } else {
                at = std::fmod(time_, len);
            }
            break;
        case AnimationWrap::PingPong:
            if (len <= 0) {
                at = 0;
                finished = true;
            } else {
                float m = std::fmod(time_, 2 * len);
                // With a length of 2, time 3 mirrors to 4 - 3 = 1, on the way back.
                at = m <= len ? m : 2 * len - m;
            }
            break;
    }
    // Copied, and playing_ cleared before the call, so a handler can start another clip with Play
    // and have it keep running.
    std::string name = current_;
    SampleAt(at);
    if (finished) {
        playing_ = false;
        onFinished.Invoke(name);
    }
}

}  // namespace engine::ui
