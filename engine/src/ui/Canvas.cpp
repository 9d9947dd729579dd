/*
 * Holds the shared screen size and the list of enabled canvases, and derives scale and sorting
 * order from a canvas's place in the hierarchy. Scale uses the settings of the topmost canvas,
 * while sorting order comes from the nearest canvas that overrides sorting or is the root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {
Vector2 g_screen{1280, 720};
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> r;
    return r;
}
}  // namespace

Vector2 Canvas::ScreenSize() { return g_screen; }

void Canvas::SetScreenSize(Vector2 pixels) {
    if (pixels.x < 1 || pixels.y < 1) return;
    if (pixels == g_screen) return;
    g_screen = pixels;
    RectTransform::BumpLayoutVersion();
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // Blending in log space lets opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give lw 1, lh -1 and a scale of 1.
    float lw = std::log2(screen.x / reference.x);
    float lh = std::log2(screen.y / reference.y);
    float m = mathf::Clamp01(match);
    return std::pow(2.0f, lw + (lh - lw) * m);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* found = this;
    // The walk does not stop at the first hit, so the outermost canvas wins.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return const_cast<Canvas*>(found);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->expand) return ExpandScaleFor(g_screen, root->referenceResolution);
    return ScaleFor(g_screen, root->referenceResolution, root->matchWidthOrHeight);
}

float Canvas::ExpandScaleFor(Vector2 screen, Vector2 reference) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // The smaller ratio lets the whole reference area fit: 1920x1080 against 1280x960 gives
    // min(1.5, 1.125) = 1.125.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Rect Canvas::pixelRect() const { return {0, 0, g_screen.x, g_screen.y}; }

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            if (c->overrideSorting || c->isRootCanvas()) return c->sortingOrder;
    return sortingOrder;
}

void Canvas::Awake() { gameObject()->GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    LayoutStamp::Bump();
    UISystem::Instance().EnsureRegistered();
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    LayoutStamp::Bump();
}

// Erasing an absent canvas changes nothing in the list, so running this after an earlier OnDisable
// only bumps the stamp again.
void Canvas::OnDestroy() { OnDisable(); }

}  // namespace engine::ui
