// Overlap and ray queries, layer masks and polygon paths.
#include <algorithm>

#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class PhysicsQueryTest : public EngineTest {
protected:
    static CircleCollider2D* Dot(Vector2 p, float r = 0.5f, int layer = 0, bool trigger = true) {
        auto* go = GameObject::Create("dot");
        go->transform().SetPosition(p);
        go->SetLayer(layer);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(r);
        c->SetIsTrigger(trigger);
        return c;
    }
};
}  // namespace

TEST_F(PhysicsQueryTest, OverlapCircleAllHonoursRadiusMaskAndLimit) {
    for (int i = 0; i < 10; ++i) Dot({float(i), 0}, 0.25f, i % 2 ? 5 : 0);
    // Centres 0..4 reach a circle of radius 4 round the origin (touching 4.25 counts up to 4).
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 4.0f).size(), 5u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 4.0f, Physics2D::LayerBit(5)).size(), 2u);  // 1 and 3
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 100.0f, Physics2D::kAllLayers, 3).size(), 3u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 5}, 1.0f).empty());
    EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, Physics2D::LayerBit(5)), nullptr);
}

TEST_F(PhysicsQueryTest, QueriesCanSkipTriggers) {
    Dot({0, 0});
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), nullptr);
    Physics2D::queriesHitTriggers = true;
    EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 1), nullptr);
}

TEST_F(PhysicsQueryTest, QueriesSeeMovedObjectsAfterTheStep) {
    auto* c = Dot({0, 0});
    c->transform().SetPosition({10, 0});
    EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f), c);
}

TEST_F(PhysicsQueryTest, DestroyedCollidersLeaveTheQueries) {
    auto* c = Dot({0, 0});
    Destroy(c->gameObject());
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), nullptr);  // marked: skipped at once
    Frame();
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), nullptr);
}

TEST_F(PhysicsQueryTest, RaycastReportsTheClosestHit) {
    auto* near = GameObject::Create("near");
    near->transform().SetPosition({5, 0});
    near->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    auto* far = GameObject::Create("far");
    far->transform().SetPosition({10, 0});
    far->SetLayer(3);
    far->AddComponent<BoxCollider2D>()->SetSize({2, 2});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_NEAR(hit.point.x, 4, 1e-3f);
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, Physics2D::LayerBit(3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "far");
    EXPECT_NEAR(hit.distance, 9, 1e-3f);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.5f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 100));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 100));
}

TEST_F(PhysicsQueryTest, RaycastAllListsEveryColliderNearestFirstOnce) {
    // Listed far first, so the order comes from the distances; the box has two pieces.
    Dot({9, 0}, 0.5f, 0, false)->gameObject()->SetName("far");
    Dot({3, 0}, 0.5f, 3, false)->gameObject()->SetName("masked");
    auto* u = GameObject::Create("u");
    u->transform().SetPosition({6, 0});
    u->AddComponent<PolygonCollider2D>()->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f},
                                                    {-0.5f, 1}, {-1, 1}});
    Physics2D::SyncTransforms();
    std::vector<RaycastHit2D> hits{RaycastHit2D{}};
    ASSERT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 20, hits, ~Physics2D::LayerBit(3)), 2);
    EXPECT_EQ(hits[0].collider->name(), "u");
    EXPECT_NEAR(hits[0].distance, 5, 1e-3f);
    EXPECT_EQ(hits[1].collider->name(), "far");
    EXPECT_NEAR(hits[1].point.x, 8.5f, 1e-3f);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 20, hits), 3);
    EXPECT_EQ(hits[0].collider->name(), "masked");
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 2, hits), 0);
    EXPECT_TRUE(hits.empty());
    // From inside a circle the ray does not report that circle.
    EXPECT_EQ(Physics2D::RaycastAll({9, 0}, {1, 0}, 5, hits), 0);
}

TEST_F(PhysicsQueryTest, ConcavePolygonKeepsItsNotchOpen) {
    // A "U": the notch between the arms is outside the shape.
    std::vector<Vector2> u{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    auto* go = GameObject::Create("u");
    go->transform().SetPosition({10, 10});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPath(0, u);
    EXPECT_EQ(poly->pathCount(), 1);
    EXPECT_EQ(poly->GetPath(0), u);
    EXPECT_TRUE(poly->GetPath(3).empty());
    EXPECT_TRUE(poly->OverlapPoint({11, 15}));   // left arm
    EXPECT_TRUE(poly->OverlapPoint({15, 11}));   // base
    EXPECT_FALSE(poly->OverlapPoint({13, 15}));  // the notch
    EXPECT_EQ(Physics2D::OverlapPoint({13, 15}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({13, 11}, 5).size(), 1u);  // many pieces, one collider
    Rect b = poly->bounds();
    EXPECT_NEAR(b.x, 10, 0.02f);
    EXPECT_NEAR(b.width, 6, 0.04f);
}

TEST_F(PhysicsQueryTest, DegenerateShapesAreSkippedNotFatal) {
    auto* go = GameObject::Create("bad");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPath(0, {{0, 0}, {1, 1}, {2, 2}});  // collinear
    poly->SetPath(1, {{0, 0}, {0, 0}});
    auto* edge = go->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}});
    EXPECT_EQ(Physics2D::OverlapCircle({1, 1}, 0.1f), nullptr);
    edge->SetPoints({{-1, 3}, {1, 3}});
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 0.1f), edge);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}, 10));
}

