#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/TriggerHandler2D.h"
#include "World.h"
#include "physics/PhysicsWorldImpl.h"

namespace engine {

namespace {
b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
// A body place Box2D can take; a transform that is not finite leaves the body where it was.
bool Placeable(Vector2 p, float rot) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(rot); }

bool SameScale(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; }

// Box2D keeps a body's place to itself and its solver. A step here runs no solver, so bodies
// are placed as the solver places a moving body: the transform set, then each fixture's box
// moved in the tree with its displacement. The tree keeps a box fattened along the way while
// the shape stays inside it, instead of re-inserting the fixture at nearly every step as
// b2Body::SetTransform does (it moves with no displacement). Members are reached through
// explicit instantiation, which the language exempts from access checks.
template <class Tag, typename Tag::type Member>
struct MemberOf {
    friend typename Tag::type Access(Tag) { return Member; }
};
struct BodyTransform {
    using type = b2Transform b2Body::*;
    friend type Access(BodyTransform);
};
struct BodySweep {
    using type = b2Sweep b2Body::*;
    friend type Access(BodySweep);
};
template struct MemberOf<BodyTransform, &b2Body::m_xf>;
template struct MemberOf<BodySweep, &b2Body::m_sweep>;

// Contacts: the flags word and the update Box2D keeps to its contact manager, and the flag
// values (protected names, read through a class derived for that alone).
struct ContactFlagsWord {
    using type = uint32 b2Contact::*;
    friend type Access(ContactFlagsWord);
};
struct ContactUpdate {
    using type = void (b2Contact::*)(b2ContactListener*);
    friend type Access(ContactUpdate);
};
template struct MemberOf<ContactFlagsWord, &b2Contact::m_flags>;
template struct MemberOf<ContactUpdate, &b2Contact::Update>;
struct ContactFlagBits : b2Contact {
    static constexpr uint32 kTouching = e_touchingFlag, kEnabled = e_enabledFlag, kFilter = e_filterFlag;
    // The island flag belongs to the solver, which never runs here: it marks a contact
    // already updated by an earlier pass.
    static constexpr uint32 kSettled = e_islandFlag;
};

// b2TestOverlap of two circles without the general distance routine: the same float steps
// (centre distance, less both radii, against ten epsilons), so the same answers.
bool CirclesTouch(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b, const b2Transform& xb) {
    const float d = b2Distance(b2Mul(xa, a.m_p), b2Mul(xb, b.m_p));
    const float rA = a.m_radius, rB = b.m_radius;
    if (d > rA + rB && d > b2_epsilon) return d - (rA + rB) < 10.0f * b2_epsilon;
    return true;
}

b2FixtureProxy* ProxyOfChild(b2Fixture* f, int32 child) {
    // GetAABB answers the first member of the child's b2FixtureProxy.
    return reinterpret_cast<b2FixtureProxy*>(const_cast<b2AABB*>(&f->GetAABB(child)));
}

bool MovedFor(b2Body* b, uint64_t pass) {
    const auto* p = reinterpret_cast<const ColliderProxy*>(b->GetUserData().pointer);
    return !p || p->movedFor == pass;
}

// b2ContactManager::Collide, with pairs of sensor circles settled by the circle test instead
// of the general one (every fixture here is a sensor, so a step only tells which pairs touch),
// and pairs whose bodies both stayed where they were since the last pass left as they were.
// The world has no joints, so a pair may touch when one of its bodies is dynamic.
void CollideContacts(b2ContactManager& cm, uint64_t pass) {
    b2Contact* c = cm.m_contactList;
    while (c) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        const int32 ia = c->GetChildIndexA(), ib = c->GetChildIndexB();
        b2Body* ba = fa->GetBody();
        b2Body* bb = fb->GetBody();
        uint32& flags = c->*Access(ContactFlagsWord{});
        if (flags & ContactFlagBits::kFilter) {
            if ((ba->GetType() != b2_dynamicBody && bb->GetType() != b2_dynamicBody) ||
                (cm.m_contactFilter && !cm.m_contactFilter->ShouldCollide(fa, fb))) {
                b2Contact* gone = c;
                c = gone->GetNext();
                cm.Destroy(gone);
                continue;
            }
            flags &= ~ContactFlagBits::kFilter;
        }
        const bool activeA = ba->IsAwake() && ba->GetType() != b2_staticBody;
        const bool activeB = bb->IsAwake() && bb->GetType() != b2_staticBody;
        if (!activeA && !activeB) {
            c = c->GetNext();
            continue;
        }
        if (!cm.m_broadPhase.TestOverlap(ProxyOfChild(fa, ia)->proxyId, ProxyOfChild(fb, ib)->proxyId)) {
            b2Contact* gone = c;
            c = gone->GetNext();
            cm.Destroy(gone);
            continue;
        }
        if ((flags & ContactFlagBits::kSettled) && !MovedFor(ba, pass) && !MovedFor(bb, pass)) {
            c = c->GetNext();
            continue;
        }
        flags |= ContactFlagBits::kSettled;
        if (fa->GetType() == b2Shape::e_circle && fb->GetType() == b2Shape::e_circle && (fa->IsSensor() || fb->IsSensor())) {
            // b2Contact::Update of a sensor pair.
            flags |= ContactFlagBits::kEnabled;
            const bool was = (flags & ContactFlagBits::kTouching) != 0;
            const bool touching = CirclesTouch(*static_cast<const b2CircleShape*>(fa->GetShape()), ba->GetTransform(),
                                               *static_cast<const b2CircleShape*>(fb->GetShape()), bb->GetTransform());
            c->GetManifold()->pointCount = 0;
            if (touching) flags |= ContactFlagBits::kTouching;
            else flags &= ~ContactFlagBits::kTouching;
            if (!was && touching && cm.m_contactListener) cm.m_contactListener->BeginContact(c);
            if (was && !touching && cm.m_contactListener) cm.m_contactListener->EndContact(c);
        } else {
            (c->*Access(ContactUpdate{}))(cm.m_contactListener);
        }
        c = c->GetNext();
    }
}

