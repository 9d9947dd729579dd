// The spawn grid of every shipped map: each point keeps the fish's radius from every barrier
// and lies where a fish can swim to open water.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ArenaFixture.h"
#include "data/config/GameConfigManager.h"
#include "engine/nav/NavMesh2D.h"
#include "game/match/MapDefinition.h"
#include "game/match/MapSceneBuilder.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// Measures the spawn grid in EnvironmentManager's listValid against the barrier outlines of the
// map definition, and asks the nav mesh for a path from its points to open water. The helpers here
// work out the distance from a point to a segment and from that to an outline, independently of
// the code that built the grid. The fixture registers the scenes. A test then loads GamePlay
// alone, adds the map scene to it and calls Init on the environment before it reads the grid.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Projects p on the line and clamps to the segment's ends. For a (0, 0), b (4, 0), p (6, 3), t
    // is 24 / 16 = 1.5, clamped to 1, so the distance is taken from b. A segment of zero length
    // would divide by zero and uses a instead.
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

// 0 inside the outline, else the distance to its nearest edge.
float PolygonDistance(const std::vector<Vector2>& poly, Vector2 p) {
    if (PolygonUtils::isInside(poly, static_cast<int>(poly.size()), p)) return 0;
    float d = std::numeric_limits<float>::max();
    // The remainder joins the last point back to the first, so the closing edge is measured too.
    for (size_t i = 0; i < poly.size(); ++i) d = std::min(d, SegmentDistance(p, poly[i], poly[(i + 1) % poly.size()]));
    return d;
}

class SpawnPointTest : public ArenaTest {
protected:
    // False when the load is not done within 20 frames or has failed, so a caller can assert on
    // the one result.
    static bool Load(const std::string& name, engine::LoadSceneMode mode) {
        auto op = engine::SceneManager::LoadSceneAsync(name, mode);
        return FramesUntil([&] { return op->isDone(); }, 20) && !op->failed();
    }
    static void RegisterScenes() {
        auto* services = GameObject::Create("GameServices");
        // Loading a scene in Single mode discards the objects of the scene before it. The
        // configuration has to outlive that, because one registration serves the loads of a whole
        // loop.
        engine::DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        // The builder runs again at each load of GamePlay, so each map gets a fresh camera and
        // CameraController.
        engine::SceneManager::Register("GamePlay", [](engine::Scene&) {
            auto* camGo = GameObject::Create("Main Camera");
            camGo->SetTag("MainCamera");
            camGo->AddComponent<engine::draw::Camera>()->orthographicSize = 12;
            camGo->AddComponent<CameraController>();
        });
        MapSceneBuilder::RegisterAll();
    }
};
}  // namespace

TEST_F(SpawnPointTest, EverySpawnPointOfEveryMapKeepsTheAgentRadiusFromBarriersAndReachesOpenWater) {
    RegisterScenes();
    const auto ids = MapSceneBuilder::MapAssetIds();
    // Guards the loop: an empty or shortened list would otherwise pass without testing its maps.
    ASSERT_EQ(ids.size(), 10u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const MapDefinition def = MapDefinition::Load(id);
        ASSERT_TRUE(Load("GamePlay", engine::LoadSceneMode::Single));
        ASSERT_TRUE(Load(id, engine::LoadSceneMode::Additive));
        auto* env = EnvironmentManager::Instance();
        env->Init();
        EXPECT_FLOAT_EQ(env->AgentRadius, def.AgentRadius);
        ASSERT_FALSE(env->listValid.empty());
        // The world outlines the physics and the mesh use.
        std::vector<std::vector<Vector2>> barriers;
        for (const MapBarrierDef& b : def.Barriers) {
            std::vector<Vector2> world;
            // Points is a flat list of x, y pairs, and a lone last number is left out. A point is
            // scaled first and moved second: x 2 with ScaleX 3 and X 10 lands at 16.
            for (size_t i = 0; i + 1 < b.Points.size(); i += 2)
                world.push_back({b.Points[i] * b.ScaleX + b.X, b.Points[i + 1] * b.ScaleY + b.Y});
            barriers.push_back(std::move(world));
        }
        engine::NavMesh2D* mesh = engine::NavMesh2D::Active();
        ASSERT_NE(mesh, nullptr);
        // Open water: the mesh point nearest the middle of the top edge's band.
        Vector2 open;
        // Snapping to the mesh gives the path queries a goal that lies on it.
        ASSERT_TRUE(mesh->SamplePosition({(env->MinXBound() + env->MaxXBound()) / 2, env->MaxYBound() - 4}, 10, open));
        int tooClose = 0, unreachable = 0;
        for (const Vector2& p : env->listValid) {
            float nearest = std::numeric_limits<float>::max();
            for (const auto& poly : barriers) nearest = std::min(nearest, PolygonDistance(poly, p));
            // A point at exactly the agent's radius still passes.
            if (nearest < def.AgentRadius) {
                // The first five bad points of a map are reported one by one; the totals after the
                // loop show how many there were.
                if (++tooClose <= 5) ADD_FAILURE() << "spawn point (" << p.x << ", " << p.y << ") lies " << nearest
                                                   << " from a barrier";
            }
            engine::NavMeshPath2D path;
            if (!mesh->CalculatePath(p, open, path) || path.status == engine::NavMeshPathStatus::PathInvalid) {
                if (++unreachable <= 5) ADD_FAILURE() << "no path from spawn point (" << p.x << ", " << p.y << ")";
            }
        }
        EXPECT_EQ(tooClose, 0) << "of " << env->listValid.size();
        EXPECT_EQ(unreachable, 0) << "of " << env->listValid.size();
    }
}

TEST_F(SpawnPointTest, TheFirstTutorialMatchStartsOnAFreePointNearTheOrigin) {
    RegisterScenes();
    // The unfinished tutorial puts the start near the origin instead of anywhere on the grid.
    BeginWith([](ArenaSetup& s) { s.IsFinishTutorial = false; });
    struct Case {
        const char* map;
        // Whether (0, 0) is itself a grid point of the map. Where it is not, the start has to be
        // another point of the grid.
        bool originFree;
    } cases[] = {{"onlinearena", false}, {"atlantic", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        ASSERT_TRUE(Load("GamePlay", engine::LoadSceneMode::Single));
        ASSERT_TRUE(Load(c.map, engine::LoadSceneMode::Additive));
        auto* env = EnvironmentManager::Instance();
        env->Init();
        Frame();
        const auto& valid = env->listValid;
        EXPECT_EQ(std::find(valid.begin(), valid.end(), Vector2(0, 0)) != valid.end(), c.originFree);
        Vector2 start = CameraController::Instance()->RandomPos();
        // Compared by exact equality, so RandomPos has to hand back an element of the grid and not
        // a position computed close to one.
        EXPECT_NE(std::find(valid.begin(), valid.end(), start), valid.end()) << start.x << ", " << start.y;
        EXPECT_LT(start.Magnitude(), 15.0f);
        if (c.originFree) {
            EXPECT_EQ(start, Vector2(0, 0));
        }
        // A path leads from there to open water.
        engine::NavMesh2D* mesh = engine::NavMesh2D::Active();
        ASSERT_NE(mesh, nullptr);
        Vector2 open;
        ASSERT_TRUE(mesh->SamplePosition({env->MinXBound() + 6, env->MaxYBound() - 6}, 10, open));
        EXPECT_TRUE(mesh->PathExists(start, open));
    }
}
