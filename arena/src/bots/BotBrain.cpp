/*
 * Steers a bot fish: it picks something to chase or a place to swim to, asks the nav mesh for a
 * path and turns the fish toward the path's next corner. Tick drives the rest: Scan chooses the
 * target, TrackingTarget and MoveToTaget turn it into corners, SteerAlongCorners follows them and
 * IsTargetTimeout ends the chase. Path queries come out of one budget per frame that all brains
 * share, so a request may have to wait with pathPending set. Init must run before the first Tick,
 * since timers, target and path carry over between Ticks.
 */
#include "arena/bots/BotBrain.h"

#include <algorithm>

#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishBehavior.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/util/Utils.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/GamePlayManager.h"
#include "game/match/SushiCollect.h"

using engine::Vector2;

namespace {
struct Budget {
    int frame = -1;
    int used = 0;
    int limit = BotBrain::kPathQueriesPerFrame;
};
Budget& TheBudget() {
    static Budget b;
    return b;
}

// Without an EnvironmentManager the point lies within 10 units of the fish, so wandering still
// works.
Vector2 RandomArenaPoint(const FishBehavior& fish) {
    if (EnvironmentManager::IsInstanceValid()) return EnvironmentManager::Instance()->RandomPoint();
    Vector2 p = fish.transform().position();
    return p + engine::Random::Global().InsideUnitCircle() * 10.0f;
}

FishBehavior* PlayerFish() {
    if (GamePlayManager* gm = ArenaMatch::Manager()) return dynamic_cast<FishBehavior*>(gm->Player());
    return nullptr;
}

// The scan's hits that carry one of `tags` (the others still take their places in the limit).
const std::vector<engine::Collider2D*>& ScanHits(Vector2 centre, float radius, const std::vector<std::string>& tags) {
    // The buffer is shared and refilled by each call, so a caller must finish with the returned
    // list before anything scans again.
    static std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapCircleNonAlloc(centre, radius, hits, BotBrain::kMaxScanHits, engine::Physics2D::kAllLayers,
                                             [&tags](const engine::Collider2D& c) {
                                                 return std::find(tags.begin(), tags.end(), c.gameObject()->tag()) != tags.end();
                                             });
    return hits;
}
}  // namespace

// The count restarts at the first request in a new frame, so nothing else has to reset it. With a
// limit of 3, the first three calls in a frame get true and the fourth gets false.
bool BotBrain::PathBudget::Take() {
    Budget& b = TheBudget();
    if (b.frame != engine::Time::frameCount()) {
        b.frame = engine::Time::frameCount();
        b.used = 0;
    }
    if (b.used >= b.limit) return false;
    ++b.used;
    return true;
}

int BotBrain::PathBudget::Used() {
    Budget& b = TheBudget();
    return b.frame == engine::Time::frameCount() ? b.used : 0;
}

// At least 1, since a limit of 0 would leave path requests pending for ever.
void BotBrain::PathBudget::SetLimit(int limit) { TheBudget().limit = std::max(1, limit); }

// Both timers start at 0, so the first Tick scans and plans a path at once. The target, corners
// and pending request of a reused bot are cleared too.
void BotBrain::Init(const BotLevelBase& level, Vector2 position) {
    BotLevel = level;
    nextPosition = position;
    timeIntervalScan = timeIntervalUpdate = 0;
    index = 0;
    curPath.Clear();
    corners.clear();
    curTargetType = TargetEnum::None;
    CurTargetCollider = nullptr;
    wasStopped = false;
    pathPending = false;
    pathFailures = 0;
}

TargetEnum BotBrain::priorityTargetType(const FishBehavior& fish) const {
    float maxEnergy = static_cast<float>(fish.Data.FishData.MaxEnergy);
    // A fish with no maximum energy counts as empty instead of dividing by zero. With a
    // PercentSwitchTarget of 0.5, 50 of 100 energy still sends the bot to food and 51 sends it
    // after fish.
    float ratio = maxEnergy > 0 ? fish.CurEnergy / maxEnergy : 0;
    return ratio <= BotLevel.PercentSwitchTarget ? TargetEnum::Collectable : TargetEnum::Fish;
}

