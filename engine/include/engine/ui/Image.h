#pragma once
// A coloured shape or a texture, drawn simple, sliced (rounded corners or nine slices) or
// filled (horizontal, vertical or radial by fillAmount).
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class ImageShape { Rectangle, RoundedRectangle, Ellipse };

// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0;          // canvas units; rounded rectangles and sliced shapes
    draw::TextureId textureId = 0;
    Rect uvRect{0, 0, 1, 1};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    float aspectRatio = 0;            // width / height of the picture; 0: unknown
    // Nine-slice borders of a texture: canvas units (left, bottom, right, top) and the
    // matching fractions of the texture.
    float border[4] = {0, 0, 0, 0};
    float uvBorder[4] = {0, 0, 0, 0};

    void SetFillAmount(float f) { fillAmount = mathf::Clamp01(f); }

    void PopulateMesh(std::vector<draw::Vertex>& out, const Rect& rect, Color c) const override;
    draw::TextureId texture() const override { return textureId; }

    // The outline of the shape inside a rect, counter-clockwise.
    std::vector<Vector2> Outline(const Rect& rect) const;
    // The rect actually drawn (narrowed when the aspect is preserved).
    Rect DrawnRect(const Rect& rect) const;
};

}  // namespace engine::ui
