#include "game/match/CameraController.h"

#include <algorithm>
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
    if (Vector3::Dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : Vector3{};
    }
    return output;
}
}  // namespace

float CameraController::ClampLowFirst(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

float CameraController::FrameAxis(float position, float lo, float hi, float half) {
    // The view may pass a map edge by a share of itself, so a fish along the edge stays well
    // inside the screen (clear of the corner controls) instead of on its border.
    const float over = half * kEdgeView;
    const float from = lo + half - over, to = hi - half + over;
    if (from > to) return (lo + hi) / 2;  // the map is narrower than the view: its middle
    return std::clamp(position, from, to);
}

bool CameraController::MapEdges(Edges& e) {
    if (!SnapWithBoundEnvironment || !EnvironmentManager::IsInstanceValid() || !Cam()) return false;
    auto* env = EnvironmentManager::Instance();
    e.left = env->Left ? env->Left->transform().position().x : 0.0f;
    e.right = env->Right ? env->Right->transform().position().x : 0.0f;
    e.bottom = env->Bottom ? env->Bottom->transform().position().y : 0.0f;
    e.top = env->Top ? env->Top->transform().position().y : 0.0f;
    return true;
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
    Edges e;
    if (MapEdges(e)) {
        engine::Rect b = CameraBound();
        v.x = FrameAxis(position.x, e.left, e.right, b.width);
        v.y = FrameAxis(position.y, e.bottom, e.top, b.height);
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
    // The player starts a whole half view inside the anchors, as the view stopped at them.
    Vector3 spawn{start.x, start.y, 0};
    if (Edges e; MapEdges(e)) {
        engine::Rect b = CameraBound();
        spawn.x = ClampLowFirst(start.x, e.left + b.width, e.right - b.width);
        spawn.y = ClampLowFirst(start.y, e.bottom + b.height, e.top - b.height);
    }
    v = spawn;
    UpdatePos(spawn, true);
    return spawn;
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
    switch (killCount) {
        case 15: SetZoom(0.6f, 1, 0, false); break;
        case 30: SetZoom(0.8f, 1, 0, false); break;
        case 50: SetZoom(1.0f, 1, 0, false); break;
        default: break;
    }
}