// A move longer than this in one step is a jump (a respawn, a teleport), not a swim: its box
// is not stretched along it.
constexpr float kMaxSweep = 2.0f;

void PlaceBody(b2BroadPhase& broadPhase, b2Body* body, b2Vec2 position, float angle) {
    if (!body->IsEnabled()) {  // no fixture is in the tree
        body->SetTransform(position, angle);
        return;
    }
    b2Transform& xf = body->*Access(BodyTransform{});
    b2Sweep& sweep = body->*Access(BodySweep{});
    const b2Transform from = xf;
    xf.q.Set(angle);
    xf.p = position;
    sweep.c = b2Mul(xf, sweep.localCenter);
    sweep.a = angle;
    sweep.c0 = sweep.c;
    sweep.a0 = angle;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2FixtureProxy* proxy = ProxyOfChild(f, child);
            b2AABB before;
            shape->ComputeAABB(&before, from, child);
            shape->ComputeAABB(&proxy->aabb, xf, child);
            b2Vec2 d = proxy->aabb.GetCenter() - before.GetCenter();
            if (std::fabs(d.x) > kMaxSweep || std::fabs(d.y) > kMaxSweep) d.SetZero();
            broadPhase.MoveProxy(proxy->proxyId, proxy->aabb, d);
        }
    }
}

// The proxy's fixtures in the query grid: after they are made, before they go, after a move.
void GridAdd(QueryGrid& grid, ColliderProxy* p) {
    p->leaves.clear();
    p->leaves.reserve(p->fixtures.size());
    const uint32_t layerBit = 1u << (static_cast<uint32_t>(p->layer) & 31u);
    for (b2Fixture* f : p->fixtures) p->leaves.push_back({p, f, 0, layerBit});
    for (QueryLeaf& leaf : p->leaves) grid.Add(leaf);
}
void GridRemove(QueryGrid& grid, ColliderProxy* p) {
    for (QueryLeaf& leaf : p->leaves) grid.Remove(leaf);
    p->leaves.clear();
}
void GridMove(QueryGrid& grid, ColliderProxy* p) {
    for (QueryLeaf& leaf : p->leaves) grid.Move(leaf);
}

