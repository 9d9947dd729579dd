#pragma once
// The decision loop of a bot: scans its surroundings for a target (a fish, the player, a
// sushi or an algae), walks a navigation path toward it, decides whether to rush and falls
// back to wandering. The bots run it, and so does the player's fish under autoplay.
//
// Path queries are rationed per frame (PathBudget): a bot that finds the budget spent keeps
// its current path and tries again on a later frame, so a storm of rescans cannot stall one.
#include <string>
#include <vector>

#include "data/config/BotLevelConfig.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/nav/NavMesh2D.h"

namespace engine {
class Collider2D;
}
class FishBehavior;

class BotBrain {
public:
    // Path queries all brains may make in one frame.
    static constexpr int kPathQueriesPerFrame = 24;
    static constexpr int kMaxScanHits = 30;
    // How far off the mesh a fish that reaches nothing looks for the way back onto it.
    static constexpr float kBackToMeshReach = 60;

    BotLevelBase BotLevel;
    TargetEnum curTargetType = TargetEnum::None;
    engine::Ref<engine::Collider2D> CurTargetCollider;
    float timeIntervalScan = 0;
    float timeIntervalUpdate = 0;
    engine::Vector2 nextPosition;
    float dist = 0;
    engine::Vector3 debugScanPos;
    float debugScanRadius = 0;
    engine::NavMeshPath2D curPath;
    std::vector<engine::Vector2> corners;
    size_t index = 0;
    bool wasStopped = false;  // the fish could not move on the last frame
    // A path was asked for when the frame's ration was spent: asked again next frame.
    bool pathPending = false;
    // Steer away from a blade heading this way (the autoplay player; bots do not).
    bool avoidBlades = false;
    // Paths that could not be found since Init (the match log reports them).
    int pathFailures = 0;

    void Init(const BotLevelBase& level, engine::Vector2 position);
    // One frame of decisions for the fish (which must be started and alive).
    void Tick(FishBehavior& fish, float deltaTime);
    // The fish could not move this frame.
    void Stop() { wasStopped = true; }

    // Energy ratio at or below the threshold: pickups first.
    TargetEnum priorityTargetType(const FishBehavior& fish) const;
    void Scan(FishBehavior& fish);
    void TrackingTarget(FishBehavior& fish);
    void MoveToTaget(FishBehavior& fish, engine::Vector2 target);
    void RandomMove(FishBehavior& fish);
    void SteerAlongCorners(FishBehavior& fish);
    bool IsTargetTimeout(FishBehavior& fish);
    void CheckAndResetTarget(TargetEnum kind);
    void ResetScan();
    void DropTarget();
    float RemainingDistance(const FishBehavior& fish) const;
    // A heading away from the nearest fish that swims at this one from close by, if any.
    bool EvadeHeading(FishBehavior& fish, engine::Vector2& away) const;

    // Tag sets by TargetFirst and the priority.
    static std::vector<std::string> TagsFor(TargetEnum targetFirst, TargetEnum priority);

    // The per-frame ration of path queries (reset at the start of each frame).
    struct PathBudget {
        static bool Take();
        static int Used();
        static void SetLimit(int limit);
    };

private:
    // A target check of one collider: valid or not, and its kind.
    bool CheckTarget(FishBehavior& fish, engine::Collider2D* collider, TargetEnum& kind);
};
