// Layers that move against the camera.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/match/EnvirElement.h"
#include "game/match/EnvirMoving.h"
#include "game/match/EnvirParallax.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/MovingFishBG.h"
#include "game/match/ParallaxMap.h"

using engine::Vector3;

namespace {
// Falls back to the origin without an arena or camera, so the layers see a camera that stands
// still and need no null checks of their own.
Vector3 CameraPos() {
    if (!EnvironmentManager::IsInstanceValid()) return {};
    engine::Transform* t = EnvironmentManager::Instance()->CameraTrans();
    return t ? t->position() : Vector3{};
}

engine::Rect CameraRect() {
    return EnvironmentManager::IsInstanceValid() ? EnvironmentManager::Instance()->CameraBound() : engine::Rect{};
}

float AnchorX(engine::GameObject* g) { return g ? g->transform().position().x : 0.0f; }
float AnchorY(engine::GameObject* g) { return g ? g->transform().position().y : 0.0f; }

// World size of the sprite, or zero without a renderer. The absolute value keeps it positive for a
// sprite mirrored by a negative scale, which the wrapping sums rely on.
engine::Vector2 SpriteSize(const engine::Component& c) {
    auto* s = c.GetComponent<engine::draw::SpriteRenderer>();
    if (!s) return {};
    Vector3 sc = c.transform().lossyScale();
    const engine::draw::Shape* shape = s->shape();
    engine::Vector2 base = shape ? engine::Vector2{shape->size.x * s->size.x, shape->size.y * s->size.y} : s->size;
    return {std::fabs(base.x * sc.x), std::fabs(base.y * sc.y)};
}

// Moving along one axis and wrapping past the far edge to the near one, wholly hidden.
void WrapAxis(float& pos, float dir, float size, float lo, float hi) {
    // With lo -10, hi 10 and size 4, a sprite moving right wraps once pos passes 12 and starts
    // again at -12. A dir of 0 never wraps.
    if (dir > 0 && hi < pos - size / 2) pos = lo - size / 2;
    else if (dir < 0 && lo > pos + size / 2) pos = hi + size / 2;
}
}  // namespace

// ---- EnvirElement ----

void EnvirElement::Wrap(std::vector<engine::Ref<engine::GameObject>>& elements, float L, float dirX,
                        const engine::Rect& b) {
    // The rect holds the view's centre and half extents, not a corner and full size, so cx - w is
    // the view's left edge.
    float cx = b.x, w = b.width;
    for (auto& ref : elements) {
        engine::GameObject* e = ref.Get();
        if (!e) continue;
        Vector3 p = e->transform().position();
        const bool behind = dirX > 0 && p.x + L / 2 < cx - w;
        if (!behind && !(p.x - L / 2 > cx + w)) continue;
        // Only an element that wraps needs the row's ends.
        float maxX = -std::numeric_limits<float>::infinity(), minX = std::numeric_limits<float>::infinity();
        for (auto& o : elements)
            if (o) {
                maxX = std::max(maxX, o->transform().position().x);
                minX = std::min(minX, o->transform().position().x);
            }
        // With L 20, cx 25, w 10 and centres at 0, 10 and 20, the first element ends at 10, left
        // of the view's edge at 15, so it moves to 20 + 10 = 30. The ends are read again for each
        // wrapping element, so an earlier move in the same pass counts.
        p.x = behind ? maxX + L / 2 : minX - L / 2;
        e->transform().SetPosition(p);
    }
}

void EnvirElement::Start() { lastCameraPos = CameraPos(); }

void EnvirElement::LateUpdate() {
    Vector3 cam = CameraPos();
    cameraBound = CameraRect();
    direction = (cam - lastCameraPos).Normalized();
    Wrap(Elements, ElementLength, direction.x, cameraBound);
    lastCameraPos = cam;
}

// ---- EnvirParallax ----

void EnvirParallax::Start() {
    // LateUpdate adds to this running position and writes it out, so a move made on the transform
    // by other code is overwritten.
    curPostion = transform().position();
    lastCameraPos = CameraPos();
}

void EnvirParallax::LateUpdate() {
    Vector3 cam = CameraPos();
    direction = cam - lastCameraPos;
    float dt = engine::Time::deltaTime();
    curPostion.x += moveSpeed * direction.x * dt;
    if (!LockY) curPostion.y += direction.y * moveSpeed * dt;
    transform().SetPosition(curPostion);
    lastCameraPos = cam;
    if (UpdateChildPos) {
        cameraBound = CameraRect();
        EnvirElement::Wrap(Elements, ElementLength, direction.x, cameraBound);
    }
}

// ---- ParallaxMap ----

void ParallaxMap::Start() {
    if (!GPcam && EnvironmentManager::IsInstanceValid())
        if (engine::Transform* t = EnvironmentManager::Instance()->CameraTrans()) GPcam = t->gameObject();
    starPos = transform().position().x;
    length = SpriteSize(*this).x;
}

void ParallaxMap::LateUpdate() {
    float cx = GPcam ? GPcam->transform().position().x : 0.0f;
    Vector3 p = transform().position();
    p.x = cx * parallaxEffect + starPos;
    transform().SetPosition(p);
    // How far the camera has moved relative to the layer. With parallaxEffect 0.5, length 20 and
    // starPos 0, a camera at 41 gives 20.5, so starPos becomes 20. The layer jumps on the next
    // frame, as its position for this one is already set.
    float d = cx * (1 - parallaxEffect);
    if (d > starPos + length) starPos += length;
    else if (d < starPos - length) starPos -= length;
}

// ---- EnvirMoving ----

void EnvirMoving::UpdateBoundCollider() { Size = SpriteSize(*this); }

void EnvirMoving::Start() { curPos = transform().position(); }

void EnvirMoving::Update() {
    float dt = engine::Time::deltaTime();
    curPos.x += Direction.x * Speed * dt;
    curPos.y += Direction.y * Speed * dt;
    if (EnvironmentManager::IsInstanceValid()) {
        auto* env = EnvironmentManager::Instance();
        // Size comes from UpdateBoundCollider; while it is zero, the wrap happens as soon as the
        // centre passes an anchor. A missing anchor reads as 0.
        WrapAxis(curPos.x, Direction.x, Size.x, AnchorX(env->Left.Get()), AnchorX(env->Right.Get()));
        WrapAxis(curPos.y, Direction.y, Size.y, AnchorY(env->Bottom.Get()), AnchorY(env->Top.Get()));
    }
    transform().SetPosition(curPos);
}

// ---- MovingFishBG ----

void MovingFishBG::UpdateBoundCollider() { Size = SpriteSize(*this); }

void MovingFishBG::Start() { curPos = transform().position(); }

void MovingFishBG::Update() {
    float dt = engine::Time::deltaTime();
    curPos.x += Direction.x * Speed * dt;
    curPos.y += Direction.y * Speed * dt;
    // Only x wraps, between this object's own anchors rather than the arena's; y has no limit
    // here.
    WrapAxis(curPos.x, Direction.x, Size.x, AnchorX(Left.Get()), AnchorX(Right.Get()));
    transform().SetPosition(curPos);
}
