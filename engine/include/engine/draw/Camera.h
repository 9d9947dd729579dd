#pragma once
// An orthographic camera. orthographicSize is half the view height in world units; the
// width follows the target's aspect, so a wider window shows more to the sides.
// Screen points are pixels with the origin at the top-left, y down (as the mouse and the
// screen draw commands); z is carried through.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/platform/Renderer.h"

namespace engine::draw {

class RenderTexture;

class Camera : public Component {
public:
    ~Camera() override;

    float orthographicSize = 5;
    Color backgroundColor = Color::FromRGBA(18, 52, 86);
    bool clearBackground = true;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws objects on layer n
    float depth = 0;                     // lower draws first
    std::shared_ptr<RenderTexture> targetTexture;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Vector2 viewSize() const;  // full width and height in world units
    platform::View View() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport: 0..1 with the origin at the bottom-left.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera", else the first camera; nothing when none.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Tweens the orthographic size; the camera is the target and the link.
Tween& CameraViewSize(Camera& camera, float to, float duration);

}  // namespace engine::draw
