#pragma once
// Simple vector shapes and their triangle lists. Shapes are built around the local origin
// in local units, with y up; fills are solid, linear or radial gradients; an optional
// outline is drawn inside the edge. Triangle lists are cached per distinct shape.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/DrawList.h"

namespace engine::draw {

enum class ShapeKind : uint8_t {
    Circle,            // size.x is the diameter
    Ellipse,           // size is the full width and height
    Triangle,          // isosceles, apex up, inside size; or `points` when it holds three
    Rectangle,         // size
    RoundedRectangle,  // size, cornerRadius
    RegularPolygon,    // sides, inside an ellipse of size, first vertex up
    Polygon,           // points (any simple polygon, either winding)
    Ring,              // outer diameter size.x, inner diameter innerDiameter; arc by startAngle/sweep
    Capsule            // size; the shorter side is rounded off
};

enum class FillKind : uint8_t { Solid, Linear, Radial };

struct Fill {
    FillKind kind = FillKind::Solid;
    Color color = Color::White();  // solid colour; gradient start (linear) or centre (radial)
    Color color2 = Color::White(); // gradient end (linear) or edge (radial)
    float angle = 90;              // linear: direction of travel from color to color2, degrees (90: bottom to top)
    Vector2 center{0, 0};          // radial: centre in local units
    float radius = 0;              // radial: distance where color2 is reached; 0: half the larger side
};

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    Vector2 size{1, 1};
    float cornerRadius = 0.1f;
    int sides = 6;
    std::vector<Vector2> points;
    float innerDiameter = 0.5f;
    float startAngle = 0;     // degrees, counter-clockwise from +x
    float sweep = 360;        // degrees; less than 360 makes an arc (or a pie when innerDiameter is 0)
    int segments = 0;         // segments of a full circle; 0 picks by kind
    Fill fill;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;   // local units; 0: no outline

    static Shape Circle(float diameter, Color c);
    static Shape Ellipse(Vector2 size, Color c);
    static Shape Triangle(Vector2 size, Color c);
    static Shape Rectangle(Vector2 size, Color c);
    static Shape RoundedRectangle(Vector2 size, float cornerRadius, Color c);
    static Shape RegularPolygon(int sides, Vector2 size, Color c);
    static Shape Polygon(std::vector<Vector2> points, Color c);
    static Shape Ring(float outerDiameter, float innerDiameter, Color c, float startAngle = 0, float sweep = 360);
    static Shape Capsule(Vector2 size, Color c);

    Shape& WithLinearGradient(Color from, Color to, float angleDegrees = 90);
    Shape& WithRadialGradient(Color centre, Color edge, float radius = 0, Vector2 centerPoint = {0, 0});
    Shape& WithOutline(Color c, float width);

    uint64_t Hash() const;
    bool operator==(const Shape&) const;
};

struct ShapeMesh {
    std::vector<Vertex> vertices;  // triangle list, local units
    engine::Rect bounds;
    float Area() const;            // sum of the triangles' areas
};

// Builds the triangle list of a shape (no cache).
ShapeMesh BuildShapeMesh(const Shape& shape);
// Colour of the shape's fill at a local point.
Color EvaluateFill(const Shape& shape, Vector2 p);

// Meshes by shape: the same description answers the same mesh.
class ShapeCache {
public:
    static std::shared_ptr<const ShapeMesh> Get(const Shape& shape);
    static size_t Size();
    static size_t Bytes();  // vertex memory the table holds
    static void Clear();
};

}  // namespace engine::draw
