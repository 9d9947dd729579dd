#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "physics/PhysicsWorldImpl.h"

namespace engine {

bool Physics2D::queriesHitTriggers = true;

namespace {
b2World* World() { return PhysicsWorld::Instance().impl().world.get(); }

bool Accept(const ColliderProxy* p, int layerMask) {
    if (!p || !p->collider || p->collider->IsDestroyMarked()) return false;
    if (!(static_cast<uint32_t>(layerMask) & (1u << (static_cast<uint32_t>(p->layer) & 31u)))) return false;
    if (!Physics2D::queriesHitTriggers && p->collider->isTrigger()) return false;
    return true;
}

// Gathers the fixtures whose boxes the circle reaches; Finish tests their shapes in the
// colliders' registration order, so the answer does not depend on how the boxes were found.
class CircleQuery {
public:
    CircleQuery(Vector2 c, float r, int mask) : mask_(mask), found_(Lease()) {
        circle_.m_p.Set(c.x, c.y);
        circle_.m_radius = std::max(r, 0.0f);
        xf_.SetIdentity();
    }
    ~CircleQuery() {
        found_.clear();
        if (&found_ != &own_) --depth_;
    }
    CircleQuery(const CircleQuery&) = delete;
    CircleQuery& operator=(const CircleQuery&) = delete;
    void Report(const QueryLeaf& leaf) {
        ColliderProxy* p = leaf.proxy;
        if (!NearBox(leaf.box) || !Accept(p, mask_)) return;
        found_.push_back({p->id, p, leaf.fixture});
    }
    // The colliders met, in registration order, up to `limit` (0: all) of them. Those `keep`
    // refuses are met and counted but not listed; while every collider found fits within the
    // limit their shapes need no test.
    void Finish(size_t limit, const Physics2D::ColliderFilter& keep, std::vector<Collider2D*>& out) {
        // The fixtures of one collider stay together; their order among themselves is of no account.
        std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.id < b.id; });
        size_t colliders = 0;
        for (size_t i = 0; i < found_.size(); ++i) colliders += i == 0 || found_[i].id != found_[i - 1].id;
        const bool fits = limit == 0 || colliders <= limit;
        size_t met = 0;
        for (size_t i = 0; i < found_.size();) {
            size_t j = i;
            while (j < found_.size() && found_[j].id == found_[i].id) ++j;
            Collider2D* c = found_[i].proxy->collider;
            const bool wanted = !keep || keep(*c);
            if (wanted || !fits) {
                bool hit = false;
                for (size_t k = i; k < j && !hit; ++k) hit = Meets(found_[k].fixture);
                if (hit) {
                    ++met;
                    if (wanted) out.push_back(c);
                    if (limit != 0 && met == limit) break;
                }
            }
            i = j;
        }
    }

private:
    // b2TestOverlap of two circles without the general distance routine: the same float
    // steps (centre distance, less both radii, against ten epsilons), so the same answers.
    bool CirclesOverlap(const b2CircleShape& other, const b2Transform& bx) const {
        const b2Vec2 wB = b2Mul(bx, other.m_p);
        const float d = b2Distance(circle_.m_p, wB);
        const float rA = circle_.m_radius, rB = other.m_radius;
        if (d > rA + rB && d > b2_epsilon) return d - (rA + rB) < 10.0f * b2_epsilon;
        return true;
    }

    bool Meets(b2Fixture* f) const {
        const b2Transform& bx = f->GetBody()->GetTransform();
        if (f->GetShape()->GetType() == b2Shape::e_circle)
            return CirclesOverlap(*static_cast<const b2CircleShape*>(f->GetShape()), bx);
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle_, 0, f->GetShape(), child, xf_, bx)) return true;
        return false;
    }

    struct Found {
        uint64_t id;
        ColliderProxy* proxy;
        b2Fixture* fixture;
    };
    // Whether the circle comes within a hair of the shape's exact box: one that stays clear of
    // the box cannot meet the shape, so the general test is spared.
    bool NearBox(const b2AABB& box) const {
        const b2Vec2 c = circle_.m_p;
        const float dx = std::max({box.lowerBound.x - c.x, 0.0f, c.x - box.upperBound.x});
        const float dy = std::max({box.lowerBound.y - c.y, 0.0f, c.y - box.upperBound.y});
        const float reach = circle_.m_radius + 0.01f;
        return dx * dx + dy * dy <= reach * reach;
    }

    b2CircleShape circle_;
    b2Transform xf_;
    int mask_;
    // A few kept buffers spare each query its allocations; a filter that queries again
    // within a query takes the next one, or past them its own.
    std::vector<Found>& Lease() {
        if (depth_ >= kKept) return own_;
        return kept_[depth_++];
    }
    static constexpr int kKept = 4;
    static inline std::vector<Found> kept_[kKept];
    static inline int depth_ = 0;
    std::vector<Found> own_;
    std::vector<Found>& found_;
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(Vector2 p, int mask) : p_(p.x, p.y), mask_(mask) {}
    // Of several colliders under the point, the first registered.
    bool ReportFixture(b2Fixture* f) override {
        ColliderProxy* p = PhysicsWorld::Impl::ProxyOf(f);
        if (!Accept(p, mask_) || !f->TestPoint(p_)) return true;
        if (!found || p->id < foundId) {
            found = p->collider;
            foundId = p->id;
        }
        return true;
    }
    Collider2D* found = nullptr;
    uint64_t foundId = 0;

private:
    b2Vec2 p_;
    int mask_;
};

