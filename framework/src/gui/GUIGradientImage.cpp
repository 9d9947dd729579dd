/*
 * Colours an image's mesh with a vertical gradient and, when rimDepth is positive, first draws a
 * second copy shifted by that depth, so the main image covers all but its edge.
 */
#include "framework/gui/GUIGradientImage.h"

void GUIGradientImage::Gradient(std::vector<engine::draw::Vertex>& out, const engine::Rect& rect, engine::Color c,
                                engine::Color top, engine::Color bottom) const {
    // Only vertices added by this call are recoloured, which leaves the rim's colours alone.
    size_t first = out.size();
    Image::PopulateMesh(out, rect, c);
    if (rect.height <= 0) return;
    for (size_t i = first; i < out.size(); ++i) {
        auto& v = out[i];
        float u = engine::mathf::Clamp01((v.pos.y - rect.y) / rect.height);
        engine::Color g = engine::Color::Lerp(bottom, top, u);
        // Multiplied by c, so tint and fade still work.
        v.color = {g.r * c.r, g.g * c.g, g.b * c.b, g.a * c.a};
    }
}

void GUIGradientImage::PopulateMesh(std::vector<engine::draw::Vertex>& out, const engine::Rect& rect,
                                    engine::Color c) const {
    if (rimDepth > 0) {
        engine::Rect rim = rect;
        rim.y -= rimDepth;
        Gradient(out, rim, c, rimTopColor, rimBottomColor);
    }
    Gradient(out, rect, c, topColor, bottomColor);
}
