#pragma once
// Moves its object along a path on a navigation mesh. Speed and radius may change every
// frame; the path is followed corner by corner in Update with a simple acceleration.
#include <vector>

#include "engine/Component.h"
#include "engine/nav/NavMesh2D.h"

namespace engine {

class NavMeshAgent2D final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;     // units per second squared
    float angularSpeed = 360.0f;   // degrees per second, when updateRotation
    float stoppingDistance = 0.0f;
    float radius = 0.5f;           // the mesh is baked for one radius; kept for the game
    bool updateRotation = false;   // turn the object's +x toward the motion
    bool autoBraking = true;
    bool isStopped = false;

    // The mesh walked: the active one (NavMesh2D::Active), looked up at every use.
    NavMesh2D* navMesh() const { return NavMesh2D::Active(); }

    // Plans a path at once; false when no path at all could be found.
    bool SetDestination(Vector2 target);
    void ResetPath();
    // Jump there without walking; the path is dropped.
    void Warp(Vector2 position);

    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    Vector2 destination() const { return destination_; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const std::vector<Vector2>& corners() const { return path_.corners; }
    Vector2 steeringTarget() const;
    float remainingDistance() const;
    Vector2 velocity() const { return velocity_; }
    Vector2 nextPosition() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    NavMeshPath2D path_;
    size_t next_ = 0;  // index of the corner being walked to
    bool hasPath_ = false;
    Vector2 destination_;
    Vector2 velocity_;
    float curSpeed_ = 0;
};

}  // namespace engine
