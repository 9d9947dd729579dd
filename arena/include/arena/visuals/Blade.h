/*
 * Keeps the skewered heads in two lists, asset ids in headListCache and scene objects in headList,
 * both running from oldest to newest. Trigger contacts come in through OnTriggerEnter2D, and
 * OnCollider2D is the hook through which an owner can listen for them.
 */
#pragma once
// The look of one blade level: its trigger colliders and the heads skewered on it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
class Collider2D;
class PolygonCollider2D;
class BoxCollider2D;
class CircleCollider2D;
namespace draw {
class SpriteRenderer;
}
}  // namespace engine

class Blade : public engine::Component, public engine::ITriggerHandler2D {
public:
    using ContactCallback = std::function<void(engine::Collider2D*)>;
    // Empty until an owner assigns it; calling an empty std::function throws
    // std::bad_function_call.
    ContactCallback OnCollider2D;

    engine::Ref<engine::PolygonCollider2D> Poly2D;
    engine::Ref<engine::BoxCollider2D> Box2D;
    engine::Ref<engine::CircleCollider2D> Circle2d;
    engine::Ref<engine::GameObject> posSpawnSnowBall;
    engine::Ref<engine::draw::SpriteRenderer> bladeSprite;
    float offsetHeadX = 0, offsetHeadY = 0, scaleHead = 1;
    bool isEditOffset = false;
    bool isDestroy = true;
    std::vector<std::string> headListCache;  // oldest first
    int bladeLevel = 1;
    int minSortLayer = 20;
    bool isClone = false;
    std::vector<engine::Ref<engine::GameObject>> headList;  // oldest first
    int bladeMaxHead = 3;
    bool isInitDepth = false;

    void Init(int level);
    void AddHead(engine::GameObject* headGo, const std::string& assetID);
    void ResetHeadPosition();
    // Returns the ids by reference to the live cache, so a caller that needs the list after the
    // heads change must copy it first.
    const std::vector<std::string>& GetListHead() const { return headListCache; }
    void ClearListHeadGo();
    // Takes objects, so the ids from GetListHead cannot be passed back in here.
    void SetListHead(const std::vector<engine::GameObject*>& newListHead);
    void SetDepth(int minDepth);
    void UpdateBoundCollider();
    void ReturnToPool();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void Start() override;
};
