/*
 * Knows the arena's limits and free points and answers where things may be placed. Four anchors,
 * drawn in by paddings, give the bounds; Init sorts a grid of whole-unit points into listValid and
 * listNotValid by the barriers and the navigation mesh. Until Init has run listValid is empty, and
 * RandomPoint falls back to the centre of the bounds. Some queries pick from listValid, while
 * others work from angles and distances and are only clamped to the bounds, so their points may
 * lie in a barrier.
 */
#include "game/match/EnvironmentManager.h"

#include <algorithm>
#include <cmath>

#include "data/config/GamePlayConfig.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/draw/Camera.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/util/PolygonUtils.h"
#include "framework/util/Utils.h"
#include "game/match/ArenaSetup.h"
#include "game/match/CameraController.h"
#include "game/match/EnvirParallax.h"

using engine::Random;
using engine::Rect;
using engine::Vector2;

namespace {
float AnchorX(const engine::Ref<engine::GameObject>& a) { return a ? a->transform().position().x : 0.0f; }
float AnchorY(const engine::Ref<engine::GameObject>& a) { return a ? a->transform().position().y : 0.0f; }
float Clamp(float v, float lo, float hi) { return CameraController::ClampLowFirst(v, lo, hi); }
// The result is used as an index, so count must be above 0; the callers deal with empty lists
// first.
int Draw(size_t count) { return Random::Global().Range(0, static_cast<int>(count)); }

// Crossing test with half-open edges: a ray through a vertex counts once.
bool Encloses(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // The first test passes only when the edge's ends lie on different sides of p.y, so b.y -
        // a.y cannot be 0 in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // Where p projects onto the edge, later held to 0..1 so that a point past an end measures to
    // that end: from (13, 4) to the edge (0, 0)-(10, 0), t is 1.3, cut to 1, and the distance is
    // 5. An edge of no length measures to a.
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

struct Box {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool Near(Vector2 p, float margin) const {
        return p.x >= minX - margin && p.x <= maxX + margin && p.y >= minY - margin && p.y <= maxY + margin;
    }
};

// Reads poly[0], so the outline must not be empty; Init gives an empty one a default Box instead.
Box BoxOf(const std::vector<Vector2>& poly) {
    Box b{poly[0].x, poly[0].x, poly[0].y, poly[0].y};
    for (const Vector2& v : poly) {
        b.minX = std::min(b.minX, v.x);
        b.maxX = std::max(b.maxX, v.x);
        b.minY = std::min(b.minY, v.y);
        b.maxY = std::max(b.maxY, v.y);
    }
    return b;
}

// Whether p lies inside the outline or closer than `radius` to one of its edges.
bool WithinReach(const std::vector<Vector2>& poly, const Box& box, Vector2 p, float radius) {
    // The cheap box test spares the walk over the edges for points far from the barrier.
    if (poly.size() < 3 || !box.Near(p, radius)) return false;
    if (Encloses(poly, p)) return true;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if (SegmentDistance(p, poly[j], poly[i]) < radius) return true;
    return false;
}
}  // namespace

void EnvironmentManager::Awake() {
    if (!IsInstanceValid()) singleton = this;  // the map scene's arena answers at once
}

// A missing anchor counts as 0. The paddings move the bounds inwards: Left at -50 with PaddingLeft
// 2 gives -48.
float EnvironmentManager::MinXBound() const { return AnchorX(Left) + PaddingLeft; }
float EnvironmentManager::MaxXBound() const { return AnchorX(Right) - PaddingRight; }
float EnvironmentManager::MinYBound() const { return AnchorY(Bottom) + PaddingBottom; }
float EnvironmentManager::MaxYBound() const { return AnchorY(Top) - PaddingTop; }

engine::draw::Camera* EnvironmentManager::GPCamera() const {
    if (!CameraController::IsInstanceValid()) return nullptr;
    return CameraController::Instance()->mCamera.Get();
}

engine::Transform* EnvironmentManager::CameraTrans() const {
    auto* cam = GPCamera();
    return cam ? &cam->transform() : nullptr;
}

float EnvironmentManager::PixelScale() const {
    auto* cam = GPCamera();
    return cam ? cam->aspect() : 1.0f;
}

Rect EnvironmentManager::CameraBound() const {
    auto* cam = GPCamera();
    if (!cam) return {};
    engine::Vector3 p = cam->transform().position();
    return {p.x, p.y, cam->aspect() * cam->orthographicSize, cam->orthographicSize};
}

Vector2 EnvironmentManager::BoundsCenter() const {
    return {(MinXBound() + MaxXBound()) / 2, (MinYBound() + MaxYBound()) / 2};
}

// Reads the current ArenaSetup, so ArenaSetup::Begin has to come first. The lists are cleared
// before they are filled, so a second run does not double the points.
void EnvironmentManager::Init() {
    const auto& cfg = ArenaSetup::Current().Config;
    if (Foreground1) Foreground1->moveSpeed = static_cast<float>(cfg.Fg1Speed);
    if (Foreground2) Foreground2->moveSpeed = static_cast<float>(cfg.Fg2Speed);
    listNotValid.clear();
    listValid.clear();
    listRect.clear();
    for (auto& ref : ListBarrier) {
        engine::GameObject* go = ref.Get();
        if (!go) continue;
        auto* poly = go->GetComponent<engine::PolygonCollider2D>();
        if (!poly || poly->GetTotalPointCount() == 0) continue;
        engine::Vector3 ls = go->transform().localScale();
        engine::Vector3 wp = go->transform().position();
        std::vector<Vector2> mapped;
        // Turns the collider's local points into world points: (1, 2) with scale 2 on both axes
        // and position (10, 0) becomes (12, 4).
        for (const Vector2& p : poly->GetPath(0)) mapped.push_back({p.x * ls.x + wp.x, p.y * ls.y + wp.y});
        listRect.push_back(std::move(mapped));
    }
    // A negative, infinite or NaN radius counts as 0, which leaves just the inside tests.
    const float radius = std::isfinite(AgentRadius) ? std::max(0.0f, AgentRadius) : 0.0f;
    std::vector<Box> boxes;
    for (const auto& poly : listRect) boxes.push_back(poly.empty() ? Box{} : BoxOf(poly));
    // The map's navigation mesh: a point near a barrier or the edge must lie within the reach a
    // fish's path search has (the radius and four cells), or a fish placed there stands still.
    const engine::NavMesh2D* mesh = nullptr;
    if (auto* surface = gameObject()->GetComponent<engine::NavMeshSurface2D>(); surface && surface->mesh().IsBuilt())
        mesh = &surface->mesh();
    // An agent radius of 0.5 and cells of 0.25 give a reach of 1.5.
    const float reach = mesh ? std::max(0.0f, mesh->settings().agentRadius) + 4 * mesh->settings().cellSize : 0.0f;
    const float minX = MinXBound(), maxX = MaxXBound(), minY = MinYBound(), maxY = MaxYBound();
    // Samples the mesh only for points within reach of a bound or a barrier's box; points further
    // away are taken as on it, which saves a search for each. Without a built mesh nothing counts
    // as off it.
    auto offMesh = [&](Vector2 p) {
        if (!mesh) return false;
        bool near = p.x - minX < reach || maxX - p.x < reach || p.y - minY < reach || maxY - p.y < reach;
        for (size_t i = 0; i < boxes.size() && !near; ++i) near = listRect[i].size() >= 3 && boxes[i].Near(p, reach);
        Vector2 hit;
        return near && !mesh->SamplePosition(p, reach, hit);
    };
    // The cast cuts towards zero, so bounds of -48.7 and 48.7 give -48 to 48, inside the arena.
    const int x0 = static_cast<int>(minX), x1 = static_cast<int>(maxX);
    const int y0 = static_cast<int>(minY), y1 = static_cast<int>(maxY);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            Vector2 p{static_cast<float>(x), static_cast<float>(y)};
            // Inside a barrier, or so near one that a fish placed there would overlap it and
            // stand off the navigation mesh (which keeps the agent radius from barriers).
            bool inside = false;
            for (size_t i = 0; i < listRect.size(); ++i) {
                const auto& poly = listRect[i];
                if (PolygonUtils::isInside(poly, static_cast<int>(poly.size()), p) ||
                    WithinReach(poly, boxes[i], p, radius)) {
                    inside = true;
                    break;
                }
            }
            if (!inside) inside = offMesh(p);
            (inside ? listNotValid : listValid).push_back(p);
        }
    }
    if (listValid.empty())
        engine::log::Error("EnvironmentManager::Init:: no valid spawn point in the bounds; random points fall back to "
                           "the centre of the bounds");
}

