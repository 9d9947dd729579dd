#pragma once
// A texture (a render texture included) drawn over the rect with a uv rectangle.
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage final : public Graphic {
public:
    draw::TextureId textureId = 0;
    Rect uvRect{0, 0, 1, 1};

    void PopulateMesh(std::vector<draw::Vertex>& out, const Rect& rect, Color c) const override;
    draw::TextureId texture() const override { return textureId; }
};

}  // namespace engine::ui
