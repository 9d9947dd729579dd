// Navigation mesh baking, path queries and an agent walking a path.
#include <cmath>

#include "engine/nav/NavMesh2D.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
std::vector<Vector2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

bool InsideBox(Vector2 p, float x0, float y0, float x1, float y1) {
    return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
}

class NavMeshTest : public EngineTest {
protected:
    static std::vector<std::vector<Vector2>> Barriers() {
        return {
            Box(-1, -10, 1, 6),                                       // the wall
            Box(8, -8, 16, -7), Box(8, 1, 16, 2),                     // pen bottom, top
            Box(8, -8, 9, 2), Box(15, -8, 16, 2),                     // pen left, right
            {{-15, -5}, {-11, -5}, {-11, -1}, {-13, -3}, {-15, -1}},  // a concave rock
        };
    }
    void SetUp() override {
        EngineTest::SetUp();
        // A 40 x 20 field with a wall across most of it (gap at the top) and a sealed pen:
        // a square ring of walls round an open middle.
        ASSERT_TRUE(mesh.Bake({-20, -10, 40, 20}, Barriers()));
        NavMesh2D::SetActive(&mesh);
    }
    void TearDown() override {
        NavMesh2D::SetActive(nullptr);
        EngineTest::TearDown();
    }
    NavMesh2D mesh;
};
}  // namespace

TEST_F(NavMeshTest, PathExistsBetweenOpenPointsAroundTheWall) {
    EXPECT_GT(mesh.polygonCount(), 0);
    NavMeshPath2D path = mesh.CalculatePath({-5, -5}, {5, -5});
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);  // it has to turn round the wall's top
    EXPECT_NEAR(path.corners.front().x, -5, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 5, 1e-3f);
    for (const Vector2& c : path.corners) EXPECT_FALSE(InsideBox(c, -1, -10, 1, 6));
    EXPECT_GT(path.Length(), 20.0f);  // round the wall, not through it
    EXPECT_TRUE(mesh.PathExists({-18, 8}, {18, -8}));
}

TEST_F(NavMeshTest, NoPathIntoASealedBarrier) {
    // Inside the pen: walkable but cut off.
    NavMeshPath2D path = mesh.CalculatePath({-5, -5}, {12, -3});
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(mesh.PathExists({-5, -5}, {12, -3}));
    // Inside a solid barrier: only as far as its edge.
    EXPECT_EQ(mesh.CalculatePath({-5, -5}, {0, -8}).status, NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(mesh.PathExists({-5, -5}, {0, -8}));
    // Far from any walkable ground: nothing.
    EXPECT_EQ(mesh.CalculatePath({-5, -5}, {60, 0}).status, NavMeshPathStatus::PathInvalid);
    // Just off the mesh beside a barrier still counts as reached.
    EXPECT_TRUE(mesh.PathExists({-5, -5}, {1.2f, -5}));
}

TEST_F(NavMeshTest, NearestPointAndSurfaceMoves) {
    Vector2 hit;
    ASSERT_TRUE(mesh.SamplePosition({0, -5}, 3, hit));  // inside the wall: pushed out sideways
    EXPECT_GE(std::fabs(hit.x), 1.0f);
    EXPECT_FALSE(mesh.SamplePosition({0, -5}, 0.2f, hit));
    EXPECT_TRUE(mesh.IsOnMesh({-5, -5}));
    EXPECT_FALSE(mesh.IsOnMesh({0, -5}));
    Vector2 stop = mesh.MoveAlongSurface({-5, -5}, {5, -5});
    EXPECT_LT(stop.x, -1.0f);  // stopped by the wall
}

TEST_F(NavMeshTest, EmptyOrFullyBlockedAreaFailsCleanly) {
    NavMesh2D other;
    EXPECT_FALSE(other.Bake({0, 0, 0, 10}, {}));
    EXPECT_FALSE(other.Bake({0, 0, 10, 10}, {Box(-1, -1, 11, 11)}));
    EXPECT_FALSE(other.IsBuilt());
    EXPECT_FALSE(other.PathExists({1, 1}, {2, 2}));
}

TEST_F(NavMeshTest, AgentReachesItsGoalAlongTheMesh) {
    auto* go = GameObject::Create("bot");
    go->transform().SetPosition({-5, -5});
    auto* agent = go->AddComponent<NavMeshAgent2D>();
    agent->speed = 6;
    agent->updateRotation = true;
    ASSERT_TRUE(agent->SetDestination({5, -5}));
    EXPECT_TRUE(agent->hasPath());
    float first = agent->remainingDistance();
    EXPECT_GT(first, 20.0f);
    bool enteredWall = false;
    bool arrived = FramesUntil(
        [&] {
            Vector2 p = go->transform().position();
            if (InsideBox(p, -1, -10, 1, 6)) enteredWall = true;
            agent->speed = 6 + std::sin(float(Time::frameCount()));  // speed changes every frame
            return !agent->hasPath();
        },
        60 * 30);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(enteredWall);
    Vector2 end = go->transform().position();
    EXPECT_NEAR(end.x, 5, 0.05f);
    EXPECT_NEAR(end.y, -5, 0.05f);
    EXPECT_EQ(agent->remainingDistance(), 0);
}

TEST_F(NavMeshTest, AgentStopsAtTheStoppingDistance) {
    auto* go = GameObject::Create("bot");
    go->transform().SetPosition({-15, 5});
    auto* agent = go->AddComponent<NavMeshAgent2D>();
    agent->stoppingDistance = 2;
    ASSERT_TRUE(agent->SetDestination({-5, 5}));
    ASSERT_TRUE(FramesUntil([&] { return !agent->hasPath(); }, 60 * 20));
    EXPECT_NEAR(Vector2::Distance(go->transform().position(), {-5, 5}), 2, 0.05f);
}

TEST_F(NavMeshTest, AgentWithoutMeshRefuses) {
    NavMesh2D::SetActive(nullptr);
    auto* agent = GameObject::Create("bot")->AddComponent<NavMeshAgent2D>();
    EXPECT_FALSE(agent->SetDestination({1, 1}));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshTest, ChainedSurfaceMovesMatchSingleMoves) {
    // A walk that crosses many polygons and slides along walls, each move starting where the
    // last one ended, against the same moves made on a second mesh in reverse order, where no
    // move starts where an earlier one ended.
    const Vector2 headings[] = {{1, 0.3f}, {0.2f, 1}, {-1, -0.1f}, {0.7f, -1}, {1, 1}, {-0.4f, 1}};
    struct Move {
        Vector2 from, to, end;
    };
    std::vector<Move> moves;
    Vector2 at{-18, -8};
    for (int i = 0; i < 240; ++i) {
        Vector2 to = at + headings[(i / 40) % 6].Normalized() * 0.37f;
        Vector2 end = mesh.MoveAlongSurface(at, to);
        moves.push_back({at, to, end});
        at = end;
    }
    NavMesh2D other;
    ASSERT_TRUE(other.Bake({-20, -10, 40, 20}, Barriers()));
    for (size_t i = moves.size(); i-- > 0;) {
        Vector2 single = other.MoveAlongSurface(moves[i].from, moves[i].to);
        EXPECT_EQ(single.x, moves[i].end.x) << "move " << i;
        EXPECT_EQ(single.y, moves[i].end.y) << "move " << i;
    }
}