// A positive offset narrows the bounds: with a right bound of 48 and offset 1, x 47.5 is out. A
// point right on the limit is still in.
bool EnvironmentManager::IsOutBound(Vector2 p, float offset) const {
    return p.x > MaxXBound() - offset || p.x < MinXBound() + offset || p.y > MaxYBound() - offset ||
           p.y < MinYBound() + offset;
}

Vector2 EnvironmentManager::RandomPoint() const {
    if (listValid.empty()) return BoundsCenter();
    return listValid[static_cast<size_t>(Draw(listValid.size()))];
}

Vector2 EnvironmentManager::RandomPointNotInCamera() const {
    if (listValid.empty()) return BoundsCenter();
    Rect b = CameraBound();
    std::vector<Vector2> candidates;
    for (const Vector2& p : listValid) {
        bool inside = b.x - b.width < p.x && p.x < b.x + b.width && b.y - b.height < p.y && p.y < b.y + b.height;
        if (!inside) candidates.push_back(p);
    }
    // When the view covers every valid point, the draw is made from the whole list, as Draw needs
    // at least one entry.
    const auto& from = candidates.empty() ? listValid : candidates;
    return from[static_cast<size_t>(Draw(from.size()))];
}

// Compares squared distances, which order the same as real ones and need no root. On a tie the
// earlier point in the list wins, and with no valid points p comes back unchanged.
Vector2 EnvironmentManager::NearestValidPoint(Vector2 p) const {
    const Vector2* best = nullptr;
    float bestSq = 0;
    for (const Vector2& q : listValid) {
        float d = (q - p).SqrMagnitude();
        if (!best || d < bestSq) {
            best = &q;
            bestSq = d;
        }
        if (d == 0) break;
    }
    return best ? *best : p;
}