// The corners stay, so the fish keeps its old course until the next Tick, where the zeroed timer
// lets it scan.
void BotBrain::DropTarget() {
    CurTargetCollider = nullptr;
    curTargetType = TargetEnum::None;
    timeIntervalScan = 0;
}

// Clears the collider but leaves the kind. IsTargetTimeout finds a kind without its collider at
// the end of the next Tick and drops the target, so the new scan comes one Tick later.
void BotBrain::CheckAndResetTarget(TargetEnum kind) {
    if (curTargetType == kind) CurTargetCollider = nullptr;
}

void BotBrain::ResetScan() { DropTarget(); }

void BotBrain::Tick(FishBehavior& fish, float dt) {
    timeIntervalScan -= dt;
    timeIntervalUpdate -= dt;
    engine::NavMeshAgent2D* agent = fish.agent.Get();
    bool stopped = wasStopped || (agent && agent->isStopped);
    // After a halt the old target is stale, so the bot starts over with a fresh scan. Scan leaves
    // timeIntervalUpdate at 0, so the path is planned in this same Tick.
    if (stopped) {
        wasStopped = false;
        if (agent) agent->isStopped = false;
        DropTarget();
        Scan(fish);
        if (timeIntervalUpdate <= 0) {
            TrackingTarget(fish);
            timeIntervalUpdate = engine::Random::Global().Range(BotLevel.IntervalMin, BotLevel.IntervalMax);
        }
    } else {
        if (pathPending) MoveToTaget(fish, nextPosition);
        SteerAlongCorners(fish);
        Vector2 away;
        // Comes after the steering so that the dodge replaces the heading toward the corner.
        if (avoidBlades && EvadeHeading(fish, away)) fish.Move(away, Utils::ToAngle(away));
        // A fish, player or pickup target is not scanned or planned again while it lasts. The path
        // leads to where it was at the scan; at the path's end IsTargetTimeout lets go and the
        // next Tick looks again.
        if (curTargetType == TargetEnum::None || curTargetType == TargetEnum::Moving) {
            if (timeIntervalScan <= 0) Scan(fish);
            if (timeIntervalUpdate <= 0) {
                TrackingTarget(fish);
                timeIntervalUpdate = engine::Random::Global().Range(BotLevel.IntervalMin, BotLevel.IntervalMax);
            }
        }
    }
    if (IsTargetTimeout(fish)) DropTarget();
}

// Low energy narrows the search to food whatever the level prefers, except for Moving, which makes
// Scan skip the search. The number of tags matters too: Scan turns to algae only when there is a
// single tag.
std::vector<std::string> BotBrain::TagsFor(TargetEnum first, TargetEnum priority) {
    bool fishFirst = priority == TargetEnum::Fish;
    switch (first) {
        case TargetEnum::Fish: return fishFirst ? std::vector<std::string>{"Fish", "Collectable"}
                                                : std::vector<std::string>{"Collectable"};
        case TargetEnum::Moving: return {"Moving"};
        case TargetEnum::Player: return fishFirst ? std::vector<std::string>{"Player", "Fish"}
                                                  : std::vector<std::string>{"Collectable"};
        case TargetEnum::Collectable:
        case TargetEnum::None:
        default: return {"Collectable"};
    }
}

