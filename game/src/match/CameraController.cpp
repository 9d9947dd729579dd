/*
 * Moves the match camera and sets how much it shows. While following is on, LateUpdate passes the
 * local or online player's position to UpdatePos, which holds it inside the arena's anchors,
 * stores it in v and eases the transform there; a forced call jumps at once. Zooming changes the
 * camera's own orthographicSize, while the field of that name here is the baseline that ResetZoom
 * restores. Awake caches the camera that the const getters read.
 */
#include "game/match/CameraController.h"

#include <cmath>

#include "data/config/GamePlayConfig.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "game/match/ArenaSetup.h"
#include "game/match/EnvironmentManager.h"

using engine::Vector3;

namespace {
// Critically damped spring towards the target, as the usual engines' smooth damp.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when smoothTime is 0, which UpdatePos passes on a frame with no
    // elapsed time.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    target = current - change;
    Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot product means the step went past the target, so the camera lands on it and
    // the velocity drops to zero instead of swinging back.
    if (Vector3::Dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : Vector3{};
    }
    return output;
}
}  // namespace

// Unlike std::clamp, this is defined when lo exceeds hi, as happens when the arena is narrower
// than the view: with lo 3 and hi -3, a value of 0 gives 3.
float CameraController::ClampLowFirst(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

engine::draw::Camera* CameraController::Cam() {
    if (!mCamera) mCamera = GetComponent<engine::draw::Camera>();
    return mCamera.Get();
}

void CameraController::Awake() {
    if (!IsInstanceValid()) singleton = this;
    Cam();
}

void CameraController::Start() {
    if (auto* cam = Cam()) orthographicSize = cam->orthographicSize;
    // A FollowPlayer call made before Start is undone here.
    isFollow = false;
}

engine::Rect CameraController::CameraBound() const {
    auto* cam = mCamera.Get();
    if (!cam) return {};
    Vector3 p = cam->transform().position();
    return {p.x, p.y, cam->aspect() * cam->orthographicSize, cam->orthographicSize};
}

float CameraController::PixelScale() const {
    auto* cam = mCamera.Get();
    return cam ? cam->aspect() : 1.0f;
}

void CameraController::LateUpdate() {
    if (!isFollow) return;
    engine::GameObject* target = isOnline ? PlayerOnline.Get() : Player.Get();
    if (!target) return;
    UpdatePos(target->transform().position(), false);
}

void CameraController::UpdatePos(Vector3 position, bool isforce) {
    auto* cam = Cam();
    if (SnapWithBoundEnvironment && EnvironmentManager::IsInstanceValid() && cam) {
        auto* env = EnvironmentManager::Instance();
        engine::Rect b = CameraBound();
        float left = env->Left ? env->Left->transform().position().x : 0.0f;
        float right = env->Right ? env->Right->transform().position().x : 0.0f;
        float bottom = env->Bottom ? env->Bottom->transform().position().y : 0.0f;
        float top = env->Top ? env->Top->transform().position().y : 0.0f;
        // Keeps half the view's width clear of each side: with Left at -50 and a half width of 8,
        // the lowest x is -42. Only x and y of v are written; z keeps the value v already had.
        v.x = ClampLowFirst(position.x, left + b.width, right - b.width);
        v.y = ClampLowFirst(position.y, bottom + b.height, top - b.height);
    } else {
        v.x = position.x;
        v.y = position.y;
    }
    if (isforce) {
        transform().SetPosition(v);
        return;
    }
    float dt = engine::Time::deltaTime();
    float smooth = ArenaSetup::Current().Config.CameraSpeed * dt;
    transform().SetPosition(SmoothDamp(transform().position(), v, velocity, smooth, dt));
}

Vector3 CameraController::RandomPos() {
    engine::Vector2 start{0, 0};
    if (EnvironmentManager::IsInstanceValid()) {
        EnvironmentManager* env = EnvironmentManager::Instance();
        // The tutorial's origin may lie in a map's barrier: then the nearest free point.
        start = ArenaSetup::Current().IsFinishTutorial ? env->RandomPoint() : env->NearestValidPoint(start);
    }
    v = Vector3{start.x, start.y, 0};
    // This clamps v, so the returned point is where the camera really stands, which may differ
    // from the drawn one.
    UpdatePos(v, true);
    return v;
}

void CameraController::FollowPlayer() {
    isFollow = true;
    isOnline = false;
}

void CameraController::FollowPlayerOnline(engine::GameObject* playerOnline) {
    isFollow = true;
    isOnline = true;
    PlayerOnline = playerOnline;
}

void CameraController::StopFollowCamera() { isFollow = false; }

void CameraController::ZoomCamera(float duration, float zoomFactor, bool zoomOut) {
    auto* cam = Cam();
    if (!cam || zoomFactor == 0) return;
    float s = cam->orthographicSize;
    float to = zoomOut ? s / zoomFactor : s * zoomFactor;
    auto& seq = engine::tweens().NewSequence();
    seq.Append(engine::draw::CameraViewSize(*cam, to, duration / 2));
    seq.Append(engine::draw::CameraViewSize(*cam, s, duration / 2));
    seq.SetTarget(cam);
    seq.SetLink(cam);
    ZoomSequence = seq.Handle();
}

void CameraController::SetZoom(float scale, float duration, float delay, bool forceSave) {
    auto* cam = Cam();
    if (!cam) return;
    float target;
    if (forceSave) {
        // A saved zoom grows the baseline, so repeats add up and ResetZoom returns to the new
        // size: baseline 10 and scale 0.6 give 11.5. Without forceSave the target comes from the
        // camera's size at this moment and the baseline stays.
        orthographicSize += orthographicSize * scale * 0.25f;
        target = orthographicSize;
    } else {
        target = cam->orthographicSize * (1 + scale * 0.25f);
    }
    engine::tweens().Kill(cam);
    ZoomSequence.Kill();
    engine::draw::CameraViewSize(*cam, target, duration).SetDelay(delay).OnComplete([] {
        engine::log::Error("======> SetZoom");
    });
}

void CameraController::ResetZoom() {
    if (auto* cam = Cam()) cam->orthographicSize = orthographicSize;
}

void CameraController::SetZoomSnowBall() {
    float size = ArenaSetup::Current().SnowBallCameraSize;
    if (auto* cam = Cam(); cam && size > 0) cam->orthographicSize = size;  // unknown tuning keeps the view
}

void CameraController::SetZoomWithKillSnowBall(int killCount) {
    // Only these exact counts act, so a skipped count brings no zoom and one passed twice zooms
    // twice. The steps multiply the current size by 1.15, 1.2 and 1.25: from 8, once each tween
    // has ended, to 9.2, 11.04 and 13.8.
    switch (killCount) {
        case 15: SetZoom(0.6f, 1, 0, false); break;
        case 30: SetZoom(0.8f, 1, 0, false); break;
        case 50: SetZoom(1.0f, 1, 0, false); break;
        default: break;
    }
}
