#pragma once
// Plays named clips on an object and its children: Play restarts a clip, Stop holds the
// pose. Runs in game time (freezes at time scale 0) unless set to unscaled time.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/ui/AnimationClip.h"

namespace engine::ui {

class Animation final : public Component {
public:
    enum class TimeMode { GameTime, Unscaled };
    TimeMode timeMode = TimeMode::GameTime;
    float speed = 1;
    bool playAutomatically = false;
    std::string defaultClip;
    // Raised with the clip's name when a clip that ends has ended.
    Event<void(const std::string&)> onFinished;

    void AddClip(AnimationClip clip);
    AnimationClip* GetClip(const std::string& name);
    const std::vector<AnimationClip>& clips() const { return clips_; }

    // False (and a logged warning) for an unknown clip.
    bool Play(const std::string& name);
    bool Play() { return Play(defaultClip.empty() && !clips_.empty() ? clips_.front().name : defaultClip); }
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    const std::string& currentClip() const { return current_; }
    float time() const { return time_; }
    // Jumps within the current clip and poses it there.
    void SetTime(float t);

protected:
    void Start() override;
    void Update() override;

private:
    void SampleAt(float t);
    std::vector<AnimationClip> clips_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine::ui