Vector2 EnvironmentManager::RandomPointWithLength(Vector2 curPos, float length) const {
    Vector2 d = (RandomPoint() - curPos).Normalized();
    return {Clamp(d.x * length, MinXBound(), MaxXBound()), Clamp(d.y * length, MinYBound(), MaxYBound())};
}

Vector2 EnvironmentManager::RandomPointWithAngleAndLength(Vector2 o, float lengthMin, float lengthMax, float angleMin,
                                                          float angleMax) const {
    float a = Random::Global().Range(angleMin, angleMax) * engine::kDeg2Rad;
    float l = Random::Global().Range(lengthMin, lengthMax);
    return {Clamp(o.x + l * std::cos(a), MinXBound(), MaxXBound()), Clamp(o.y + l * std::sin(a), MinYBound(), MaxYBound())};
}

std::deque<Vector2> EnvironmentManager::GetListPosition(int number, int row) const {
    std::deque<Vector2> q;
    if (row <= 0) return q;
    // Whole-number division drops the remainder: number 10 and row 3 give 3 columns, so 9 points,
    // and a number below row gives none. The points are cell centres, filled column by column from
    // the lower left: across 0 to 30, x is 5, 15 and 25.
    int columns = number / row;
    if (columns <= 0) return q;
    float w = (MaxXBound() - MinXBound()) / static_cast<float>(columns);
    float h = (MaxYBound() - MinYBound()) / static_cast<float>(row);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < row; ++j)
            q.push_back({MinXBound() + w * static_cast<float>(i) + w / 2, MinYBound() + h * static_cast<float>(j) + h / 2});
    return q;
}

Vector2 EnvironmentManager::ClaimPoint(Vector2 p) const {
    return {Clamp(p.x, MinXBound(), MaxXBound()), Clamp(p.y, MinYBound(), MaxYBound())};
}

Vector2 EnvironmentManager::RandomPointWithSide(Vector2 curPos, float curAngle, float margin) const {
    // The window is centred opposite curAngle: 0 with margin 30 accepts 150 to 210.
    float lo = curAngle + 180 - margin, hi = curAngle + 180 + margin;
    std::vector<Vector2> side;
    for (const Vector2& p : listValid) {
        float a = Utils::ToAngle((p - curPos).Normalized());
        if (a >= lo && a <= hi) side.push_back(p);
    }
    // The fallback point is only clamped to the bounds, not checked against the barriers.
    if (side.empty()) return RandomPointWithAngle(curPos, curAngle + margin);
    return side[static_cast<size_t>(Draw(side.size()))];
}

Vector2 EnvironmentManager::RandomPointWithAngle(Vector2 o, float angle) const {
    float a = (angle + Random::Global().Range(0.0f, 180.0f)) * engine::kDeg2Rad;
    float l = Random::Global().Range(10.0f, 30.0f);
    return ClaimPoint({o.x + l * std::cos(a), o.y + l * std::sin(a)});
}

Vector2 EnvironmentManager::RandomPointWithDistance(Vector2 curPos, float length) const {
    // Takes the angle from curPos towards the world origin and adds 45 to 135 degrees, so the
    // target lies to the side of that line rather than along it.
    float a = (Utils::ToAngle(Vector2{0, 0} - curPos) + 90 + Random::Global().Range(-45.0f, 45.0f)) * engine::kDeg2Rad;
    return ClaimPoint({curPos.x + length * std::cos(a), curPos.y + length * std::sin(a)});
}

Vector2 EnvironmentManager::RandomPointInCamera() const {
    Rect b = CameraBound();
    std::vector<float> xs, ys;
    // Steps of 0.5 from edge to edge; a half width of 8 gives 33 values. The small tolerance keeps
    // the far edge in when rounding pushes the sum slightly above it.
    for (float x = b.x - b.width; x <= b.x + b.width + 1e-4f; x += 0.5f) xs.push_back(x);
    for (float y = b.y - b.height; y <= b.y + b.height + 1e-4f; y += 0.5f) ys.push_back(y);
    if (xs.empty() || ys.empty()) return ClaimPoint({b.x, b.y});
    float x = xs[static_cast<size_t>(Draw(xs.size()))];
    // Drawing x and y separately picks from the full grid without building it.
    float y = ys[static_cast<size_t>(Draw(ys.size()))];
    return ClaimPoint({x, y});
}