void ClearFixtureData(ColliderProxy* p) {
    if (!p->body) return;
    for (b2Fixture* f = p->body->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
}

// Handlers of one side: the collider's object and, when it differs, its rigidbody's object.
template <class H>
using HandlerList = std::vector<std::pair<Ref<Component>, H*>>;

template <class H>
HandlerList<H> HandlersOf(Collider2D* c) {
    HandlerList<H> out;
    auto collect = [&](GameObject* go) {
        for (auto& comp : go->components())
            if (!comp->IsDestroyMarked())
                if (H* h = dynamic_cast<H*>(comp.get())) out.emplace_back(comp.get(), h);
    };
    collect(c->gameObject());
    if (Rigidbody2D* rb = c->attachedRigidbody())
        if (rb->gameObject() != c->gameObject()) collect(rb->gameObject());
    return out;
}

}  // namespace

struct PhysicsAccess {
    static ColliderProxy* Proxy(Collider2D* c) { return static_cast<ColliderProxy*>(c->proxy_); }
};

namespace {

template <class H>
struct HandlerCache;
template <>
struct HandlerCache<ITriggerHandler2D> {
    static uint64_t& Epoch(ColliderProxy* p) { return p->triggerHandlersEpoch; }
    static auto& List(ColliderProxy* p) { return p->triggerHandlers; }
};
template <>
struct HandlerCache<ICollisionHandler2D> {
    static uint64_t& Epoch(ColliderProxy* p) { return p->collisionHandlersEpoch; }
    static auto& List(ColliderProxy* p) { return p->collisionHandlers; }
};

// HandlersOf, remembered on the collider's record until a component or parent changes.
// Handlers marked for destruction meanwhile are skipped by the caller.
template <class H>
std::shared_ptr<const HandlerList<H>> CachedHandlersOf(Collider2D* c) {
    ColliderProxy* p = PhysicsAccess::Proxy(c);
    if (!p) return std::make_shared<const HandlerList<H>>(HandlersOf<H>(c));
    uint64_t epoch = GetWorld().structureEpoch;
    auto& list = HandlerCache<H>::List(p);
    if (!list || HandlerCache<H>::Epoch(p) != epoch) {
        list = std::make_shared<const HandlerList<H>>(HandlersOf<H>(c));
        HandlerCache<H>::Epoch(p) = epoch;
    }
    return list;
}

template <class H>
void Call(H* h, ContactEventKind kind, Collider2D* other);

template <>
void Call<ITriggerHandler2D>(ITriggerHandler2D* h, ContactEventKind kind, Collider2D* other) {
    switch (kind) {
        case ContactEventKind::Enter: h->OnTriggerEnter2D(other); break;
        case ContactEventKind::Stay: h->OnTriggerStay2D(other); break;
        case ContactEventKind::Exit: h->OnTriggerExit2D(other); break;
    }
}

template <>
void Call<ICollisionHandler2D>(ICollisionHandler2D* h, ContactEventKind kind, Collider2D* other) {
    switch (kind) {
        case ContactEventKind::Enter: h->OnCollisionEnter2D(other); break;
        case ContactEventKind::Stay: h->OnCollisionStay2D(other); break;
        case ContactEventKind::Exit: h->OnCollisionExit2D(other); break;
    }
}

template <class H>
void DeliverSide(const Ref<Collider2D>& self, const Ref<Collider2D>& other, ContactEventKind kind) {
    Collider2D* s = self.Get();
    if (!s || !other.Get() || s->IsDestroyMarked()) return;
    const auto handlers = CachedHandlersOf<H>(s);
    for (auto& [ref, handler] : *handlers) {
        Component* comp = ref.Get();
        Collider2D* o = other.Get();
        if (!comp || comp->IsDestroyMarked() || !o) continue;
        if (kind != ContactEventKind::Exit && (o->IsDestroyMarked() || !self.Get())) return;
        Call<H>(handler, kind, o);
    }
}
}  // namespace