// Leaves kind at None when the answer is false. On a built mesh a catchable sushi costs one path
// query per call, so a crowd of them can use up the frame's budget.
bool BotBrain::CheckTarget(FishBehavior& fish, engine::Collider2D* col, TargetEnum& kind) {
    kind = TargetEnum::None;
    if (!col) return false;
    if (col->CompareTag("Player") || col->CompareTag("Fish")) {
        auto* other = col->GetComponentInParent<FishBehavior>();
        if (other && !other->isDead && other->CanCatch() && !other->Data.IsBoss) {
            kind = col->CompareTag("Player") ? TargetEnum::Player : TargetEnum::Fish;
            return true;
        }
        return false;
    }
    if (col->CompareTag("Collectable")) {
        auto* sushi = col->GetComponent<SushiCollect>();
        if (!sushi || !sushi->CanCatch()) return false;
        engine::NavMesh2D* mesh = engine::NavMesh2D::Active();
        if (mesh && mesh->IsBuilt()) {
            // Out of path queries this frame: not a target now.
            if (!PathBudget::Take()) return false;
            if (!mesh->PathExists(fish.transform().position(), sushi->transform().position())) return false;
        }
        kind = TargetEnum::Collectable;
        return true;
    }
    return false;
}

void BotBrain::Scan(FishBehavior& fish) {
    timeIntervalScan = BotLevel.IntervalScan;
    TargetEnum priority = priorityTargetType(fish);
    if (engine::Collider2D* held = CurTargetCollider.Get()) {
        if (priority == curTargetType && held->gameObject()->activeInHierarchy()) return;
        CurTargetCollider = nullptr;
    }
    curTargetType = TargetEnum::None;
    CurTargetCollider = nullptr;
    Vector2 centre = fish.transform().position();
    debugScanPos = {centre.x, centre.y, 0};
    debugScanRadius = BotLevel.Range;

    std::vector<std::string> tags = TagsFor(BotLevel.TargetFirst, priority);
    bool moving = std::find(tags.begin(), tags.end(), "Moving") != tags.end();
    if (!moving) {
        const auto& hits = ScanHits(centre, BotLevel.Range, tags);
        std::vector<engine::Collider2D*> candidates, algae;
        for (engine::Collider2D* c : hits) {
            if (!c || std::find(tags.begin(), tags.end(), c->gameObject()->tag()) == tags.end()) continue;
            // The fish's own colliders (a bot's "Fish", the autoplay player's "Player").
            if ((c->CompareTag("Fish") || c->CompareTag("Player")) && c->GetComponentInParent<FishBehavior>() == &fish)
                continue;
            if (c->CompareTag("Collectable") && c->GetComponent<AlgaeEnergy>()) algae.push_back(c);
            else candidates.push_back(c);
        }
        engine::Collider2D* best = nullptr;
        float bestDist = 0;
        for (engine::Collider2D* c : candidates) {
            TargetEnum kind;
            if (!CheckTarget(fish, c, kind)) continue;
            // A catchable player wins at any distance. Fish and food compete by distance alone, so
            // sushi at 3 units beats a fish at 5.
            if (kind == TargetEnum::Player) {
                best = c;
                break;
            }
            float d = Vector2::Distance(centre, c->transform().position());
            if (!best || d < bestDist) {
                best = c;
                bestDist = d;
            }
        }
        TargetEnum kind;
        // The loop keeps the collider but not its kind, so the check runs again to learn it. For
        // sushi this spends another path query.
        if (best && CheckTarget(fish, best, kind)) {
            CurTargetCollider = best;
            curTargetType = kind;
        } else if (!algae.empty() && tags.size() <= 1) {
            for (engine::Collider2D* c : algae)
                if (auto* a = c->GetComponent<AlgaeEnergy>(); a && a->CanCatch()) {
                    CurTargetCollider = c;
                    curTargetType = TargetEnum::Collectable;
                    break;
                }
        }
    }
    if (curTargetType == TargetEnum::None) RandomMove(fish);
    timeIntervalUpdate = 0;
}

void BotBrain::RandomMove(FishBehavior& fish) {
    if (curTargetType != TargetEnum::None) return;
    FishBehavior* player = PlayerFish();
    // Range leaves out its upper end, so 20 of the 100 possible values head for the player. A
    // brain that steers the player's own fish must not pick itself.
    bool toPlayer = engine::Random::Global().Range(0, 100) < 20 && player && player != &fish && !player->isDead &&
                    player->gameObject()->activeInHierarchy();
    nextPosition = toPlayer ? Vector2(player->transform().position()) : RandomArenaPoint(fish);
    curTargetType = TargetEnum::Moving;
    MoveToTaget(fish, nextPosition);
    fish.Rush(false);
}

