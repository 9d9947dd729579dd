/*
 * Moves a companion that trails a parent fish and raises that fish's skills when it joins. Init
 * and any later change of owner both go through NewParent, where UpdateParentData fixes the
 * companion's slot in the parent's list and RefreshAnglePos turns that slot into an angle and a
 * lag. Update then steers toward a moving goal each frame until StopUpdate clears the parent.
 */
#include "arena/companions/MinifishBehavior.h"

#include <algorithm>
#include <cmath>

#include "../visuals/VisualContext.h"
#include "arena/fish/FishBehavior.h"
#include "arena/visuals/FishBody.h"
#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "framework/util/Utils.h"
#include "game/hud/Existing.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// Triangle wave from 0 to length and back, with a period of twice the length: for length 1, t =
// 1.5 gives 1 - |1.5 - 1| = 0.5. fmod keeps the sign of t, so a negative remainder is shifted up
// one period.
float PingPong(float t, float length) {
    if (length <= 0) return 0;
    float r = std::fmod(t, length * 2);
    if (r < 0) r += length * 2;
    return length - std::abs(r - length);
}
}  // namespace

void MinifishBehavior::Init(FishBehavior* parentFish, const std::string& id) {
    // A record loaded by an earlier Init is kept, whatever id comes later. Without a record the
    // companion still follows but grants no skill.
    if (!Data) {
        auto* cfg = Existing<GameConfigManager>();
        if (MiniFishData* record = cfg ? cfg->FishDataConfig.GetMiniFishById(id) : nullptr) Data = *record;
        else engine::log::Error("MinifishBehavior:: no companion record \"{}\"", id);
    }
    if (auto* r = Root.Get()) rootAngles = r->transform().localEulerAngles();
    if (auto* b = FishBody.Get()) {
        rendererAngles = b->transform().localEulerAngles();
        if (auto* look = b->GetComponent<::FishBody>()) {
            look->Init();
            look->SetState(FishState::Move);
        }
    }
    NewParent(parentFish);
}

void MinifishBehavior::NewParent(FishBehavior* parentFish) {
    parent = parentFish;
    velocity = {};
    RandomPos = {};
    if (!parentFish) {
        isInit = false;
        return;
    }
    UpdateParentData();
    RefreshAnglePos();
    isInit = true;
}

void MinifishBehavior::UpdateParentData() {
    FishBehavior* p = parent.Get();
    if (!p) return;
    auto& skills = p->Data.FishData.Skills;
    const std::vector<SkillEnum> levels = Data ? Data->ListBonusSkills : std::vector<SkillEnum>{};
    // The bonus skills form a ladder, and each joining companion moves the parent up one rung.
    // With levels {A, B, C}, a fish holding none gets A, the next companion swaps A for B, then B
    // for C, and further ones change nothing.
    if (!levels.empty()) {
        int found = -1;
        for (size_t i = 0; i < levels.size() && found < 0; ++i)
            if (std::find(skills.begin(), skills.end(), levels[i]) != skills.end()) found = static_cast<int>(i);
        int last = static_cast<int>(levels.size()) - 1;
        if (found < 0) {
            skills.push_back(levels.front());
        } else if (found == last) {
            engine::log::Info("Is max level = {} ?= {}", found, last);
        } else {
            skills.erase(std::find(skills.begin(), skills.end(), levels[static_cast<size_t>(found)]));
            skills.push_back(levels[static_cast<size_t>(found + 1)]);
        }
    }
    // The slot is read before the append, so it equals this companion's own position;
    // RefreshAnglePos depends on it and must run afterwards.
    index = static_cast<int>(p->ListMiniFish.size());
    p->ListMiniFish.emplace_back(this);
}

void MinifishBehavior::RefreshAnglePos() {
    // Three companions share a row and later rows lag more: index 4 is row 1, middle column, so
    // its angle is 0 and its smoothTime is 2 * 0.3 + 0.4 = 1.0.
    int row = index / 3;
    float base = 0.2f;
    switch (index % 3) {
        case 0: offsetAngle = -60, base = 0.2f; break;
        case 1: offsetAngle = 0, base = 0.4f; break;
        default: offsetAngle = 60, base = 0.2f; break;
    }
    smoothTime = static_cast<float>(row + 1) * 0.3f + base;
}

FishBehavior* MinifishBehavior::Parent() const { return parent.Get(); }

void MinifishBehavior::StopUpdate() {
    isInit = false;
    parent = nullptr;
}

void MinifishBehavior::SetPosition(Vector2 position) { transform().SetPosition({position.x, position.y, 0}); }

void MinifishBehavior::Update() {
    FishBehavior* p = parent.Get();
    if (!isInit || !p) return;
    float dt = engine::Time::deltaTime();
    Vector3 pos = transform().position();
    Vector2 goal;
    if (!p->isDead) {
        Vector2 v = Utils::Rotate(p->CurDirection, offsetAngle);
        Vector2 at = p->transform().position();
        float t = static_cast<float>(engine::Time::time());
        goal = at - v * kFollowDistance;
        goal = {goal.x + PingPong(t, 1), goal.y + PingPong(2 * t, 3) - 1.5f};
    } else {
        // Around a dead parent the companion wanders between random points within one unit of the
        // body. A RandomPos of (0, 0) means none is chosen yet, which is why NewParent zeroes it.
        if (Vector2::Distance(pos, RandomPos) < 0.2f || (RandomPos.x == 0 && RandomPos.y == 0))
            RandomPos = Vector2(p->transform().position()) + engine::Random::Global().InsideUnitCircle();
        goal = RandomPos;
    }
    Vector3 next{engine::ui::SmoothDamp(pos.x, goal.x, velocity.x, smoothTime, dt),
                 engine::ui::SmoothDamp(pos.y, goal.y, velocity.y, smoothTime, dt), pos.z};
    transform().SetPosition(next);
    Face(goal - Vector2(next), dt);
}

void MinifishBehavior::Face(Vector2 direction, float dt) {
    if (direction.SqrMagnitude() > 1e-8f)
        rootAngles.z = visuals::TurnAngle(rootAngles.z, Utils::ToAngle(direction), visuals::RotateSpeed() * dt);
    rendererAngles.y = visuals::FacesLeft(rootAngles.z) ? 180.0f : 0.0f;
    engine::GameObject* r = Root.Get();
    engine::GameObject* b = FishBody.Get();
    visuals::PoseHeading(r ? &r->transform() : nullptr, b ? &b->transform() : nullptr, rootAngles.z);
}
