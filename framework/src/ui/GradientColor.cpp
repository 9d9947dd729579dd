/*
 * Colours the first four mesh vertices in turn: 0 and 2 get startColor, 1 and 3 endColor, and
 * further ones are set to Clear.
 */
#include "framework/ui/GradientColor.h"

#include "engine/GameObject.h"
#include "engine/draw/MeshRenderer.h"

void GradientColor::Start() {
    auto* renderer = GetComponent<engine::draw::MeshRenderer>();
    if (!renderer) return;
    auto& mesh = renderer->mesh;
    mesh.colors.assign(mesh.positions.size(), engine::Color::Clear());
    for (size_t i = 0; i < mesh.colors.size() && i < 4; ++i) mesh.colors[i] = (i % 2 == 0) ? startColor : endColor;
}
