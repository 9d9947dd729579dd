/*
 * Runs a fish that wanders the arena and, when killed, breaks up into meat and a bone before it
 * returns to its pool. Init must come first, as Update and Move do nothing until it has run.
 * Update picks wander points and moves the fish, while LateUpdate places a sign at the edge of the
 * view when the fish is outside it. Killed stops both movement and sign, and ReturnToPool follows
 * a moment later.
 */
#include "arena/golden/GoldenFish.h"

#include "../visuals/VisualContext.h"
#include "arena/fish/FishRemains.h"
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "framework/util/Utils.h"
#include "game/match/CameraController.h"
#include "game/match/EnvironmentManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {
EnvironmentManager* Env() { return EnvironmentManager::IsInstanceValid() ? EnvironmentManager::Instance() : nullptr; }

// The camera rectangle {centre x, centre y, half width, half height}; none without a camera.
std::optional<engine::Rect> ViewBound() {
    // The match camera's own rectangle is preferred. Otherwise it is worked out from the main
    // camera, where orthographicSize is half the height: size 5 at aspect 2 gives half sizes 10
    // and 5.
    if (CameraController::IsInstanceValid()) return CameraController::Instance()->CameraBound();
    if (auto* cam = engine::draw::Camera::main()) {
        Vector3 p = cam->transform().position();
        return engine::Rect{p.x, p.y, cam->aspect() * cam->orthographicSize, cam->orthographicSize};
    }
    return std::nullopt;
}
}  // namespace

// Sets every field that a previous life may have changed, since the object is reused from a pool.
// The timer starts at 0, so the first Update picks a wander point at once.
void GoldenFish::Init(const std::string& id, Vector2 position, float speed) {
    id_ = id;
    transform().SetPosition({position.x, position.y, 0});
    nextPosition = curPosition = position;
    if (auto* r = root.Get()) rootAngles = r->transform().localEulerAngles();
    if (auto* f = fishRenderer.Get()) rendererAngles = f->transform().localEulerAngles();
    currentAngles = rootAngles.z;
    currentSpeed = speed;
    curDirection = {};
    isInited = true;
    isDead = false;
    timeIntervalUpdate = 0;
    if (FishBody* body = animator.Get()) body->Init();
    SetState(FishState::Move);
}

void GoldenFish::SetState(FishState state) {
    fishState = state;
    if (!animator) {
        engine::log::Error("Can't found animator of {}", name());
        // Searches the children when the reference is missing; if that finds nothing either, the
        // state is still stored and just the body is left alone.
        animator = GetComponentInChildren<FishBody>(true);
    }
    if (FishBody* body = animator.Get()) body->SetState(state);
}

void GoldenFish::Move(Vector2 direction, std::optional<float> angle) {
    if (!isInited || isDead) return;
    // Enlarged before normalising so that a very short vector still gives a direction. The angle
    // is optional, and without one the old heading stays.
    curDirection = (direction * 1000000.0f).Normalized();
    if (angle) currentAngles = *angle;
}

void GoldenFish::NextWanderPoint() {
    // The timer is set before the environment check, so with no environment the next try comes
    // after 5 to 10 seconds and not on every frame.
    timeIntervalUpdate = engine::Random::Global().Range(5.0f, 10.0f);
    EnvironmentManager* env = Env();
    if (!env) return;
    nextPosition = env->RandomPoint();
    Vector2 d = nextPosition - curPosition;
    Move(d, Utils::ToAngle(d));
}

void GoldenFish::Update() {
    if (!isInited || isDead) return;
    float dt = engine::Time::deltaTime();
    timeIntervalUpdate -= dt;
    EnvironmentManager* env = Env();
    // Being out of bounds asks for a new point at once instead of waiting for the timer, so the
    // fish turns back from the edge.
    if (timeIntervalUpdate <= 0 || (env && env->IsOutBound(curPosition, 0.2f))) NextWanderPoint();

    curPosition = curPosition + curDirection * (currentSpeed * dt);
    if (env) {
        // Applied after the step and before the transform is written, so a long frame cannot show
        // the fish beyond the arena.
        curPosition.x = std::clamp(curPosition.x, env->MinXBound(), env->MaxXBound());
        curPosition.y = std::clamp(curPosition.y, env->MinYBound(), env->MaxYBound());
    }
    transform().SetPosition({curPosition.x, curPosition.y, 0});

    // The shown angle turns towards the heading by a limited amount per frame, while the movement
    // above already follows the new direction.
    rootAngles.z = visuals::TurnAngle(rootAngles.z, currentAngles, visuals::RotateSpeed() * dt);
    rendererAngles.y = visuals::FacesLeft(rootAngles.z) ? 180.0f : 0.0f;
    engine::GameObject* r = root.Get();
    engine::GameObject* f = fishRenderer.Get();
    visuals::PoseHeading(r ? &r->transform() : nullptr, f ? &f->transform() : nullptr, rootAngles.z);
}

void GoldenFish::LateUpdate() {
    // The sign is optional. It is placed after Update has moved the fish, so it points from this
    // frame's position.
    if (!SignTran) return;
    if (auto bound = ViewBound()) PlaceSign(transform().position(), *bound);
}

// b holds a centre and half sizes, not a corner and full sizes. With centre (0, 0) and half sizes
// 10 and 5, a fish at (14, 2) puts the sign at (9.5, 2), half a unit inside the edge.
void GoldenFish::PlaceSign(Vector2 p, engine::Rect b) {
    engine::GameObject* sign = SignTran.Get();
    if (!sign) return;
    bool outside = p.x < b.x - b.width || p.x > b.x + b.width || p.y < b.y - b.height || p.y > b.y + b.height;
    if (!outside || isDead) {
        sign->SetActive(false);
        return;
    }
    sign->SetActive(true);
    // Cancels any scale inherited from the parents, so the sign keeps one size.
    Utils::SetGlobalScale(sign->transform(), {1, 1, 1});
    sign->transform().SetPosition({std::clamp(p.x, b.x - b.width + 0.5f, b.x + b.width - 0.5f),
                                   std::clamp(p.y, b.y - b.height + 0.5f, b.y + b.height - 0.5f), 0});
}

// Clearing isInited and setting isDead stops Update and Move and makes PlayerController ignore
// further contact. Listeners are told while the object is still in place, and the 0.25 s delay
// leaves the dead state visible before the remains appear.
void GoldenFish::Killed() {
    isInited = false;
    isDead = true;
    SetState(FishState::Dead);
    if (auto* sign = SignTran.Get()) sign->SetActive(false);
    OnKilled.Invoke(this);
    Invoke("ReturnToPool", 0.25f, [this] { ReturnToPool(); });
}

// The remains are placed first because they need the fish's parent and position; the object goes
// back to the pool last, after which its transform no longer tells where it died.
void GoldenFish::ReturnToPool() {
    engine::Transform* parent = transform().parent();
    Vector3 local = transform().localPosition();
    FishRemains::ScatterMeat(parent, local, transform().position(), engine::Random::Global().Range(1, 4));
    FishRemains::PlaceBone(FishArt::BonePool, parent, local);
    engine::PoolManager::Instance().Return(gameObject());
}
