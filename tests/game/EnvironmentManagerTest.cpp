// Arena bounds, the spawn grid and the random-point queries.
#include <algorithm>
#include <cmath>

#include "ArenaFixture.h"

using engine::Vector2;

// Checks how an arena turns its anchors, paddings and barriers into spawn points. Init copies each
// usable barrier outline into listRect, then sorts the whole-number points inside the bounds into
// listValid and listNotValid; the random queries are tested after it. Fields such as the paddings
// and AgentRadius are set before Init, and the tests call it again after changing them.
// IsOutBound, GetListPosition and the angle query are used here without Init, on the anchors
// alone.
TEST_F(ArenaTest, GridBoundsTruncateTowardZero) {
    auto* env = MakeArena(-10.5f, 10.5f, -10.5f, 10.5f);
    env->Init();
    // -10.5 becomes -10 and 10.5 becomes 10, which leaves 21 whole numbers on each axis; rounding
    // down would start at -11.
    ASSERT_EQ(env->listValid.size(), 21u * 21u);
    EXPECT_EQ(env->listValid.front(), Vector2(-10, -10));
    EXPECT_EQ(env->listValid[1], Vector2(-10, -9));  // column by column, x outermost
    EXPECT_EQ(env->listValid.back(), Vector2(10, 10));
    // Paddings move the bounds inward before the truncation.
    env->PaddingLeft = 1.7f;  // -8.8 -> -8
    env->PaddingTop = 0.4f;   // 10.1 -> 10
    env->Init();
    EXPECT_EQ(env->listValid.front(), Vector2(-8, -10));
    // x now runs from -8 to 10, 19 columns, and y still from -10 to 10. The exact count also shows
    // that a second Init replaces the old grid instead of adding to it.
    EXPECT_EQ(env->listValid.size(), 19u * 21u);
}

TEST_F(ArenaTest, RandomPointsLieInsideTheBoundsAndOutsideEveryBarrier) {
    auto* env = MakeArena(-30, 30, -20, 20);
    env->PaddingLeft = env->PaddingRight = env->PaddingTop = env->PaddingBottom = 2;
    AddBarrier(env, {-10, 0}, Square(5));
    // Points are offsets from the barrier's position, so the notch vertex (4, 3) sits at (16, 7).
    AddBarrier(env, {12, 4}, {{0, 0}, {8, 0}, {8, 8}, {4, 3}, {0, 8}});  // concave
    env->Init();
    ASSERT_EQ(env->listRect.size(), 2u);
    EXPECT_FALSE(env->listNotValid.empty());
    auto check = [&](Vector2 p) {
        EXPECT_GE(p.x, env->MinXBound());
        EXPECT_LE(p.x, env->MaxXBound());
        EXPECT_GE(p.y, env->MinYBound());
        EXPECT_LE(p.y, env->MaxYBound());
        for (auto& poly : env->listRect) EXPECT_FALSE(PolygonUtils::isInside(poly, int(poly.size()), p));
    };
    // The points are random, so many draws are needed to give a bad one a chance to show up.
    for (int i = 0; i < 400; ++i) {
        check(env->RandomPoint());
        check(env->RandomPointNotInCamera());
    }
}

TEST_F(ArenaTest, BarrierScaleCountsButRotationAndMissingCollidersDoNot) {
    auto* env = MakeArena(-20, 20, -20, 20);
    auto* rotated = AddBarrier(env, {5, 5}, Square(1));
    rotated->transform().SetLocalRotation(45);
    rotated->transform().SetLocalScale({2, 3, 1});
    env->ListBarrier.emplace_back(engine::GameObject::Create("no collider"));
    auto* empty = AddBarrier(env, {0, 0}, {});
    (void)empty;
    env->Init();
    // Three barriers but one outline: an object without a collider and a collider without points
    // are both skipped.
    ASSERT_EQ(env->listRect.size(), 1u);
    EXPECT_EQ(env->listRect[0][0], Vector2(3, 2));  // (-1 * 2 + 5, -1 * 3 + 5), unrotated
    EXPECT_EQ(env->listRect[0][2], Vector2(7, 8));
}

TEST_F(ArenaTest, PointsNotInCameraAvoidTheViewUnlessItCoversEverything) {
    auto* env = MakeArena(-40, 40, -20, 20);
    auto* cc = MakeCamera(5);
    env->Init();
    cc->transform().SetPosition({-20, 0, 0});
    engine::Rect b = env->CameraBound();
    EXPECT_FLOAT_EQ(b.height, 5);
    EXPECT_FLOAT_EQ(b.width, 5 * cc->PixelScale());
    for (int i = 0; i < 300; ++i) {
        Vector2 p = env->RandomPointNotInCamera();
        // width and height are half extents, hence the edges at centre plus and minus them. The
        // comparisons are strict, so a point right on the edge counts as outside the view.
        bool inside = b.x - b.width < p.x && p.x < b.x + b.width && b.y - b.height < p.y && p.y < b.y + b.height;
        EXPECT_FALSE(inside);
    }
    // No grid point is out of view any more, so the query has to give up that condition and still
    // answer with a point of the map.
    cc->mCamera->orthographicSize = 100;  // the view covers the map
    Vector2 any = env->RandomPointNotInCamera();
    EXPECT_GE(any.x, -40);
    EXPECT_LE(any.x, 40);
}

