#pragma once
// Contact callbacks a component receives when a collider of its object (or of the objects
// its rigidbody carries) starts, keeps or stops touching another. They run after the
// physics step, never inside it. `other` is always alive for the length of the call.
namespace engine {

class Collider2D;

// Pairs where at least one collider is a trigger.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

// Pairs of two solid colliders. Bodies are never pushed apart: positions come from the
// transforms; these only report the overlap.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(Collider2D* other) {}
    virtual void OnCollisionStay2D(Collider2D* other) {}
    virtual void OnCollisionExit2D(Collider2D* other) {}
};

}  // namespace engine
