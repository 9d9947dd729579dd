/*
 * Describes an orthographic camera and converts points between world, pixel and viewport space.
 * Everything rests on View, which combines the position, the half height and the pixel size of the
 * target texture or the screen. Enabled cameras sit in DrawSystem's list, which main and
 * allCameras read.
 */
#include "engine/draw/Camera.h"

#include "engine/draw/DrawSystem.h"
#include "engine/draw/RenderTexture.h"
#include "engine/platform/Platform.h"

namespace engine::draw {

// Keeps the list free of dangling pointers; unregistering twice is harmless, as the second call
// finds nothing to erase.
Camera::~Camera() { DrawSystem::Instance().UnregisterCamera(this); }

void Camera::OnEnable() { DrawSystem::Instance().RegisterCamera(this); }
void Camera::OnDisable() { DrawSystem::Instance().UnregisterCamera(this); }

int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width();
    // At least 1, so that a screen of size zero does not cause a division by zero in aspect or
    // View.
    return std::max(1, static_cast<int>(Platform::renderer().ScreenSize().x));
}

int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height();
    return std::max(1, static_cast<int>(Platform::renderer().ScreenSize().y));
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector2 Camera::viewSize() const { return {orthographicSize * 2 * aspect(), orthographicSize * 2}; }

platform::View Camera::View() const {
    platform::View v;
    v.center = transform().position();
    v.halfHeight = orthographicSize;
    v.pixelWidth = pixelWidth();
    v.pixelHeight = pixelHeight();
    // Size 5 on 1920 by 1080 gives a half width of about 8.89.
    v.halfWidth = orthographicSize * static_cast<float>(v.pixelWidth) / static_cast<float>(v.pixelHeight);
    return v;
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector2 p = View().WorldToPixel(w);
    return {p.x, p.y, w.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector2 p = View().PixelToWorld(s);
    return {p.x, p.y, s.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    auto v = View();
    Vector2 p = v.WorldToPixel(w);
    // Viewport y runs opposite to pixel y: pixel 270 of 1080 becomes 0.75. The input z passes
    // through untouched.
    return {p.x / static_cast<float>(v.pixelWidth), 1 - p.y / static_cast<float>(v.pixelHeight), w.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    auto v = View();
    Vector2 p = v.PixelToWorld({vp.x * static_cast<float>(v.pixelWidth), (1 - vp.y) * static_cast<float>(v.pixelHeight)});
    return {p.x, p.y, vp.z};
}

Camera* Camera::main() {
    auto all = allCameras();
    for (auto* c : all)
        if (c->CompareTag("MainCamera")) return c;
    // Without a tagged camera the first enabled one in registration order serves, or null if there
    // is none.
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::allCameras() { return DrawSystem::Instance().cameras(); }

Tween& CameraViewSize(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    Tween& t = TweenManager::Instance().To([c] { return c->orthographicSize; },
                                           [c](float v) { c->orthographicSize = v; }, to, duration);
    // Ties the tween to the camera, since both lambdas hold its raw pointer.
    t.SetTarget(c).SetLink(c);
    return t;
}

}  // namespace engine::draw
