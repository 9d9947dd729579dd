#pragma once
// An image whose colour runs from `bottomColor` to `topColor` (multiplied by its own
// colour, alpha and tint), for panels, buttons and bars.
#include "engine/ui/Image.h"

class GUIGradientImage : public engine::ui::Image {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::White();

    void PopulateMesh(std::vector<engine::draw::Vertex>& out, const engine::Rect& rect, engine::Color c) const override;
};