TEST_F(PhysicsQueryTest, ScaleAndOffsetShapeTheBox) {
    auto* go = GameObject::Create("box");
    go->transform().SetPosition({0, 0});
    go->transform().SetLocalScale({2, 1, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetOffset({1, 0});
    EXPECT_TRUE(box->OverlapPoint({2.9f, 0}));  // centre 2, half width 1
    EXPECT_FALSE(box->OverlapPoint({0.5f, 0}));
}

// Circle against circle answers as Box2D's general overlap test does, touching included.
TEST_F(PhysicsQueryTest, CircleQueriesMeetCirclesAtTheirEdge) {
    struct Case {
        float reach;  // of the query's edge past the dot's edge
        bool hit;
    };
    const Case cases[] = {{-0.5f, false}, {-1e-3f, false}, {0.0f, true}, {1e-3f, true}, {0.5f, true}};
    for (const Case& c : cases) {
        auto* dot = Dot({3.0f, 4.0f}, 0.75f);  // 5 from the origin
        Physics2D::SyncTransforms();
        EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 5.0f - 0.75f + c.reach) == dot, c.hit) << "reach " << c.reach;
        DestroyImmediate(dot->gameObject());
    }
}

// Queries answer in the order the colliders were made, whatever moves reshaped Box2D's tree
// (callers such as the bots take the first answer).
TEST_F(PhysicsQueryTest, QueriesAnswerInRegistrationOrderWhateverTheTree) {
    std::vector<CircleCollider2D*> dots;
    for (int i = 0; i < 24; ++i) dots.push_back(Dot({float(i % 5), float(i / 5)}, 0.8f));
    // Reshape the tree: every dot wanders off and back, in a scrambled order.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 24; ++i) {
            int k = (i * 7 + round * 5) % 24;
            Vector3 p = dots[size_t(k)]->transform().position();
            dots[size_t(k)]->transform().SetPosition({p.x + float((k + round) % 3) * 20.0f, p.y, 0});
        }
        Physics2D::SyncTransforms();
        for (int i = 0; i < 24; ++i) dots[size_t(i)]->transform().SetPosition({float(i % 5), float(i / 5), 0});
        Physics2D::SyncTransforms();
    }
    std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({2, 2}, 100);
    ASSERT_EQ(all.size(), dots.size());
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(all[i], dots[i]) << i;
    std::vector<Collider2D*> three = Physics2D::OverlapCircleAll({2, 2}, 100, Physics2D::kAllLayers, 3);
    EXPECT_EQ(three, std::vector<Collider2D*>(dots.begin(), dots.begin() + 3));
    // Several under one point: the first made.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), dots[0]);
    // A ray through a row meets equal distances in registration order.
    std::vector<RaycastHit2D> hits;
    CircleCollider2D* first = Dot({10, -5}, 0.5f);
    CircleCollider2D* second = Dot({10, -5}, 0.5f);
    first->transform().SetPosition({40, -5, 0});  // re-inserted after the second
    Physics2D::SyncTransforms();
    first->transform().SetPosition({10, -5, 0});
    Physics2D::SyncTransforms();
    ASSERT_EQ(Physics2D::RaycastAll({5, -5}, {1, 0}, 20, hits), 2);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[1].collider, second);
}

