/*
 * Poses a fish by adding per-role offsets to the rest transforms of its parts, with no keyframe
 * data. AddPart records the rest pose, Play picks the state and restarts its clock, and Step
 * advances that clock and ends a bite. Apply then works out the pose from the state and time_
 * alone, so it never builds on the previous frame's pose. A part must be placed before it is
 * added, since its transform at that moment becomes the rest pose.
 */
#include "arena/visuals/FishAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/draw/DrawSystem.h"

namespace {
constexpr float kTau = 6.2831853f;
constexpr float kBiteTime = 0.28f;
constexpr float kDeadTime = 0.6f;

struct Offset {
    engine::Vector3 pos;
    float rot = 0;
    engine::Vector3 scale{1, 1, 1};
};

// Phase is in turns, not radians: Wave(0, 1.2f, 0.25f) starts a quarter cycle in, at the peak
// value 1.
float Wave(float t, float hz, float phase = 0) { return std::sin(kTau * (hz * t + phase)); }
}  // namespace

bool FishAnimator::IsKnownState(const std::string& s) {
    return s == "Idle" || s == "Swim" || s == "SwimFast" || s == "Bite" || s == "Dead";
}

void FishAnimator::AddPart(engine::GameObject* part, Role role) {
    if (!part) return;
    auto& t = part->transform();
    parts_.push_back({part, role, t.localPosition(), t.localRotation(), t.localScale()});
}

void FishAnimator::ClearParts() { parts_.clear(); }

void FishAnimator::Play(const std::string& stateName) {
    if (!IsKnownState(stateName)) {
        engine::log::Error("FishAnimator:: unknown state {} on {}", stateName, name());
        return;
    }
    if (stateName == "Bite") {
        if (state_ == "Dead") return;
        // A bite that restarts a bite keeps the earlier resume_. Storing "Bite" here would make
        // Step resume biting over and over.
        if (state_ != "Bite") resume_ = state_;
    }
    state_ = stateName;
    time_ = 0;
    Apply();
}

void FishAnimator::ResetPose() {
    for (auto& p : parts_) {
        if (auto* go = p.go.Get()) {
            go->transform().SetLocalPosition(p.pos);
            go->transform().SetLocalRotation(p.rot);
            go->transform().SetLocalScale(p.scale);
        }
    }
}

void FishAnimator::OnEnable() { Apply(); }

void FishAnimator::Update() { Step(engine::Time::deltaTime()); }

void FishAnimator::Step(float dt) {
    time_ += dt;
    // Only a bite ends by itself. The clock restarts so that the resumed state begins at phase
    // zero, while Dead holds its final pose once its ramp reaches 1.
    if (state_ == "Bite" && time_ >= kBiteTime) {
        state_ = resume_;
        time_ = 0;
    }
    // Poses only matter when something is drawn; the states still run headless.
    if (engine::draw::DrawSystem::Instance().drawEnabled) Apply();
}

void FishAnimator::Apply() {
    const float t = time_;
    for (auto& p : parts_) {
        auto* go = p.go.Get();
        if (!go) continue;
        // A fresh Offset is neutral, so a role that the state does not mention returns to its rest
        // pose instead of keeping what the last state left.
        Offset o;
        if (state_ == "Idle") {
            switch (p.role) {
                case Role::Tail: o.rot = 8 * Wave(t, 1.6f); break;
                case Role::FinTop: o.rot = 5 * Wave(t, 1.2f, 0.25f); break;
                case Role::FinBottom: o.rot = 7 * Wave(t, 1.6f, 0.5f); break;
                case Role::Body: {
                    float s = 0.02f * Wave(t, 1.2f);
                    o.scale = {1 - s * 0.5f, 1 + s, 1};
                    o.pos.y = 0.04f * Wave(t, 0.8f);
                    break;
                }
                // Same wave as the body's bob, so the eye stays put on the face.
                case Role::Eye: o.pos.y = 0.04f * Wave(t, 0.8f); break;
                default: break;
            }
        } else if (state_ == "Swim") {
            switch (p.role) {
                case Role::Tail: o.rot = 20 * Wave(t, 3); break;
                case Role::FinTop: o.rot = -6 + 6 * Wave(t, 3, 0.2f); break;
                case Role::FinBottom: o.rot = 14 * Wave(t, 3, 0.4f); break;
                case Role::Body: o.rot = 2.5f * Wave(t, 3, 0.5f); break;
                default: break;
            }
        } else if (state_ == "SwimFast") {
            switch (p.role) {
                case Role::Tail: o.rot = 30 * Wave(t, 7); break;
                case Role::FinTop: o.rot = -18; break;
                case Role::FinBottom: o.rot = 22 + 6 * Wave(t, 7); break;
                case Role::Body: o.scale = {1.07f, 0.94f, 1}; o.rot = 1.5f * Wave(t, 7, 0.5f); break;
                default: break;
            }
        } else if (state_ == "Bite") {
            // At t = 0.14, half of kBiteTime, k is 1 and the jaw is turned by its full -35
            // degrees.
            float k = std::sin(3.14159f * std::clamp(t / kBiteTime, 0.0f, 1.0f));  // 0 -> 1 -> 0
            switch (p.role) {
                case Role::Jaw: o.rot = -35 * k; o.pos.y = -0.08f * k; break;
                case Role::Body: o.scale = {1 + 0.12f * k, 1 + 0.08f * k, 1}; o.pos.x = 0.15f * k; break;
                case Role::Eye: o.scale = {1 + 0.25f * k, 1 + 0.25f * k, 1}; o.pos.x = 0.15f * k; break;
                case Role::Tail: o.rot = 25 * k; break;
                default: break;
            }
        } else if (state_ == "Dead") {
            float k = std::clamp(t / kDeadTime, 0.0f, 1.0f);
            // The shake fades as the pose settles: its limit is 0.08 at t = 0, 0.04 at t = 0.3 and
            // zero from 0.6 on.
            float shake = (1 - k) * 0.08f * Wave(t, 14);
            switch (p.role) {
                case Role::Body: o.rot = -25 * k; o.pos.x = shake; o.scale = {1 - 0.12f * k, 1 - 0.12f * k, 1}; break;
                case Role::Tail: o.rot = 35 * k; break;
                case Role::FinTop: o.rot = 25 * k; break;
                case Role::FinBottom: o.rot = -25 * k; break;
                case Role::Jaw: o.rot = -20 * k; break;
                case Role::Eye: o.scale = {1 - 0.3f * k, 1 - 0.3f * k, 1}; o.pos.x = shake; break;
                default: break;
            }
        }
        auto& tr = go->transform();
        tr.SetLocalPosition(p.pos + o.pos);
        tr.SetLocalRotation(p.rot + o.rot);
        // Scale multiplies where position and rotation add, so a part with a rest scale other than
        // 1 keeps its proportions. Z keeps its rest value.
        tr.SetLocalScale({p.scale.x * o.scale.x, p.scale.y * o.scale.y, p.scale.z});
    }
}
