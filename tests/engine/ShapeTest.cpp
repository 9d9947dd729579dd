/*
 * Builds triangle meshes from shape descriptions and checks them by area, vertex position and
 * vertex colour instead of by exact triangles. Expected areas come from geometry, with looser
 * tolerances where a curve is approximated by straight edges. The ShapeCache tests share one
 * static cache, so they clear it before counting entries or bytes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/Shape.h"

using namespace engine;
using namespace engine::draw;

namespace {

struct AreaCase {
    const char* name;
    Shape shape;
    float area;
    float tolerance;  // relative
};

Color Red() { return {1, 0, 0, 1}; }

}  // namespace

TEST(ShapeTest, TriangulatedAreasMatchTheShapes) {
    const float pi = 3.14159265f;
    // A 2 by 2 square less a 1 by 1 corner gives 3, with an inward corner at (1, 1). The next
    // shape lists the same points in the opposite direction and must give the same area.
    Shape lShape = Shape::Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, Red());
    Shape clockwiseL = Shape::Polygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, Red());
    // Each quadrant holds two triangles of area 1.5 that meet at the inner point, so the star
    // covers 4 * 3 = 12.
    Shape star = Shape::Polygon({{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}}, Red());
    // Sizes are full widths, so Circle(2) has radius 1 and area pi. Ring(2, 1) leaves pi * (1 -
    // 0.25), and the 3 by 1 capsule is a 2 by 1 middle plus two half circles of radius 0.5.
    std::vector<AreaCase> cases = {
        {"circle", Shape::Circle(2, Red()), pi, 0.01f},
        {"ellipse", Shape::Ellipse({4, 2}, Red()), 2 * pi, 0.01f},
        {"triangle", Shape::Triangle({2, 2}, Red()), 2, 1e-5f},
        {"rectangle", Shape::Rectangle({2, 3}, Red()), 6, 1e-5f},
        {"rounded rectangle", Shape::RoundedRectangle({2, 1}, 0.25f, Red()), 2 - (4 - pi) * 0.0625f, 0.005f},
        {"hexagon", Shape::RegularPolygon(6, {2, 2}, Red()), 3 * std::sqrt(3.0f) / 2, 1e-4f},
        {"concave L", lShape, 3, 1e-5f},
        {"clockwise L", clockwiseL, 3, 1e-5f},
        {"star", star, 12, 1e-5f},
        {"ring", Shape::Ring(2, 1, Red()), pi * 0.75f, 0.01f},
        {"quarter pie", Shape::Ring(2, 0, Red(), 0, 90), pi / 4, 0.01f},
        {"half arc", Shape::Ring(2, 1, Red(), 0, 180), pi * 0.375f, 0.01f},
        {"capsule", Shape::Capsule({3, 1}, Red()), 2 + pi * 0.25f, 0.01f},
    };
    for (auto& c : cases) {
        ShapeMesh m = BuildShapeMesh(c.shape);
        // The mesh is a plain list with three vertices to a triangle.
        ASSERT_EQ(m.vertices.size() % 3, 0u) << c.name;
        EXPECT_NEAR(m.Area(), c.area, c.area * c.tolerance) << c.name;
    }
}

TEST(ShapeTest, LinearGradientRunsAlongItsAngle) {
    Color bottom{0, 0, 1, 1}, top{1, 1, 0, 1};
    ShapeMesh m = BuildShapeMesh(Shape::Rectangle({2, 4}, Color::White()).WithLinearGradient(bottom, top, 90));
    ASSERT_FALSE(m.vertices.empty());
    for (auto& v : m.vertices) {
        if (v.pos.y < 0) EXPECT_EQ(v.color, bottom);
        else EXPECT_EQ(v.color, top);
    }
    // Left to right: the middle of the side is half way.
    Shape s = Shape::Rectangle({2, 2}, Color::White()).WithLinearGradient(Color::Black(), Color::White(), 0);
    // At angle 0 only x counts: x = 0 is half way across, whatever y is.
    Color mid = EvaluateFill(s, {0, 0.7f});
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
}

TEST(ShapeTest, RadialGradientHasTheCentreColourInTheMiddle) {
    Color centre{1, 1, 1, 1}, edge{0, 0, 0.5f, 1};
    ShapeMesh m = BuildShapeMesh(Shape::Circle(2, Color::White()).WithRadialGradient(centre, edge));
    int centres = 0;
    for (auto& v : m.vertices) {
        float r = v.pos.Magnitude();
        // The mesh has vertices only at the centre and on the rim, where the radius is 1 and the
        // edge colour applies.
        if (r < 1e-5f) {
            EXPECT_EQ(v.color, centre);
            ++centres;
        } else {
            EXPECT_NEAR(r, 1, 1e-4f);
            EXPECT_NEAR(v.color.b, 0.5f, 1e-3f);
            EXPECT_NEAR(v.color.r, 0, 1e-3f);
        }
    }
    // Without this the test would pass on a mesh that has no centre vertex.
    EXPECT_GT(centres, 0);
}

TEST(ShapeTest, OutlineIsABandInsideTheEdge) {
    Color line{0, 1, 0, 1};
    ShapeMesh plain = BuildShapeMesh(Shape::Rectangle({2, 2}, Color::White()));
    ShapeMesh outlined = BuildShapeMesh(Shape::Rectangle({2, 2}, Color::White()).WithOutline(line, 0.1f));
    // The band is 0.1 wide on each side, which leaves 1.8 by 1.8 inside: 4 - 3.24 = 0.76. It lies
    // over the unchanged fill, so its area is added to the total.
    EXPECT_NEAR(outlined.Area() - plain.Area(), 4 - 1.8f * 1.8f, 1e-4f);
    size_t lineVertices = 0;
    for (auto& v : outlined.vertices) {
        EXPECT_LE(std::fabs(v.pos.x), 1 + 1e-5f);
        EXPECT_LE(std::fabs(v.pos.y), 1 + 1e-5f);
        if (v.color == line) ++lineVertices;
    }
    EXPECT_EQ(lineVertices, outlined.vertices.size() - plain.vertices.size());
    // A ring has an outline on both edges.
    ShapeMesh ring = BuildShapeMesh(Shape::Ring(2, 1, Color::White()).WithOutline(line, 0.05f));
    EXPECT_GT(ring.Area(), BuildShapeMesh(Shape::Ring(2, 1, Color::White())).Area());
}

TEST(ShapeTest, CacheAnswersOneMeshPerDistinctShape) {
    ShapeCache::Clear();
    auto a = ShapeCache::Get(Shape::Circle(1, Color::White()));
    auto b = ShapeCache::Get(Shape::Circle(1, Color::White()));
    auto c = ShapeCache::Get(Shape::Circle(1, Color{1, 0, 0, 1}));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(ShapeCache::Size(), 2u);
}

TEST(ShapeTest, CacheOfAnimatedShapesStaysWithinItsMemory) {
    // A shape tweened in size is a new shape every frame.
    ShapeCache::Clear();
    size_t most = 0;
    bool restarted = false;
    for (int i = 0; i < 8000; ++i) {
        size_t before = ShapeCache::Size();
        ShapeCache::Get(Shape::Circle(1 + i * 0.001f, Color::White()).WithOutline(Color::Black(), 0.05f));
        // Each diameter is new, so the count should grow by one; if it does not, the cache has
        // dropped entries.
        if (ShapeCache::Size() <= before) restarted = true;
        most = std::max(most, ShapeCache::Bytes());
    }
    EXPECT_TRUE(restarted);
    // 8 << 20 is 8,388,608 bytes, or 8 MiB.
    EXPECT_LE(most, size_t{8} << 20);
    auto kept = ShapeCache::Get(Shape::Circle(5, Color::White()));
    EXPECT_EQ(ShapeCache::Get(Shape::Circle(5, Color::White())).get(), kept.get());
    ShapeCache::Clear();
}

TEST(ShapeTest, DegenerateShapesGiveNoTriangles) {
    EXPECT_TRUE(BuildShapeMesh(Shape::Polygon({{0, 0}, {1, 1}}, Color::White())).vertices.empty());
    EXPECT_TRUE(BuildShapeMesh(Shape::Polygon({}, Color::White())).vertices.empty());
    // A rectangle without size may still produce triangles, so only the area is checked.
    EXPECT_NEAR(BuildShapeMesh(Shape::Rectangle({0, 0}, Color::White())).Area(), 0, 1e-6f);
}