// Circle queries against a plain scan of every collider, through moves, jumps, growth, layer
// changes and removals; small dots, boxes spanning many cells and a sea-wide box; query
// circles from a point to wider than the sea. Near misses within a hair are not judged.
TEST_F(PhysicsQueryTest, CircleQueriesFindWhatAPlainScanFinds) {
    Random rng(5);
    struct Body {
        GameObject* go;
        float radius;   // a circle, or
        Vector2 half;   // a box's half size
    };
    std::vector<Body> bodies;
    auto add = [&](bool box, float size) {
        auto* go = GameObject::Create("b");
        go->transform().SetPosition({rng.Range(-60.0f, 60.0f), rng.Range(-40.0f, 40.0f)});
        go->SetLayer(rng.Range(0, 3));
        if (box) {
            Vector2 s{size * rng.Range(0.5f, 2.0f), size};
            go->AddComponent<BoxCollider2D>()->SetSize(s);
            bodies.push_back({go, 0, s * 0.5f});
        } else {
            go->AddComponent<CircleCollider2D>()->SetRadius(size);
            bodies.push_back({go, size, {}});
        }
    };
    for (int i = 0; i < 150; ++i) add(false, rng.Range(0.2f, 2.0f));
    for (int i = 0; i < 8; ++i) add(true, rng.Range(10.0f, 50.0f));
    add(true, 300);
    auto gap = [](const Body& b, Vector2 c) {  // distance between edges
        Vector2 p = b.go->transform().position();
        if (b.radius > 0) return Vector2::Distance(p, c) - b.radius;
        float dx = std::max(std::fabs(c.x - p.x) - b.half.x, 0.0f), dy = std::max(std::fabs(c.y - p.y) - b.half.y, 0.0f);
        return std::sqrt(dx * dx + dy * dy);
    };
    for (int round = 0; round < 40; ++round) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            Body& b = bodies[i];
            int what = rng.Range(0, 20);
            Vector3 p = b.go->transform().position();
            if (what < 12) b.go->transform().SetPosition({p.x + rng.Range(-0.4f, 0.4f), p.y + rng.Range(-0.4f, 0.4f), 0});
            else if (what == 12) b.go->transform().SetPosition({rng.Range(-60.0f, 60.0f), rng.Range(-40.0f, 40.0f), 0});
            else if (what == 13 && b.radius > 0) {
                b.radius *= 1.1f;
                b.go->GetComponent<CircleCollider2D>()->SetRadius(b.radius);
            } else if (what == 14) b.go->SetLayer(rng.Range(0, 3));
        }
        if (round % 10 == 9) {  // one goes, another comes
            DestroyImmediate(bodies[size_t(round)].go);
            bodies.erase(bodies.begin() + round);
            add(false, 1);
        }
        Physics2D::SyncTransforms();
        for (int q = 0; q < 30; ++q) {
            Vector2 c{rng.Range(-70.0f, 70.0f), rng.Range(-50.0f, 50.0f)};
            float r = q == 0 ? 500.0f : q == 1 ? 0.0f : rng.Range(0.1f, 12.0f);
            int mask = q % 3 == 0 ? Physics2D::kAllLayers : Physics2D::LayerBit(q % 3);
            std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(c, r, mask);
            for (const Body& b : bodies) {
                if (!(mask & Physics2D::LayerBit(b.go->layer()))) continue;
                float g = gap(b, c) - r;
                if (std::fabs(g) < 1e-3f) continue;
                bool listed = std::find(found.begin(), found.end(), b.go->GetComponent<Collider2D>()) != found.end();
                ASSERT_EQ(listed, g < 0) << "round " << round << " query " << q;
            }
        }
    }
}

// A filtered query lists what the unfiltered one lists, less the refused colliders: those
// still take their places within the limit, and one whose box but not shape the circle
// reaches takes none.
TEST_F(PhysicsQueryTest, RefusedCollidersKeepTheirPlacesWithinTheLimit) {
    // Made first, its box within the circle's reach but its circle clear of it.
    CircleCollider2D* corner = Dot({3.53f, 1.53f}, 0.3f);
    corner->gameObject()->SetTag("B");
    std::vector<CircleCollider2D*> dots;
    for (int i = 0; i < 5; ++i) {
        dots.push_back(Dot({float(i), 0}, 0.3f));
        dots.back()->gameObject()->SetTag(i % 2 ? "B" : "A");
    }
    auto keepA = [](const Collider2D& c) { return c.CompareTag("A"); };
    struct Case {
        int limit;
        bool filtered;
        std::vector<int> expected;
    };
    const Case cases[] = {{0, false, {0, 1, 2, 3, 4}}, {3, false, {0, 1, 2}}, {0, true, {0, 2, 4}},
                          {3, true, {0, 2}},           {1, true, {0}},          {2, true, {0}},
                          {5, true, {0, 2, 4}},        {9, true, {0, 2, 4}}};
    std::vector<Collider2D*> out;
    for (const Case& c : cases) {
        Physics2D::OverlapCircleNonAlloc({2, 0}, 1.8f, out, c.limit, Physics2D::kAllLayers,
                                         c.filtered ? Physics2D::ColliderFilter(keepA) : Physics2D::ColliderFilter());
        std::vector<Collider2D*> expected;
        for (int i : c.expected) expected.push_back(dots[size_t(i)]);
        EXPECT_EQ(out, expected) << "limit " << c.limit << (c.filtered ? " filtered" : "");
    }
}