void BotBrain::TrackingTarget(FishBehavior& fish) {
    if (curTargetType == TargetEnum::None) return;
    if (engine::Collider2D* c = CurTargetCollider.Get()) nextPosition = c->transform().position();
    dist = Vector2::Distance(fish.transform().position(), nextPosition);
    MoveToTaget(fish, nextPosition);
    float maxEnergy = static_cast<float>(fish.Data.FishData.MaxEnergy);
    float ratio = maxEnergy > 0 ? fish.CurEnergy / maxEnergy : 0;
    // RushRate is compared with a distance: at 6, a target 5 units away is rushed and one 6 units
    // away is not. The energy must also be at or above the level where the bot turns to food.
    bool rush = BotLevel.CanActiveRush && ratio >= BotLevel.PercentSwitchTarget &&
                ArenaMatch::Setup().mapMode() != MapMode::SnowBall && dist < BotLevel.RushRate;
    fish.Rush(rush);
}

void BotBrain::MoveToTaget(FishBehavior& fish, Vector2 target) {
    index = 0;
    Vector2 from = fish.transform().position();
    engine::NavMesh2D* mesh = engine::NavMesh2D::Active();
    if (!mesh || !mesh->IsBuilt()) {
        // No mesh (tools, tests): head straight for the point.
        curPath.Clear();
        curPath.status = engine::NavMeshPathStatus::PathComplete;
        curPath.corners = {from, target};
    } else {
        if (!PathBudget::Take()) {
            // Out of path queries: keep the current path and ask again on the next frame.
            nextPosition = target;
            pathPending = true;
            return;
        }
        pathPending = false;
        engine::NavMeshPath2D path;
        // A partial path counts as success. The attempts share one path object, so the last one
        // tried is what ends up in curPath.
        auto tryPath = [&](Vector2 to) {
            return mesh->CalculatePath(from, to, path) && path.status != engine::NavMeshPathStatus::PathInvalid;
        };
        if (!tryPath(target)) {
            ++pathFailures;
            if (engine::Collider2D* c = CurTargetCollider.Get())
                engine::log::Error("----> WRONG POSITION: {}", c->gameObject()->name());
            CurTargetCollider = nullptr;
            // Moving with a full scan interval makes the bot swim elsewhere for a while instead of
            // choosing the same unreachable target on the next Tick.
            curTargetType = TargetEnum::Moving;
            timeIntervalScan = BotLevel.IntervalScan;
            nextPosition = RandomArenaPoint(fish);
            if (!PathBudget::Take()) {
                // Out of path queries: the other point is asked for on the next frame.
                pathPending = true;
                return;
            }
            if (!tryPath(nextPosition)) {
                engine::log::Error("----> WRONG POSITION 2: {}", fish.name());
                FishBehavior* player = PlayerFish();
                nextPosition = player ? Vector2(player->transform().position()) : from;
                bool ok = PathBudget::Take() && tryPath(nextPosition);
                // Nothing reachable: the fish stands off the mesh. It swims straight back
                // onto the nearest part of it instead of idling there.
                Vector2 onMesh;
                if (!ok && mesh->SamplePosition(from, kBackToMeshReach, onMesh)) {
                    path.Clear();
                    path.status = engine::NavMeshPathStatus::PathPartial;
                    path.corners = {from, onMesh};
                    nextPosition = onMesh;
                }
            }
        }
        curPath = std::move(path);
    }
    corners = curPath.corners;
    SteerAlongCorners(fish);
}

