#pragma once
// The root of a tree of UI elements drawn as a screen-space overlay. A root canvas
// covers the screen: its rect is the screen size in canvas units, scaled from the
// reference resolution. A nested canvas with overrideSorting draws its subtree at its
// own sorting order. Screen commands carry the canvas sorting order as their sorting
// layer (drawn in that order, then in hierarchy order).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    Vector2 referenceResolution{1920, 1080};
    // 0 matches the width, 1 the height, between blends them (logarithmically).
    float matchWidthOrHeight = 1.0f;
    // Expand: the whole reference fits the screen (the smaller of the two scales), so a
    // screen narrower than the reference gets more height instead of cut-off sides.
    bool expand = false;

    // Screen (window) size in pixels; 1280x720 until the back end says otherwise.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 pixels);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Pixels per canvas unit.
    float scaleFactor() const;
    // The screen in pixels (origin bottom-left).
    Rect pixelRect() const;
    // Sorting order in effect: its own for roots and overriding canvases, else the parent's.
    int effectiveSortingOrder() const;

    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& All();

    // The scale factor for a screen size, reference and match.
    static float ScaleFor(Vector2 screen, Vector2 reference, float match);
    static float ExpandScaleFor(Vector2 screen, Vector2 reference);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine::ui