std::array<uint32_t, 32>& PhysicsWorld::Impl::LayerMasks() {
    static std::array<uint32_t, 32> masks = [] {
        std::array<uint32_t, 32> m{};
        m.fill(0xFFFFFFFFu);
        return m;
    }();
    return masks;
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    ColliderProxy* pa = ProxyOf(contact->GetFixtureA());
    ColliderProxy* pb = ProxyOf(contact->GetFixtureB());
    if (!pa || !pb || pa == pb) return;
    auto key = Key(pa->id, pb->id);
    auto it = pairs.find(key);
    if (it == pairs.end()) {
        ContactPair p;
        bool aFirst = pa->id < pb->id;
        p.a = aFirst ? pa->collider : pb->collider;
        p.b = aFirst ? pb->collider : pa->collider;
        it = pairs.emplace(key, p).first;
        pairsBySecond.insert({key.second, key.first});
    }
    ++it->second.count;
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    ColliderProxy* pa = ProxyOf(contact->GetFixtureA());
    ColliderProxy* pb = ProxyOf(contact->GetFixtureB());
    if (!pa || !pb) return;
    auto it = pairs.find(Key(pa->id, pb->id));
    if (it != pairs.end() && it->second.count > 0) --it->second.count;
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    ColliderProxy* pa = ProxyOf(fa);
    ColliderProxy* pb = ProxyOf(fb);
    if (!pa || !pb || pa == pb) return false;
    if (pa->rb && pa->rb == pb->rb) return false;  // parts of one body
    auto& masks = LayerMasks();
    uint32_t la = static_cast<uint32_t>(pa->layer) & 31u, lb = static_cast<uint32_t>(pb->layer) & 31u;
    return (masks[la] & (1u << lb)) && (masks[lb] & (1u << la));
}

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld w;
    return w;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Static teardown: objects may already be gone, so only forget them.
    for (ColliderProxy* p : impl_->proxies) delete p;
    impl_->proxies.clear();
}

namespace {
b2World* EnsureWorld(PhysicsWorld& self, PhysicsWorld::Impl& im) {
    if (!im.world) {
        im.world = std::make_unique<b2World>(b2Vec2(0, 0));
        im.world->SetContactListener(&im);
        im.world->SetContactFilter(&im);
        im.world->SetAllowSleeping(false);
        im.world->SetContinuousPhysics(false);
        Engine::Instance().AddModule(&self);
    }
    return im.world.get();
}

void CreateFixtures(ColliderProxy* p) {
    Collider2D* c = p->collider;
    for (const ColliderShape& s : c->BuildShapes(p->scale)) {
        b2FixtureDef fd;
        fd.isSensor = true;
        fd.density = 1;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(p);
        switch (s.kind) {
            case ColliderShape::Kind::Circle: {
                b2CircleShape cs;
                cs.m_p = B2(s.center);
                cs.m_radius = s.radius;
                fd.shape = &cs;
                p->fixtures.push_back(p->body->CreateFixture(&fd));
                break;
            }
            case ColliderShape::Kind::Polygon: {
                if (s.points.size() < 3 || s.points.size() > b2_maxPolygonVertices) break;
                b2Vec2 v[b2_maxPolygonVertices];
                for (size_t i = 0; i < s.points.size(); ++i) v[i] = B2(s.points[i]);
                b2PolygonShape ps;
                ps.Set(v, static_cast<int32>(s.points.size()));  // input is cleaned and convex
                fd.shape = &ps;
                p->fixtures.push_back(p->body->CreateFixture(&fd));
                break;
            }
            case ColliderShape::Kind::Chain: {
                for (size_t i = 0; i + 1 < s.points.size(); ++i) {
                    b2EdgeShape es;
                    es.SetTwoSided(B2(s.points[i]), B2(s.points[i + 1]));
                    fd.shape = &es;
                    p->fixtures.push_back(p->body->CreateFixture(&fd));
                }
                break;
            }
        }
    }
}

void CreateBody(b2World* world, QueryGrid& grid, ColliderProxy* p) {
    Collider2D* c = p->collider;
    Transform& t = c->transform();
    Vector3 pos = t.position();
    Vector3 sc = t.lossyScale();
    p->pos = {pos.x, pos.y};
    p->rot = t.rotation();
    if (!Placeable(p->pos, p->rot)) {  // Box2D stops the process on such a body
        log::Error("PhysicsWorld:: '{}' is placed at ({}, {}) turned {}; its body starts at the origin",
                   c->gameObject()->name(), pos.x, pos.y, p->rot);
        p->pos = {0, 0};
        p->rot = 0;
    }
    p->scale = {sc.x, sc.y};
    p->transformStamp = t.changeStamp();
    p->layer = c->gameObject()->layer();
    Rigidbody2D* rb = c->attachedRigidbody();
    p->rb = rb;
    p->dynamic = rb && rb->bodyType() != RigidbodyType2D::Static;
    b2BodyDef bd;
    bd.type = p->dynamic ? b2_dynamicBody : b2_staticBody;
    bd.position = B2(p->pos);
    bd.angle = p->rot * kDeg2Rad;
    bd.gravityScale = 0;
    bd.fixedRotation = true;
    bd.allowSleep = false;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(p);
    p->body = world->CreateBody(&bd);
    p->fixtures.clear();
    CreateFixtures(p);
    GridAdd(grid, p);
}

void DestroyBody(b2World* world, QueryGrid& grid, ColliderProxy* p) {
    if (!p->body) return;
    GridRemove(grid, p);
    ClearFixtureData(p);  // the ends Box2D reports now are ours to settle
    world->DestroyBody(p->body);
    p->body = nullptr;
    p->fixtures.clear();
}
}  // namespace