TEST_F(ArenaTest, EmptyGridLogsAndAnswersTheCentre) {
    auto* env = MakeArena(0, 10, 0, 6);
    // The square reaches from -15 to 25 and from -17 to 23, which covers the whole arena.
    AddBarrier(env, {5, 3}, Square(20));
    engine::log::Capture cap;
    env->Init();
    EXPECT_TRUE(env->listValid.empty());
    EXPECT_TRUE(cap.Contains("EnvironmentManager::Init:: no valid spawn point"));
    // The fallback is the middle of the bounds, ((0 + 10) / 2, (0 + 6) / 2), and ignores barriers:
    // here it lies inside one.
    EXPECT_EQ(env->RandomPoint(), Vector2(5, 3));
    EXPECT_EQ(env->RandomPointNotInCamera(), Vector2(5, 3));
}

TEST_F(ArenaTest, IsOutBoundUsesStrictComparisons) {
    auto* env = MakeArena(-10, 10, -5, 5);
    EXPECT_FALSE(env->IsOutBound({0, -5}, 0));
    EXPECT_TRUE(env->IsOutBound({0, -5.01f}, 0));
    // The second argument is a margin taken off each side: 10 - 2 = 8, so 8.5 is out and 8 itself
    // is not.
    EXPECT_TRUE(env->IsOutBound({8.5f, 0}, 2));
    EXPECT_FALSE(env->IsOutBound({8, 0}, 2));
}

TEST_F(ArenaTest, ListPositionIsColumnsOfRowsWithIntegralColumnCount) {
    auto* env = MakeArena(0, 100, 0, 20);
    // Ten positions in two rows make five columns. Cells are 100 / 5 = 20 wide and 20 / 2 = 10
    // high, and each position is a cell's centre.
    auto q = env->GetListPosition(10, 2);
    ASSERT_EQ(q.size(), 10u);
    EXPECT_EQ(q[0], Vector2(10, 5));
    EXPECT_EQ(q[1], Vector2(10, 15));
    EXPECT_EQ(q[2], Vector2(30, 5));
    EXPECT_EQ(env->GetListPosition(10, 3).size(), 9u);  // 10 / 3 gives 3 columns
    // Zero rows give an empty list, not a division by zero.
    EXPECT_TRUE(env->GetListPosition(10, 0).empty());
}

TEST_F(ArenaTest, AngleAndLengthStayWithinTheBounds) {
    auto* env = MakeArena(-10, 10, -10, 10);
    for (int i = 0; i < 200; ++i) {
        Vector2 p = env->RandomPointWithAngleAndLength({0, 0}, 1, 4, 0, 90);
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_GE(p.y, -1e-4f);
        float d = p.Magnitude();
        EXPECT_GE(d, 1 - 1e-3f);
        EXPECT_LE(d, 4 + 1e-3f);
    }
    // Four units at 45 degrees from (9, 9) would end near (11.83, 11.83); each axis is clamped to
    // 10.
    Vector2 far = env->RandomPointWithAngleAndLength({9, 9}, 4, 4, 45, 45);
    EXPECT_EQ(far, Vector2(10, 10));
    EXPECT_EQ(env->ClaimPoint({50, -50}), Vector2(10, -10));
}

TEST_F(ArenaTest, SpawnGridKeepsTheAgentRadiusFromBarriers) {
    auto* env = MakeArena(-20, 20, -20, 20);
    env->AgentRadius = 0.8f;
    // A square of half size 2.5 at the origin: edges at +-2.5, so 3 lies 0.5 away.
    AddBarrier(env, {0, 0}, Square(2.5f));
    // A diamond whose horizontal ray from (10, 5) runs through its right vertex (13, 5).
    AddBarrier(env, {10, 5}, {{0, -3}, {3, 0}, {0, 3}, {-3, 0}});
    env->Init();
    // Exact comparison works because grid points are whole numbers. The lambda reads listValid at
    // each call, so it also serves after the second Init.
    auto valid = [&](Vector2 p) { return std::find(env->listValid.begin(), env->listValid.end(), p) != env->listValid.end(); };
    struct Case {
        Vector2 p;
        bool valid;
    } cases[] = {
        {{0, 0}, false},    // inside
        {{3, 0}, false},    // 0.5 from the edge
        {{3, 3}, false},    // 0.71 from the corner
        {{4, 0}, true},     // 1.5 from the edge
        {{4, 4}, true},     // 2.1 from the corner
        {{10, 5}, false},   // inside, though its ray meets a vertex
        {{11, 5}, false},
        {{14, 5}, true},    // 1 from the tip
        {{-15, -15}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(valid(c.p), c.valid) << c.p.x << ", " << c.p.y;
    // Each grid point lands in one of the two lists, so the sizes add up to the full grid.
    EXPECT_EQ(env->listValid.size() + env->listNotValid.size(), 41u * 41u);
    // Without a radius only the outlines count.
    env->AgentRadius = 0;
    env->Init();
    EXPECT_TRUE(valid({3, 0}));
    EXPECT_FALSE(valid({0, 0}));
}
