// Outlines with thousands of corners become convex pieces that cover them exactly; points
// physics and navigation cannot take are refused before they reach them.
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Signed area by the shoelace sum: positive for counter-clockwise corners, negative for clockwise.
// The unit square gives terms 0, 1, 1, 0, so 2 / 2 = 1. Products are taken in double to keep
// rounding small over thousands of corners.
double Area(const std::vector<Vector2>& poly) {
    double a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a / 2;
}

// A flat bottom and a saw-toothed top, counter-clockwise: about half the corners are reflex.
std::vector<Vector2> Saw(int corners, float width) {
    std::vector<Vector2> p{{0, 0}, {width, 0}};
    int teeth = corners - 2;
    // Walks the top from right to left, from x = width down to 0, with heights switching between 1
    // and 3. The divisor teeth - 1 means corners must be at least 4.
    for (int i = 0; i < teeth; ++i) {
        float x = width - width * float(i) / float(teeth - 1);
        p.push_back({x, i % 2 ? 3.0f : 1.0f});
    }
    return p;
}

// A spiky ring, counter-clockwise.
std::vector<Vector2> Star(int corners, float r0, float r1) {
    std::vector<Vector2> p;
    for (int i = 0; i < corners; ++i) {
        float a = 2 * kPi * float(i) / float(corners);
        // Even corners lie on r0 and odd ones on r1, so the count should be even for the pattern
        // to close.
        float r = i % 2 ? r1 : r0;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

struct OutlineCase {
    const char* name;
    std::vector<Vector2> outline;
    size_t maxPieces;  // near one per reflex corner, well under one per triangle
};

class LargePolygonTest : public EngineTest {};

TEST_F(LargePolygonTest, TwoThousandCornersBecomeConvexPiecesCoveringTheOutline) {
    std::vector<OutlineCase> cases = {
        {"saw", Saw(2000, 200), 1250},
        {"star", Star(2000, 10, 9), 1250},
        {"clockwise saw", {}, 1250},
    };
    cases[2].outline = Saw(2000, 200);
    // Reversing the order makes the outline clockwise and its area negative, which is why the
    // comparison below uses absolute values. The pieces must still come out counter-clockwise.
    std::reverse(cases[2].outline.begin(), cases[2].outline.end());
    for (const auto& c : cases) {
        auto* go = GameObject::Create("rock");
        auto* poly = go->AddComponent<PolygonCollider2D>();
        poly->SetPath(0, c.outline);
        auto shapes = poly->BuildShapes({1, 1});
        double covered = 0;
        for (const auto& s : shapes) {
            ASSERT_EQ(s.kind, ColliderShape::Kind::Polygon) << c.name;
            ASSERT_GE(s.points.size(), 3u) << c.name;
            // Box2D takes at most eight corners in one polygon.
            ASSERT_LE(s.points.size(), 8u) << c.name;
            const auto& p = s.points;
            for (size_t k = 0; k < p.size(); ++k) {
                Vector2 a = p[k], b = p[(k + 1) % p.size()], d = p[(k + 2) % p.size()];
                // The cross product of three neighbouring corners is positive for a left turn and
                // zero on a straight line; the small negative allowance absorbs float rounding.
                float cross = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
                ASSERT_GE(cross, -1e-4f) << c.name << ": a piece is not convex";
            }
            double a = Area(p);
            EXPECT_GT(a, 0) << c.name << ": a piece is not counter-clockwise";
            covered += a;
        }
        // Gaps would make the sum too small and overlaps too large, so matching the outline's area
        // to one part in 10,000 checks for both.
        EXPECT_NEAR(covered, std::fabs(Area(c.outline)), std::fabs(Area(c.outline)) * 1e-4) << c.name;
        EXPECT_LE(shapes.size(), c.maxPieces) << c.name;
        // An outline of n corners holds n - 2 triangles and an eight-corner piece replaces at most
        // six of them. For 2000 corners that is 1998 / 6 = 333 pieces at least, with the + 5
        // rounding up.
        EXPECT_GE(shapes.size(), (c.outline.size() - 2 + 5) / 6) << c.name;
    }
}

TEST_F(LargePolygonTest, TwoThousandCornerBarrierBakesIntoTheMesh) {
    std::vector<Vector2> saw = Saw(2000, 60);
    // Moves the barrier to x from -30 to 30 and y from -2 to 1. The baked area spans x from -40 to
    // 40, so a way round stays open at both ends for the path check below.
    for (Vector2& p : saw) p += Vector2{-30, -2};
    NavMesh2D mesh;
    ASSERT_TRUE(mesh.Bake({-40, -20, 80, 40}, {saw}));
    EXPECT_FALSE(mesh.IsOnMesh({0, -1}));   // inside the barrier
    EXPECT_TRUE(mesh.IsOnMesh({0, -15}));   // open water below it
    EXPECT_TRUE(mesh.PathExists({-38, -15}, {38, 15}));
}

TEST_F(LargePolygonTest, PointsBeyondReachAreRefusedBeforePhysicsAndNavigation) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct PointCase {
        const char* name;
        Vector2 bad;
    };
    // The last point, 1e30, is finite, so a test for infinity and NaN alone would let it through.
    for (const PointCase& c : {PointCase{"infinite", {inf, 0}}, PointCase{"not a number", {0, nan}},
                               PointCase{"far out", {0, 1e30f}}}) {
        engine::log::Capture cap;
        auto* go = GameObject::Create("rock");
        auto* poly = go->AddComponent<PolygonCollider2D>();
        poly->SetPath(0, {{0, 0}, {1, 0}, c.bad});
        EXPECT_TRUE(poly->BuildShapes({1, 1}).empty()) << c.name;
        EXPECT_TRUE(cap.Contains("the polygon is skipped")) << c.name;
    }

    // Bodies placed where Box2D cannot take them: logged, and the step goes on.
    {
        engine::log::Capture cap;
        auto* lost = GameObject::Create("lost");
        lost->transform().SetPosition({nan, 0, 0});
        lost->AddComponent<Rigidbody2D>();
        lost->AddComponent<CircleCollider2D>()->SetRadius(1);
        auto* huge = GameObject::Create("huge");
        huge->AddComponent<CircleCollider2D>()->SetRadius(inf);
        auto* fish = GameObject::Create("fish");
        fish->AddComponent<Rigidbody2D>();
        fish->AddComponent<CircleCollider2D>()->SetRadius(1);
        Physics2D::Simulate(0.02f);
        // This object already took part in a step, so the bad position now reaches an existing
        // body and not one being created.
        fish->transform().SetPosition({inf, 0, 0});
        Physics2D::Simulate(0.02f);
        EXPECT_TRUE(cap.Contains("'lost' is placed at (nan, 0)"));
        EXPECT_TRUE(cap.Contains("radius inf is not finite or too large"));
    }

    engine::log::Capture cap;
    NavMesh2D mesh;
    EXPECT_FALSE(mesh.Bake({0, 0, 100000, 100000}, {}));
    EXPECT_TRUE(cap.Contains("cells, more than 1000000"));
    // This width is 2 to the 32, too large for a 32-bit integer, so it has to be refused before it
    // is turned into one.
    EXPECT_FALSE(mesh.Bake({0, 0, 4294967296.0f, 10}, {}));
    EXPECT_FALSE(mesh.Bake({0, 0, inf, 10}, {}));
    EXPECT_TRUE(cap.Contains("not finite"));
    // A barrier with a bad point is left out; the rest of the mesh is baked.
    ASSERT_TRUE(mesh.Bake({-10, -10, 20, 20}, {{{0, 0}, {1, 0}, {nan, 1}}, {{-5, -5}, {-3, -5}, {-3, -3}}}));
    EXPECT_TRUE(cap.Contains("a barrier has a point that is not finite"));
    // The second barrier still counts although the first was left out: (-4, -4) lies on its
    // slanted edge.
    EXPECT_FALSE(mesh.IsOnMesh({-4, -4}));
    EXPECT_TRUE(mesh.IsOnMesh({5, 5}));
}

}  // namespace