void PhysicsWorld::Register(Collider2D* c) {
    if (!c || c->proxy_ || c->IsDestroyMarked()) return;
    Impl& im = *impl_;
    b2World* world = EnsureWorld(*this, im);
    auto* p = new ColliderProxy();
    p->collider = c;
    p->id = im.nextSerial++;
    p->index = im.proxies.size();
    im.proxies.push_back(p);
    c->proxy_ = p;
    CreateBody(world, im.grid, p);
    im.WatchTransform(p, c->transform());
}

void PhysicsWorld::Unregister(Collider2D* c) {
    auto* p = static_cast<ColliderProxy*>(c ? c->proxy_ : nullptr);
    if (!p) return;
    Impl& im = *impl_;
    // Settle every pair of this collider now, while both sides are still alive.
    std::vector<ContactEvent> exits;
    for (const auto& key : im.PairKeysOf(p->id)) {
        auto it = im.pairs.find(key);
        if (it == im.pairs.end()) continue;
        if (it->second.entered) exits.push_back({ContactEventKind::Exit, it->first, it->second.a, it->second.b});
        im.ErasePair(it);
    }
    if (im.world) DestroyBody(im.world.get(), im.grid, p);
    im.UnwatchTransform(p);
    // Swap-remove from the list.
    size_t idx = p->index;
    if (idx < im.proxies.size() && im.proxies[idx] == p) {
        im.proxies[idx] = im.proxies.back();
        im.proxies[idx]->index = idx;
        im.proxies.pop_back();
    }
    c->proxy_ = nullptr;
    delete p;
    for (auto& e : exits) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        bool trigger = (a && a->isTrigger()) || (b && b->isTrigger());
        if (trigger) {
            DeliverSide<ITriggerHandler2D>(e.a, e.b, ContactEventKind::Exit);
            DeliverSide<ITriggerHandler2D>(e.b, e.a, ContactEventKind::Exit);
        } else {
            DeliverSide<ICollisionHandler2D>(e.a, e.b, ContactEventKind::Exit);
            DeliverSide<ICollisionHandler2D>(e.b, e.a, ContactEventKind::Exit);
        }
    }
}

namespace {
// New fixtures for a collider whose pairs stay open: their counts restart from zero and
// the next step tells which still touch (the rest get their exit then).
void RebuildProxy(PhysicsWorld::Impl& im, ColliderProxy* p, bool newBody) {
    for (const auto& key : im.PairKeysOf(p->id))
        if (auto it = im.pairs.find(key); it != im.pairs.end()) it->second.count = 0;
    p->movedFor = im.contactPass;
    if (newBody) {
        DestroyBody(im.world.get(), im.grid, p);
        CreateBody(im.world.get(), im.grid, p);
        return;
    }
    ClearFixtureData(p);
    GridRemove(im.grid, p);
    for (b2Fixture* f : p->fixtures) p->body->DestroyFixture(f);
    p->fixtures.clear();
    CreateFixtures(p);
    GridAdd(im.grid, p);
}
}  // namespace

void PhysicsWorld::Rebuild(Collider2D* c) {
    auto* p = static_cast<ColliderProxy*>(c ? c->proxy_ : nullptr);
    if (!p || !impl_->world) return;
    Vector3 sc = c->transform().lossyScale();
    p->scale = {sc.x, sc.y};
    RebuildProxy(*impl_, p, false);
}

