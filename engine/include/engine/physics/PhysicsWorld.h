#pragma once
// The Box2D world as a loop module: each fixed step places the bodies from their
// transforms, steps with zero gravity, then dispatches the trigger and collision
// callbacks it collected. Created on first use and hooked into the engine.
#include <memory>

#include "engine/Engine.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public EngineModule {
public:
    static PhysicsWorld& Instance();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;
    void Shutdown() override;

    void Step(float dt);
    void SyncTransforms();

    int bodyCount() const;
    int contactPairCount() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    PhysicsWorld();
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Rebuild(Collider2D* c);       // shape changed
    void RefreshBody(Collider2D* c);   // its rigidbody may have changed
    void RegisterBody(Rigidbody2D* rb, bool add);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
