#pragma once
// An image whose colour runs from `bottomColor` to `topColor` (multiplied by its own
// colour, alpha and tint), for panels, buttons and bars. With a `rimDepth` the same shape is
// drawn first `rimDepth` units lower in the rim colours, so a button's rim shows, hides and
// tints with its face.
#include "engine/ui/Image.h"

class GUIGradientImage : public engine::ui::Image {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::White();
    float rimDepth = 0;
    engine::Color rimTopColor = engine::Color::White();
    engine::Color rimBottomColor = engine::Color::White();

    void PopulateMesh(std::vector<engine::draw::Vertex>& out, const engine::Rect& rect, engine::Color c) const override;

private:
    void Gradient(std::vector<engine::draw::Vertex>& out, const engine::Rect& rect, engine::Color c, engine::Color top,
                  engine::Color bottom) const;
};