class RayQuery final : public b2RayCastCallback {
public:
    explicit RayQuery(int mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderProxy* p = PhysicsWorld::Impl::ProxyOf(f);
        if (!Accept(p, mask_)) return -1;
        hit.collider = p->collider;
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        return fraction;  // keep only closer hits
    }
    RaycastHit2D hit;

private:
    int mask_;
};

class RayAllQuery final : public b2RayCastCallback {
public:
    explicit RayAllQuery(int mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderProxy* p = PhysicsWorld::Impl::ProxyOf(f);
        if (!Accept(p, mask_)) return -1;
        auto same = std::find_if(hits_.begin(), hits_.end(), [&](const Hit& h) { return h.hit.collider == p->collider; });
        if (same != hits_.end() && same->hit.fraction <= fraction) return 1;
        RaycastHit2D h;
        h.collider = p->collider;
        h.point = {point.x, point.y};
        h.normal = {normal.x, normal.y};
        h.fraction = fraction;
        if (same != hits_.end()) same->hit = h;
        else hits_.push_back({p->id, h});
        return 1;  // go on to the end of the ray
    }
    // Nearest first; equal distances in registration order, whatever order the tree gave.
    void Finish(std::vector<RaycastHit2D>& out) {
        std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
            return a.hit.fraction != b.hit.fraction ? a.hit.fraction < b.hit.fraction : a.id < b.id;
        });
        for (const Hit& h : hits_) out.push_back(h.hit);
    }

private:
    struct Hit {
        uint64_t id;
        RaycastHit2D hit;
    };
    int mask_;
    std::vector<Hit> hits_;
};
}  // namespace

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleNonAlloc(center, radius, out, 1, layerMask);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask, int limit) {
    std::vector<Collider2D*> out;
    OverlapCircleNonAlloc(center, radius, out, limit, layerMask);
    return out;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::vector<Collider2D*>& results, int limit,
                                     int layerMask, const ColliderFilter& keep) {
    results.clear();
    b2World* w = World();
    if (!w || limit < 0) return 0;
    // A circle that is not a number meets nothing.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || std::isnan(radius)) return 0;
    CircleQuery q(center, radius, layerMask);
    // The grid holds exact boxes; the margin keeps the shapes the overlap test's tolerance
    // lets touch.
    const float reach = std::max(radius, 0.0f) + 0.01f;
    b2AABB box;
    box.lowerBound.Set(center.x - reach, center.y - reach);
    box.upperBound.Set(center.x + reach, center.y + reach);
    PhysicsWorld::Instance().impl().grid.Query(box, static_cast<uint32_t>(layerMask),
                                               [&q](const QueryLeaf& leaf) { q.Report(leaf); });
    q.Finish(static_cast<size_t>(limit), keep, results);
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    b2World* w = World();
    if (!w) return nullptr;
    PointQuery q(point, layerMask);
    b2AABB box;
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    w->QueryAABB(&q, box);
    return q.found;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    b2World* w = World();
    Vector2 dir = direction.Normalized();
    if (!w || dir.SqrMagnitude() == 0 || !(distance > 0)) return {};
    float d = std::isfinite(distance) ? distance : 1e5f;
    Vector2 end = origin + dir * d;
    RayQuery q(layerMask);
    w->RayCast(&q, {origin.x, origin.y}, {end.x, end.y});
    if (q.hit.collider) q.hit.distance = q.hit.fraction * d;
    return q.hit;
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& results,
                          int layerMask) {
    results.clear();
    b2World* w = World();
    Vector2 dir = direction.Normalized();
    if (!w || dir.SqrMagnitude() == 0 || !(distance > 0)) return 0;
    float d = std::isfinite(distance) ? distance : 1e5f;
    Vector2 end = origin + dir * d;
    RayAllQuery q(layerMask);
    w->RayCast(&q, {origin.x, origin.y}, {end.x, end.y});
    q.Finish(results);
    for (auto& h : results) h.distance = h.fraction * d;
    return static_cast<int>(results.size());
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto& m = PhysicsWorld::Impl::LayerMasks();
    if (ignore) {
        m[size_t(a)] &= ~(1u << b);
        m[size_t(b)] &= ~(1u << a);
    } else {
        m[size_t(a)] |= (1u << b);
        m[size_t(b)] |= (1u << a);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return !(PhysicsWorld::Impl::LayerMasks()[size_t(a)] & (1u << b));
}

void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= kLayerCount) return;
    for (int other = 0; other < kLayerCount; ++other) IgnoreLayerCollision(layer, other, !(mask & (1u << other)));
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    if (layer < 0 || layer >= kLayerCount) return 0;
    return PhysicsWorld::Impl::LayerMasks()[size_t(layer)];
}

void Physics2D::ResetLayerCollisions() { PhysicsWorld::Impl::LayerMasks().fill(0xFFFFFFFFu); }

void Physics2D::SyncTransforms() { PhysicsWorld::Instance().SyncTransforms(); }
void Physics2D::Simulate(float dt) { PhysicsWorld::Instance().Step(dt); }

// ---- Collider2D queries that need the world ----

bool Collider2D::OverlapPoint(Vector2 p) const {
    auto* px = static_cast<ColliderProxy*>(proxy_);
    if (!px || !px->body) return false;
    for (b2Fixture* f : px->fixtures)
        if (f->TestPoint({p.x, p.y})) return true;
    return false;
}

Rect Collider2D::bounds() const {
    auto* px = static_cast<ColliderProxy*>(proxy_);
    if (!px || !px->body || px->fixtures.empty()) return {};
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    const b2Transform& xf = px->body->GetTransform();
    for (b2Fixture* f : px->fixtures)
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, xf, child);
            if (first) box = a;
            else box.Combine(a);
            first = false;
        }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace engine
