/*
 * Turns a string and its transform into one text draw command in world units. Emit and WorldBox
 * both build their run at the absolute vertical scale and pass it through Box, so the reported
 * rectangle matches the drawn one. Empty text or a zero vertical scale draws nothing.
 */
#include "engine/draw/TextMesh.h"

#include <cmath>

#include "engine/draw/DrawSystem.h"

namespace engine::draw {

Rect TextMesh::Box(const TextRun& run, Vector3 s) const {
    Vector3 p = transform().position();
    float scale = std::fabs(s.y);
    Vector2 box{boxSize.x * std::fabs(s.x), boxSize.y * scale};
    if (box.x <= 0 || box.y <= 0) {
        // Fit the box to the text, measured at a pixel size and scaled back to units.
        TextRun probe = run;
        // Measuring happens at 64 whatever the font size, without wrapping since the width may be
        // unknown. A probe 128 wide with run.size 2 becomes 128 * 2 / 64 = 4 units. An axis with a
        // positive box size keeps it.
        probe.size = 64;
        probe.wrap = false;
        Vector2 px = DrawSystem::Instance().textMeasurer().Measure(probe);
        float k = run.size / 64;
        if (box.x <= 0) box.x = px.x * k;
        if (box.y <= 0) box.y = px.y * k;
    }
    // The transform's origin is the anchor named by the alignment.
    float x = halign == HAlign::Left ? p.x : halign == HAlign::Right ? p.x - box.x : p.x - box.x / 2;
    float y = valign == VAlign::Bottom ? p.y : valign == VAlign::Top ? p.y - box.y : p.y - box.y / 2;
    return {x, y, box.x, box.y};
}

TextRun TextMesh::Run(float scale) const {
    TextRun run;
    run.utf8 = text;
    run.size = fontSize * scale;
    run.color = color;
    run.halign = halign;
    run.valign = valign;
    run.wrap = wrap;
    run.bold = bold;
    run.language = language;
    run.outline = outline;
    return run;
}

Rect TextMesh::WorldBox() const {
    Vector3 s = transform().lossyScale();
    if (text.empty() || std::fabs(s.y) <= 0) return {transform().position().x, transform().position().y, 0, 0};
    return Box(Run(std::fabs(s.y)), s);
}

void TextMesh::Emit(DrawList& list) {
    if (text.empty() || color.a <= 0) return;
    Vector3 s = transform().lossyScale();
    float scale = std::fabs(s.y);
    if (scale <= 0) return;
    TextRun run = Run(scale);
    run.box = Box(run, s);
    Command& c = AddCommand(list);
    c.text = std::move(run);
}

}  // namespace engine::draw