void PhysicsWorld::RefreshBody(Collider2D* c) {
    auto* p = static_cast<ColliderProxy*>(c ? c->proxy_ : nullptr);
    if (!p || !impl_->world || c->IsDestroyMarked()) return;
    Rigidbody2D* rb = c->attachedRigidbody();
    bool dynamic = rb && rb->bodyType() != RigidbodyType2D::Static;
    if (p->rb.Get() == rb && p->dynamic == dynamic) return;
    RebuildProxy(*impl_, p, true);
}

void PhysicsWorld::RegisterBody(Rigidbody2D* rb, bool add) {
    Impl& im = *impl_;
    auto& v = im.bodies;
    // A body leaves its slot empty (the list keeps its order); one that comes back goes last.
    if (rb->bodySlot_ < v.size() && v[rb->bodySlot_].Get() == rb) {
        v[rb->bodySlot_] = Ref<Rigidbody2D>();
        ++im.emptiedBodies;
    }
    rb->bodySlot_ = static_cast<size_t>(-1);
    if (add) {
        rb->bodySlot_ = v.size();
        v.emplace_back(rb);
    }
}


namespace {
void SyncProxy(PhysicsWorld::Impl& im, b2BroadPhase& broadPhase, ColliderProxy* p) {
    Collider2D* c = p->collider;
    Transform& t = c->transform();
    if (t.changeStamp() != p->transformStamp) {
        Vector3 pos = t.position();
        float rot = t.rotation();
        Vector3 sc = t.lossyScale();
        p->transformStamp = t.changeStamp();
        if (!SameScale(p->scale, {sc.x, sc.y})) {
            p->scale = {sc.x, sc.y};
            RebuildProxy(im, p, false);
        }
        if ((pos.x != p->pos.x || pos.y != p->pos.y || rot != p->rot) && Placeable({pos.x, pos.y}, rot)) {
            p->pos = {pos.x, pos.y};
            p->rot = rot;
            PlaceBody(broadPhase, p->body, B2(p->pos), rot * kDeg2Rad);
            GridMove(im.grid, p);
            p->movedFor = im.contactPass;
        }
    }
    int layer = c->gameObject()->layer();
    if (layer != p->layer) {
        p->layer = layer;
        GridRemove(im.grid, p);
        GridAdd(im.grid, p);
        for (b2Fixture* f : p->fixtures) f->Refilter();
        p->body->SetTransform(B2(p->pos), p->rot * kDeg2Rad);  // look for new pairs this step
        GridMove(im.grid, p);
        p->movedFor = im.contactPass;
    }
}
}  // namespace

void PhysicsWorld::SyncTransforms() {
    Impl& im = *impl_;
    if (!im.world) return;
    // In registration order, so the tree sees the same moves in the same order every run. Only
    // transforms whose change stamp moved are read; the bodies never get a velocity (the step
    // runs no solver), so nothing else needs resetting. A proxy whose transform kept its stamp
    // and whose object kept its layer has nothing to do, so unless some layer changed only the
    // proxies of the transforms listed as changed are visited, in the same order.
    auto& broadPhase = const_cast<b2ContactManager&>(im.world->GetContactManager()).m_broadPhase;
    const bool all = im.syncAll || Transform::ChangedOverflowed() || im.syncedLayerEpoch != GameObject::LayerEpoch();
    im.changedBuffer.swap(Transform::Changed());
    Transform::ClearChanged();
    im.syncAll = false;
    im.syncedLayerEpoch = GameObject::LayerEpoch();
    if (all) {
        for (size_t i = 0; i < im.proxies.size(); ++i) SyncProxy(im, broadPhase, im.proxies[i]);
    } else {
        // One bit a proxy, by its place in the list: walked in order, each once.
        auto& bits = im.syncBits;
        bits.assign((im.proxies.size() + 63) / 64, 0);
        for (uint32_t w : im.changedBuffer) {
            if (w >= im.watches.size()) continue;
            for (const ColliderProxy* p : im.watches[w].proxies) bits[p->index / 64] |= uint64_t{1} << (p->index % 64);
        }
        for (size_t word = 0; word < bits.size(); ++word)
            for (uint64_t b = bits[word]; b; b &= b - 1)
                SyncProxy(im, broadPhase, im.proxies[word * 64 + static_cast<size_t>(__builtin_ctzll(b))]);
    }
    im.changedBuffer.clear();
}

void PhysicsWorld::FixedStep(float dt) { Step(dt); }

