#pragma once
// Text measuring for layout. The back end supplies a real measurer; until then (and in
// headless runs without fonts) an estimate: 0.55 x size per Latin glyph, 1.0 x size per
// CJK glyph, lines 1.2 x size apart, greedy word wrap inside the box width.
#include <string_view>

#include "engine/draw/DrawList.h"

namespace engine::ui {

class TextEstimator final : public draw::TextMeasurer {
public:
    Vector2 Measure(const draw::TextRun& run) const override;
    // Advance of one code point at a size.
    static float Advance(char32_t cp, float size);
    static bool IsWide(char32_t cp);
    static float LineHeight(float size) { return size * 1.2f; }
};

// nullptr goes back to the estimate.
void SetTextMeasurer(const draw::TextMeasurer* measurer);
const draw::TextMeasurer& GetTextMeasurer();

// UTF-8 helpers shared by text and input fields.
namespace utf8 {
// Decodes the code point at i and moves i past it; malformed bytes answer U+FFFD.
char32_t Next(std::string_view s, size_t& i);
size_t Length(std::string_view s);
// Byte offset of the n-th code point (clamped to the end).
size_t Offset(std::string_view s, size_t n);
void Append(std::string& s, char32_t cp);
}  // namespace utf8

}  // namespace engine::ui