void BotBrain::SteerAlongCorners(FishBehavior& fish) {
    if (corners.empty() || index >= corners.size()) return;
    Vector2 pos = fish.transform().position();
    float radius = fish.agent ? fish.agent->radius : 1.0f;
    // A path normally begins at the fish, so its first corner is passed at once: at (0,0) with
    // radius 1 and corners (0,0) and (5,0), the index moves to 1 and the heading is (1,0).
    if (Vector2::Distance(pos, corners[index]) <= radius) {
        ++index;
        if (index >= corners.size()) return;
    }
    Vector2 dir = (corners[index] - pos).Normalized();
    if (dir.SqrMagnitude() <= 0) return;
    fish.Move(dir, Utils::ToAngle(dir));
}

// Finds the nearest fish bearing down on this one and leaves away untouched when there is none.
// For a rival at (0,0) heading (1,0) and us at (3,1), dir is (0.95,0.32) and side is (0,1), so
// away is about (0.58,0.81). At (3,-1) side flips and the dodge goes down instead.
bool BotBrain::EvadeHeading(FishBehavior& fish, Vector2& away) const {
    constexpr float kReach = 4.5f;
    Vector2 pos = fish.transform().position();
    static const std::vector<std::string> fishTag{"Fish"};
    const auto& hits = ScanHits(pos, kReach, fishTag);
    float nearest = kReach;
    bool found = false;
    for (engine::Collider2D* c : hits) {
        if (!c || !c->CompareTag("Fish")) continue;
        auto* other = c->GetComponentInParent<FishBehavior>();
        if (!other || other == &fish || other->isDead) continue;
        Vector2 toUs = pos - Vector2(other->transform().position());
        float d = toUs.Magnitude();
        if (d <= 1e-3f || d >= nearest) continue;
        Vector2 dir = toUs / d;
        // Coming at us: its heading within about 45 degrees of the line to us.
        if (other->CurDirection.x * dir.x + other->CurDirection.y * dir.y < 0.7f) continue;
        // Sidestep: away from it and across its line.
        Vector2 side{-other->CurDirection.y, other->CurDirection.x};
        if (side.x * dir.x + side.y * dir.y < 0) side = -side;
        away = (dir + side).Normalized();
        nearest = d;
        found = true;
    }
    return found;
}

// Length of the way still to swim along the corners. At (0,0) with (3,0) and (3,4) left it is 3 +
// 4 = 7, not the straight 5. A finished or empty path gives 0, which IsTargetTimeout takes as
// arrival.
float BotBrain::RemainingDistance(const FishBehavior& fish) const {
    if (corners.empty() || index >= corners.size()) return 0;
    Vector2 pos = fish.transform().position();
    float d = Vector2::Distance(pos, corners[index]);
    for (size_t i = index + 1; i < corners.size(); ++i) d += Vector2::Distance(corners[i - 1], corners[i]);
    return d;
}

bool BotBrain::IsTargetTimeout(FishBehavior& fish) {
    if (curTargetType == TargetEnum::None) return true;
    Vector2 pos = fish.transform().position();
    if (EnvironmentManager::IsInstanceValid() && EnvironmentManager::Instance()->IsOutBound(pos, 0.2f)) return true;
    if (curTargetType == TargetEnum::Fish || curTargetType == TargetEnum::Player) {
        engine::Collider2D* c = CurTargetCollider.Get();
        if (!c) return true;
        auto* other = c->GetComponentInParent<FishBehavior>();
        if (!other || other->isDead) return true;
    }
    if (curTargetType == TargetEnum::Collectable) {
        engine::Collider2D* c = CurTargetCollider.Get();
        if (!c) return true;
        auto* pickup = c->GetComponent<Collectable>();
        if (!pickup || !pickup->CanCatch()) return true;
    }
    if (pathPending) return false;  // its path is on the way
    float stopping = fish.agent ? fish.agent->stoppingDistance : 0;
    if (RemainingDistance(fish) <= stopping) return true;
    dist = Vector2::Distance(pos, nextPosition);
    return dist <= 0.1f;
}
