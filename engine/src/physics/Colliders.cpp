/*
 * Turns collider components into the scaled shapes the physics world makes its fixtures from, and
 * tells that world when a shape or a body changes. A shape setter stores its value and calls
 * MarkShapeDirty; Rebuild then calls BuildShapes, which gathers what the subclass's AppendShapes
 * adds. A non-null proxy_ means the collider is registered, and before that setters only store
 * values. Rigidbody2D changes go through RefreshColliders, since the world remembers each
 * collider's body.
 */
#include <cmath>

#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "physics/Triangulate.h"

namespace engine {

namespace {
constexpr float kWeld = 0.006f;  // a little above Box2D's welding distance
// Must not exceed b2_maxPolygonVertices: CreateFixtures skips a polygon with more points.
constexpr int kMaxPolygonVertices = 8;
// Box2D stops the process on shapes it cannot hull; points past this are refused first.
constexpr float kMaxShapeCoordinate = 1e6f;

// A NaN fails both comparisons, so it is refused along with infinities.
bool Usable(Vector2 p) { return std::fabs(p.x) <= kMaxShapeCoordinate && std::fabs(p.y) <= kMaxShapeCoordinate; }

Vector2 Scaled(Vector2 p, Vector2 s) { return {p.x * s.x, p.y * s.y}; }

// The offset is added before scaling, so it scales too: point (1, 0) with offset (1, 0) and scale
// (2, 1) lands at (4, 0). One unusable point drops the whole outline.
void AppendPolygon(std::vector<ColliderShape>& out, const std::vector<Vector2>& local, Vector2 offset,
                   Vector2 scale) {
    std::vector<Vector2> pts;
    pts.reserve(local.size());
    for (const Vector2& p : local) {
        Vector2 q = Scaled(p + offset, scale);
        if (!Usable(q)) {  // also not finite
            log::Error("PolygonCollider2D:: a point ({}, {}) is not finite or too far out; the polygon is skipped", q.x,
                       q.y);
            return;
        }
        pts.push_back(q);
    }
    pts = geom::Clean(pts, kWeld);
    // Either winding passes here, as a negative scale on one axis mirrors the outline and flips
    // the sign of its area.
    if (pts.size() < 3 || std::fabs(geom::SignedArea2(pts)) < 1e-6f) return;
    for (auto& piece : geom::ConvexPieces(pts, kMaxPolygonVertices)) {
        piece = geom::Clean(piece, kWeld);
        if (piece.size() < 3 || geom::SignedArea2(piece) < 1e-6f) continue;
        ColliderShape s;
        s.kind = ColliderShape::Kind::Polygon;
        s.points = std::move(piece);
        out.push_back(std::move(s));
    }
}
}  // namespace

// ---- Collider2D ----

Collider2D::~Collider2D() = default;

// Needs no rebuild: every fixture is a sensor, and the flag is read when an event is delivered or
// a query runs.
void Collider2D::SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

// The nearest enabled body wins, starting at the collider's own object, so a disabled one lets a
// parent's body take over.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()))
                if (!rb->IsDestroyMarked() && rb->enabled()) return rb;
    return nullptr;
}

void Collider2D::MarkShapeDirty() {
    if (proxy_) PhysicsWorld::Instance().Rebuild(this);
}

std::vector<ColliderShape> Collider2D::BuildShapes(Vector2 scale) const {
    std::vector<ColliderShape> out;
    AppendShapes(out, scale);
    return out;
}

void Collider2D::OnEnable() { PhysicsWorld::Instance().Register(this); }
void Collider2D::OnDisable() {
    if (proxy_) PhysicsWorld::Instance().Unregister(this);
}
// Unregister clears proxy_, so whichever of OnDisable and OnDestroy comes second does nothing.
void Collider2D::OnDestroy() {
    if (proxy_) PhysicsWorld::Instance().Unregister(this);
}

// ---- shapes ----

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    MarkShapeDirty();
}

void CircleCollider2D::AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const {
    // A circle cannot become an ellipse, so the larger axis counts: radius 0.5 under scale (2, -3)
    // gives 1.5.
    float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    ColliderShape c;
    c.kind = ColliderShape::Kind::Circle;
    c.center = Scaled(offset(), scale);
    c.radius = std::fabs(radius_) * s;
    if (!Usable(c.center) || !(c.radius <= kMaxShapeCoordinate)) {  // also not finite
        log::Error("CircleCollider2D:: centre ({}, {}) or radius {} is not finite or too large; skipped", c.center.x,
                   c.center.y, c.radius);
        return;
    }
    if (c.radius > 1e-5f) out.push_back(c);
}

void BoxCollider2D::SetSize(Vector2 s) {
    size_ = s;
    MarkShapeDirty();
}

void BoxCollider2D::AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const {
    // Absolute halves keep the corners counter-clockwise for a negative size; a zero side leaves
    // no area, and AppendPolygon adds nothing.
    float hx = std::fabs(size_.x) / 2, hy = std::fabs(size_.y) / 2;
    AppendPolygon(out, {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}, offset(), scale);
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    MarkShapeDirty();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Setting path 3 when only path 0 exists leaves 1 and 2 empty, and empty paths yield no shape.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

int PolygonCollider2D::GetTotalPointCount() const {
    int n = 0;
    for (auto& p : paths_) n += static_cast<int>(p.size());
    return n;
}

// Each path is a solid polygon of its own; one inside another does not cut a hole.
void PolygonCollider2D::AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const {
    for (auto& path : paths_) AppendPolygon(out, path, offset(), scale);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const {
    ColliderShape c;
    c.kind = ColliderShape::Kind::Chain;
    for (const Vector2& p : points_) {
        Vector2 q = Scaled(p + offset(), scale);
        // Measured from the last point kept, not the last one read: of x = 0, 0.004 and 0.008, the
        // second is dropped and the third stays.
        if (!c.points.empty() && (q - c.points.back()).SqrMagnitude() < kWeld * kWeld) continue;
        c.points.push_back(q);
    }
    if (c.points.size() >= 2) out.push_back(std::move(c));
}

// ---- Rigidbody2D ----

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    RefreshColliders();
}

Vector2 Rigidbody2D::position() const { return transform().position(); }
float Rigidbody2D::rotation() const { return transform().rotation(); }

// Moves the transform at once and keeps its z; the Box2D body follows at the next SyncTransforms.
void Rigidbody2D::MovePosition(Vector2 p) {
    Vector3 cur = transform().position();
    transform().SetPosition({p.x, p.y, cur.z});
}

void Rigidbody2D::MoveRotation(float degrees) { transform().SetRotation(degrees); }

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Instance().RegisterBody(this, true);
    RefreshColliders();
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Instance().RegisterBody(this, false);
    RefreshColliders();
}

// RefreshBody rebuilds only where the attached body or its static state differs, so colliders
// under a nearer enabled rigidbody keep theirs.
void Rigidbody2D::RefreshColliders() {
    if (IsDestroyMarked() || gameObject()->IsDestroyMarked() || !gameObject()->activeInHierarchy()) return;
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        if (c->isRegistered()) PhysicsWorld::Instance().RefreshBody(c);
}

}  // namespace engine
