#pragma once
// Shape animation of a fish body: named states ("Idle", "Swim", "SwimFast", "Bite",
// "Dead") move, turn and scale the body's parts by small periodic offsets around the
// poses they had when the animator bound them. "Bite" plays once and falls back to the
// state that ran before it; "Dead" plays once and holds its last pose.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class FishAnimator : public engine::Component {
public:
    // Part roles the states know; a part with another role only follows the body.
    enum class Role { Body, Tail, FinTop, FinBottom, Jaw, Eye, Other };

    // Registers a part with its rest pose (taken from its transform now).
    void AddPart(engine::GameObject* part, Role role);
    void ClearParts();

    // Starts the state from its beginning; an unknown name logs an error and keeps the state.
    void Play(const std::string& stateName);
    const std::string& CurrentState() const { return state_; }
    float StateTime() const { return time_; }
    // Back to the rest poses.
    void ResetPose();
    // Advances by dt seconds (the frame update calls it with the frame time).
    void Step(float dt);

    static bool IsKnownState(const std::string& stateName);

protected:
    void Update() override;
    void OnEnable() override;

private:
    struct Part {
        engine::Ref<engine::GameObject> go;
        Role role = Role::Other;
        engine::Vector3 pos;
        float rot = 0;
        engine::Vector3 scale{1, 1, 1};
    };
    void Apply();
    std::vector<Part> parts_;
    std::string state_ = "Idle";
    std::string resume_ = "Idle";  // state after a bite
    float time_ = 0;
};
