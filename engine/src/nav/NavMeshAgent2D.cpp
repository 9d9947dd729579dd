/*
 * Walks a transform along a path from the navigation mesh. SetDestination computes the corners
 * once, and Update then moves towards the next corner, braking, turning and dropping the path on
 * arrival. Movement follows the stored corners without asking the mesh again, so a later bake does
 * not alter a path in progress.
 */
#include "engine/nav/NavMeshAgent2D.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {

bool NavMeshAgent2D::SetDestination(Vector2 target) {
    destination_ = target;
    NavMesh2D* mesh = navMesh();
    hasPath_ = false;
    next_ = 0;
    if (!mesh || !mesh->CalculatePath(transform().position(), target, path_)) {
        path_.Clear();
        return false;
    }
    // Corner 0 is the start itself, so walking begins at corner 1. A one-corner path succeeds but
    // leaves nothing to walk.
    next_ = 1;
    hasPath_ = path_.corners.size() >= 2;
    return true;
}

void NavMeshAgent2D::ResetPath() {
    path_.Clear();
    hasPath_ = false;
    next_ = 0;
    velocity_ = {};
}

void NavMeshAgent2D::Warp(Vector2 p) {
    ResetPath();
    curSpeed_ = 0;
    Vector3 cur = transform().position();
    transform().SetPosition({p.x, p.y, cur.z});
}

Vector2 NavMeshAgent2D::steeringTarget() const {
    if (!hasPath_ || next_ >= path_.corners.size()) return transform().position();
    return path_.corners[next_];
}

Vector2 NavMeshAgent2D::nextPosition() const { return transform().position(); }

float NavMeshAgent2D::remainingDistance() const {
    if (!hasPath_ || next_ >= path_.corners.size()) return 0;
    Vector2 pos = transform().position();
    float d = Vector2::Distance(pos, path_.corners[next_]);
    for (size_t i = next_ + 1; i < path_.corners.size(); ++i)
        d += Vector2::Distance(path_.corners[i - 1], path_.corners[i]);
    return d;
}

void NavMeshAgent2D::OnDisable() {
    velocity_ = {};
    // The path is kept, so updates after re-enabling continue it from a standstill.
    curSpeed_ = 0;
}

void NavMeshAgent2D::Update() {
    float dt = Time::deltaTime();
    if (!hasPath_ || isStopped || dt <= 0) {
        velocity_ = {};
        // A zero time step alone keeps the speed, so the agent resumes without accelerating again.
        if (!hasPath_ || isStopped) curSpeed_ = 0;
        return;
    }
    Vector3 pos3 = transform().position();
    Vector2 pos = pos3;
    Vector2 start = pos;
    float remaining = remainingDistance();
    float target = std::max(0.0f, speed);
    if (autoBraking && acceleration > 0) {
        // The highest speed that can still stop in time: acceleration 8 with 1 unit left gives
        // sqrt(16) = 4. The floor of 20 percent below keeps the agent from creeping to the end.
        float brake = std::sqrt(2 * acceleration * std::max(0.0f, remaining - stoppingDistance));
        target = std::min(target, std::max(brake, target * 0.2f));
    }
    curSpeed_ = acceleration > 0 ? mathf::MoveTowards(curSpeed_, target, acceleration * dt) : target;
    float move = curSpeed_ * dt;
    // Never walk past the stopping point.
    move = std::min(move, std::max(0.0f, remaining - stoppingDistance));
    // Leftover distance carries round corners: with 3 to move and a corner 1 away, 2 remain for
    // the next leg.
    while (move > 0 && next_ < path_.corners.size()) {
        Vector2 d = path_.corners[next_] - pos;
        float len = d.Magnitude();
        if (len <= move) {
            pos = path_.corners[next_];
            move -= len;
            ++next_;
        } else {
            pos += d * (move / len);
            move = 0;
        }
    }
    transform().SetPosition({pos.x, pos.y, pos3.z});
    velocity_ = (pos - start) / dt;
    if (updateRotation && velocity_.SqrMagnitude() > 1e-8f) {
        float want = std::atan2(velocity_.y, velocity_.x) * kRad2Deg;
        float cur = transform().rotation();
        // Wraps the turn to the shorter way round: from -170 to 170 is 340, which becomes -20.
        float delta = std::remainder(want - cur, 360.0f);
        float step = angularSpeed * dt;
        transform().SetRotation(std::fabs(delta) <= step ? want : cur + (delta > 0 ? step : -step));
    }
    // Arrival leaves velocity_ at this frame's value; the next Update zeroes it.
    if (next_ >= path_.corners.size() || remainingDistance() <= stoppingDistance + 1e-4f) {
        hasPath_ = false;
        curSpeed_ = 0;
    }
}

}  // namespace engine
