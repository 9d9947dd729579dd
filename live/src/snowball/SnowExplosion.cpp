/*
 * Pooled snow burst that draws a ring with six flakes and hands itself back to the pool after
 * kLifetime. Build creates the object under the explosion pool's name, and enabling it starts the
 * timer.
 */
#include "live/snowball/SnowExplosion.h"

#include "engine/Pool.h"
#include "engine/draw/SpriteRenderer.h"
#include "live/snowball/SnowBallBase.h"

using engine::Color;
using engine::GameObject;
using engine::draw::Shape;

// Arming the timer here rather than in Build restarts the countdown each time a reused instance is
// enabled.
void SnowExplosion::OnEnable() { Invoke("ReturnToPool", kLifetime, [this] { ReturnToPool(); }); }

void SnowExplosion::ReturnToPool() {
    // Without this, an early return would leave the timer pending on a pooled object.
    CancelInvoke("ReturnToPool");
    engine::PoolManager::Instance().Return(gameObject());
}

GameObject* SnowExplosion::Build() {
    auto* go = GameObject::Create(SnowBallBase::ExplosionPool);
    go->AddComponent<SnowExplosion>();
    auto add = [go](const std::string& name, engine::Vector3 at, const Shape& shape, int order) {
        auto* part = GameObject::Create(name, &go->transform());
        part->transform().SetLocalPosition(at);
        auto* s = part->AddComponent<engine::draw::SpriteRenderer>();
        s->SetShape(shape);
        s->SetSortingLayer("Effect");
        s->sortingOrder = order;
    };
    add("ring", {}, Shape::Ring(1.6f, 1.3f, Color(0.85f, 0.95f, 1.0f, 0.8f)), 0);
    static const float kFlakes[][2] = {{0.7f, 0.1f}, {-0.5f, 0.5f}, {-0.4f, -0.55f}, {0.3f, -0.7f}, {0.1f, 0.75f}, {-0.8f, 0}};
    int i = 0;
    for (const auto& f : kFlakes) {
        // The radius cycles through 0.28, 0.32 and 0.36, so flake 4 (4 % 3 = 1) gets 0.32. Order 1
        // draws flakes over the ring.
        add("flake" + std::to_string(i), {f[0], f[1], 0}, Shape::Circle(0.28f + 0.04f * static_cast<float>(i % 3), Color(1, 1, 1, 0.95f)), 1);
        ++i;
    }
    return go;
}
