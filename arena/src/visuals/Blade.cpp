/*
 * Manages a blade, the row of heads strung along it, and its colliders. Init sets the head limit
 * from the level, AddHead or SetListHead fills the row, and ResetHeadPosition then derives each
 * head's place and draw order from its index in headList. Trigger contacts are passed to the
 * OnCollider2D callback until ReturnToPool shuts it off and hands the heads and the blade back to
 * the pool.
 */
#include "arena/visuals/Blade.h"

#include <algorithm>
#include <climits>

#include "VisualContext.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using engine::GameObject;

// Looks up only the colliders that are not already assigned, so references set beforehand win.
void Blade::Awake() {
    if (!Poly2D) Poly2D = GetComponentInChildren<engine::PolygonCollider2D>(true);
    if (!Box2D) Box2D = GetComponentInChildren<engine::BoxCollider2D>(true);
    if (!Circle2d) Circle2d = GetComponentInChildren<engine::CircleCollider2D>(true);
}

void Blade::Start() {
    if (auto* c = Poly2D.Get()) c->SetIsTrigger(true);
    if (auto* c = Box2D.Get()) c->SetIsTrigger(true);
    if (auto* c = Circle2d.Get()) c->SetIsTrigger(true);
}

void Blade::Init(int level) {
    isClone = false;
    headListCache.clear();
    bladeLevel = level;
    // The limit grows by two per level: level 1 allows 3 heads, level 3 allows 7.
    bladeMaxHead = 2 * level + 1;
    isDestroy = false;
    // This only forgets the handles; the head objects themselves are handed back by ReturnToPool
    // or ClearListHeadGo.
    headList.clear();
    if (visuals::IsSnowBallMap()) {
        isEditOffset = true;
        // While scaleHead stays 0, every head is laid out at zero size at x 0.7, since the spacing
        // is multiplied by it too.
        scaleHead = 0;
    }
}

void Blade::AddHead(GameObject* headGo, const std::string& assetID) {
    if (!headGo) return;
    // A full row gives up its oldest head, at the front, to make room. The later heads move down
    // one index, and ResetHeadPosition below closes the gap. The empty check protects front() when
    // the limit is zero or negative.
    if (static_cast<int>(headList.size()) >= bladeMaxHead && !headList.empty()) {
        if (auto* oldest = headList.front().Get()) engine::PoolManager::Instance().Return(oldest);
        headList.erase(headList.begin());
        if (!headListCache.empty()) headListCache.erase(headListCache.begin());
    }
    auto& t = headGo->transform();
    t.SetParent(&transform(), false);
    float s = isEditOffset ? scaleHead : 1.0f;
    t.SetLocalScale({s, s, 1});
    t.SetLocalRotation(0);
    headList.push_back(headGo);
    headListCache.push_back(assetID);
    ResetHeadPosition();
    headGo->SetActive(true);
}

void Blade::ResetHeadPosition() {
    int baseOrder = bladeSprite ? bladeSprite->sortingOrder : 0;
    for (size_t i = 0; i < headList.size(); ++i) {
        // A head that no longer exists is skipped but still uses up its index, so its place stays
        // open.
        GameObject* head = headList[i].Get();
        if (!head) continue;
        float fi = static_cast<float>(i);
        if (isEditOffset) {
            head->transform().SetLocalPosition({0.7f + scaleHead * (0.6f * fi + offsetHeadX), offsetHeadY, 0});
            head->transform().SetLocalScale({scaleHead, scaleHead, 1});
        } else {
            // Heads 0, 1 and 2 land at x 0.7, 1.3 and 1.9.
            head->transform().SetLocalPosition({0.6f * fi + 0.7f, 0, 0});
        }
        // The first sprite takes the head's slot; the others keep their order relative to it.
        auto sprites = head->GetComponentsInChildren<engine::draw::SpriteRenderer>(true);
        if (sprites.empty()) continue;
        // With base order 10, minSortLayer 0 and index 2, the target is 13; sprites at 5 and 6
        // shift by 8 to 13 and 14. Because the shift is measured from the current order, running
        // this again moves nothing.
        int shift = baseOrder + minSortLayer + static_cast<int>(i) + 1 - sprites.front()->sortingOrder;
        for (auto* s : sprites) {
            if (bladeSprite) s->SetSortingLayer(bladeSprite->sortingLayerName());
            s->sortingOrder += shift;
        }
    }
}

void Blade::ClearListHeadGo() {
    for (auto& h : headList) {
        GameObject* go = h.Get();
        if (!go) continue;
        // Heads on a clone are destroyed, whereas the others go back to the pool for reuse.
        if (isClone)
            engine::Destroy(go);
        else
            engine::PoolManager::Instance().Return(go);
    }
    headList.clear();
}

// Replaces the row without releasing the previous heads or applying bladeMaxHead. Null entries are
// dropped, so they leave no gap.
void Blade::SetListHead(const std::vector<GameObject*>& newListHead) {
    headList.clear();
    for (GameObject* go : newListHead) {
        if (!go) continue;
        go->transform().SetParent(&transform(), false);
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalRotation(0);
        go->transform().SetLocalScale({1, 1, 1});
        headList.push_back(go);
    }
    ResetHeadPosition();
}

// Takes effect on the first call only, since adding the offset is meant to happen once. Sprites
// under a head are left out, as ResetHeadPosition orders those.
void Blade::SetDepth(int minDepth) {
    if (isInitDepth) return;
    isInitDepth = true;
    std::vector<engine::draw::SpriteRenderer*> own;
    for (auto* s : gameObject()->GetComponentsInChildren<engine::draw::SpriteRenderer>(true)) {
        bool inHead = false;
        for (auto& h : headList)
            if (h && s->transform().IsChildOf(&h->transform())) inHead = true;
        if (!inHead) own.push_back(s);
    }
    if (own.empty()) return;
    int lowest = INT_MAX;
    for (auto* s : own) lowest = std::min(lowest, s->sortingOrder);
    // A uniform shift keeps the layering: orders 2 and 4 with minDepth 10 become 10 and 12.
    for (auto* s : own) s->sortingOrder += minDepth - lowest;
}

void Blade::UpdateBoundCollider() {
    auto* box = Box2D.Get();
    auto* sprite = bladeSprite.Get();
    if (!box || !sprite || !sprite->shape()) return;
    // Bounds of the blade's shape in its local units.
    engine::Vector2 size = sprite->shape()->size;
    if (sprite->shape()->kind == engine::draw::ShapeKind::Polygon && !sprite->shape()->points.empty()) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (auto p : sprite->shape()->points) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        size = {maxX - minX, maxY - minY};
    }
    // The box is slightly smaller than the shape and starts at the blade's origin: a 2 by 0.5
    // shape gives 1.99 by 0.45, centred at x 0.995.
    engine::Vector2 s{size.x - 0.01f, size.y - 0.05f};
    box->SetSize(s);
    box->SetOffset({s.x / 2, 0});
}

void Blade::ReturnToPool() {
    // Set before anything is released, so that a contact arriving during teardown is ignored. Init
    // clears the flag, but the callback has to be assigned again.
    isDestroy = true;
    OnCollider2D = nullptr;
    for (auto& h : headList)
        if (auto* go = h.Get()) engine::PoolManager::Instance().Return(go);
    headList.clear();
    engine::PoolManager::Instance().Return(gameObject());
}

void Blade::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isDestroy || !OnCollider2D) return;
    OnCollider2D(other);
}
