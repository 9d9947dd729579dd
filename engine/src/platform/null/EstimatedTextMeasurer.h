#pragma once
// Text sizes without fonts: 0.55 x size per Latin glyph, 1.0 x size per CJK glyph,
// lines 1.2 x size apart; wraps at words (and between CJK glyphs) when asked.
#include "engine/draw/DrawList.h"

namespace engine::platform {

class EstimatedTextMeasurer final : public draw::TextMeasurer {
public:
    Vector2 Measure(const draw::TextRun& run) const override;
};

}  // namespace engine::platform