void PhysicsWorld::Step(float dt) {
    Impl& im = *impl_;
    if (!im.world) return;
    // Velocities move the transforms; the bodies follow the transforms.
    if (im.emptiedBodies > 64 && im.emptiedBodies * 2 > im.bodies.size()) {
        // Sweep the emptied slots (and bodies destroyed meanwhile) out of the list, in order.
        auto& v = im.bodies;
        size_t out = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            Rigidbody2D* rb = v[i].Get();
            if (!rb) continue;
            rb->bodySlot_ = out;
            v[out++] = v[i];
        }
        v.resize(out);
        im.emptiedBodies = 0;
    }
    for (size_t i = 0, n = im.bodies.size(); i < n && i < im.bodies.size(); ++i) {
        Rigidbody2D* rb = im.bodies[i].Get();
        // Velocities first: most bodies have none, and they sit in the body itself.
        if (!rb || (rb->velocity.x == 0 && rb->velocity.y == 0 && rb->angularVelocity == 0)) continue;
        if (!rb->isActiveAndEnabled() || rb->bodyType() == RigidbodyType2D::Static) continue;
        if (rb->velocity.x != 0 || rb->velocity.y != 0) rb->MovePosition(rb->position() + rb->velocity * dt);
        if (rb->angularVelocity != 0) rb->MoveRotation(rb->rotation() + rb->angularVelocity * dt);
    }
    SyncTransforms();
    // Bodies never move under Box2D (they follow the transforms and carry no velocity) and
    // every fixture is a sensor, so a step is only pair finding and narrow phase: run those
    // directly and skip the island solver, its per-island timers and its body integration.
    (void)dt;
    im.stepping = true;
    auto& contacts = const_cast<b2ContactManager&>(im.world->GetContactManager());
    contacts.FindNewContacts();
    CollideContacts(contacts, im.contactPass++);
    im.stepping = false;

    std::vector<ContactEvent> enters, stays, exits;
    for (auto it = im.pairs.begin(); it != im.pairs.end();) {
        ContactPair& pr = it->second;
        if (pr.count > 0) {
            (pr.entered ? stays : enters).push_back({pr.entered ? ContactEventKind::Stay : ContactEventKind::Enter,
                                                     it->first, pr.a, pr.b});
            ++it;
        } else {
            if (pr.entered) exits.push_back({ContactEventKind::Exit, it->first, pr.a, pr.b});
            im.ErasePair(it);
        }
    }
    auto deliver = [&](const ContactEvent& e) {
        if (e.kind != ContactEventKind::Exit) {
            auto it = im.pairs.find(e.key);
            if (it == im.pairs.end() || it->second.count <= 0) return;  // settled by a handler meanwhile
            Collider2D* a = e.a.Get();
            Collider2D* b = e.b.Get();
            if (!a || !b || a->IsDestroyMarked() || b->IsDestroyMarked()) return;
            if (e.kind == ContactEventKind::Enter) it->second.entered = true;
        }
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        bool trigger = (a && a->isTrigger()) || (b && b->isTrigger());
        if (trigger) {
            DeliverSide<ITriggerHandler2D>(e.a, e.b, e.kind);
            DeliverSide<ITriggerHandler2D>(e.b, e.a, e.kind);
        } else {
            DeliverSide<ICollisionHandler2D>(e.a, e.b, e.kind);
            DeliverSide<ICollisionHandler2D>(e.b, e.a, e.kind);
        }
    };
    for (auto& e : enters) deliver(e);
    for (auto& e : stays) deliver(e);
    for (auto& e : exits) deliver(e);
}

void PhysicsWorld::Shutdown() {
    Impl& im = *impl_;
    for (ColliderProxy* p : im.proxies) {
        if (p->collider) p->collider->proxy_ = nullptr;
        delete p;
    }
    im.proxies.clear();
    im.pairs.clear();
    im.pairsBySecond.clear();
    im.bodies.clear();
    im.emptiedBodies = 0;
    im.grid.Clear();
    im.watches.assign(1, {});
    im.freeWatches.clear();
    im.syncAll = true;
    Transform::ClearChanged();
    im.world.reset();
}

int PhysicsWorld::bodyCount() const { return impl_->world ? impl_->world->GetBodyCount() : 0; }
int PhysicsWorld::contactPairCount() const { return static_cast<int>(impl_->pairs.size()); }

}  // namespace engine
