#pragma once
// The match camera: placed at the start, follows the local player's fish after the frame's
// updates with a damped motion, stays inside the map's anchors and zooms by steps.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "framework/util/SingletonMono.h"

namespace engine::draw {
class Camera;
}

class CameraController : public SingletonMono<CameraController> {
public:
    static constexpr const char* kTypeName = "CameraController";

    int DefaultSize = 0;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> PlayerOnline;
    engine::Ref<engine::draw::Camera> mCamera;
    bool SnapWithBoundEnvironment = true;
    engine::TweenHandle ZoomSequence;
    engine::Vector3 v;
    engine::Vector3 velocity;
    float orthographicSize = 0;
    bool isFollow = false, isOnline = false;
    engine::Vector3 firstPos;

    engine::Rect CameraBound() const;
    float PixelScale() const;
    float CurCameraSize() const { return orthographicSize; }
    engine::Vector3 FirstPos() const { return firstPos; }

    engine::Vector3 RandomPos();
    void FollowPlayer();
    void FollowPlayerOnline(engine::GameObject* playerOnline);
    void StopFollowCamera();
    void UpdatePos(engine::Vector3 position, bool isforce);
    void ZoomCamera(float duration, float zoomFactor, bool zoomOut);
    void SetZoom(float scale, float duration, float delay, bool forceSave);
    void ResetZoom();
    void SetZoomSnowBall();
    void SetZoomWithKillSnowBall(int killCount);

    // The platform's clamp: below the lower limit gives it, else above the upper gives that.
    static float ClampLowFirst(float value, float lo, float hi);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::draw::Camera* Cam();
};
