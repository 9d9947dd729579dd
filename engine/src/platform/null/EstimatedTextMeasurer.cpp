/*
 * Estimates a text block by collecting glyph widths into words and placing these on lines,
 * tracking the widest line and the line count.
 */
#include "EstimatedTextMeasurer.h"

#include <algorithm>

#include "../Utf8.h"

namespace engine::platform {

Vector2 EstimatedTextMeasurer::Measure(const draw::TextRun& run) const {
    auto cps = DecodeUtf8(run.utf8);
    float size = run.size;
    float maxW = run.wrap && run.box.width > 0 ? run.box.width : 0;
    float widest = 0, line = 0, word = 0;
    int lines = 1;
    auto glyph = [&](uint32_t cp) { return (IsCjk(cp) ? 1.0f : 0.55f) * size; };
    auto place = [&](float w) {  // put a word (or one CJK glyph) on the line
        // At size 20 and width 50, "ab cd" places 33, then 22 more would make 55, so it wraps: 33
        // wide, 48 high. An overlong word on an empty line is not broken.
        if (maxW > 0 && line > 0 && line + w > maxW) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += w;
    };
    for (uint32_t cp : cps) {
        if (cp == '\n') {
            place(word);
            word = 0;
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else if (cp == ' ') {
            place(word + glyph(cp));
            word = 0;
        } else if (IsCjk(cp)) {
            place(word);
            word = 0;
            place(glyph(cp));
        } else {
            word += glyph(cp);
        }
    }
    place(word);
    widest = std::max(widest, line);
    // Without this, empty text would be one line high.
    if (run.utf8.empty()) return {0, 0};
    return {widest, static_cast<float>(lines) * 1.2f * size};
}

}  // namespace engine::platform
