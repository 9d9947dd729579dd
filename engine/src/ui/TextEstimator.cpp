/*
 * Measures text by rough per-glyph widths when no real measurer is available, and holds the UTF-8
 * helpers used for it. GetTextMeasurer prefers an installed measurer, then the platform
 * renderer's, then the estimate. TextEstimator::Measure decodes a run with utf8::Next, adds up
 * Advance widths and counts the lines that wrapping produces.
 */
#include "engine/ui/TextEstimator.h"

#include <algorithm>
#include <vector>

#include "engine/LayoutStamp.h"
#include "engine/platform/Platform.h"

namespace engine::ui {

namespace {
// Not owned here: an installed measurer must outlive its use or be replaced first.
const draw::TextMeasurer* g_measurer = nullptr;
}

void SetTextMeasurer(const draw::TextMeasurer* measurer) {
    g_measurer = measurer;
    // The held layout depends on text sizes, so the stamp moves to make the next UI walk lay out
    // again.
    LayoutStamp::Bump();
}

const draw::TextMeasurer& GetTextMeasurer() {
    static TextEstimator estimate;
    if (g_measurer) return *g_measurer;
    if (Platform::IsInitialized()) return Platform::renderer().Measurer();
    return estimate;
}

namespace utf8 {

// Needs i < s.size(). It moves i forward even on malformed input, where one byte is consumed and
// U+FFFD returned, so loops over a string end.
char32_t Next(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // The last continuation byte must lie inside the string. A three-byte lead at index 4 of a
    // 6-byte string gives 4 + 2 >= 6 and is rejected.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + static_cast<size_t>(k));
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

size_t Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

// An n beyond the text gives s.size().
size_t Offset(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) Next(s, i);
    return i;
}

void Append(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace utf8

bool TextEstimator::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// At size 20 a wide glyph takes 20 and any other takes 11.
float TextEstimator::Advance(char32_t cp, float size) { return size * (IsWide(cp) ? 1.0f : 0.55f); }

Vector2 TextEstimator::Measure(const draw::TextRun& run) const {
    const std::string_view s = run.utf8;
    const float size = run.size;
    const bool wrap = run.wrap && run.box.width > 0;
    const float maxW = run.box.width;
    float widest = 0;
    int lines = 0;
    float lineW = 0;
    float wordW = 0;        // pending word (since the last break chance)
    bool lineHasContent = false;
    auto endLine = [&]() {
        widest = std::max(widest, lineW);
        ++lines;
        lineW = 0;
        lineHasContent = false;
    };
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = utf8::Next(s, i);
        if (cp == '\n') {
            lineW += wordW;
            wordW = 0;
            endLine();
            continue;
        }
        float adv = Advance(cp, size);
        if (!wrap) {
            lineW += adv;
            lineHasContent = true;
            continue;
        }
        if (cp == ' ') {
            lineW += wordW;
            wordW = 0;
            // A space that would overflow a line with content adds no width and does not wrap.
            if (lineW + adv <= maxW || !lineHasContent) lineW += adv;
            lineHasContent = true;
            continue;
        }
        if (IsWide(cp)) {
            // Wide glyphs break anywhere.
            lineW += wordW;
            wordW = 0;
            if (lineHasContent && lineW + adv > maxW + 1e-3f) endLine();
            lineW += adv;
            lineHasContent = true;
            continue;
        }
        // At size 20 and maxW 50, "ab cd" has lineW 33 and wordW 11 when d arrives. 33 + 11 + 11
        // exceeds 50, so the line ends at 33 and "cd" goes to the next.
        if (lineW + wordW + adv > maxW + 1e-3f) {
            if (lineHasContent && lineW > 0) {
                endLine();
            } else if (wordW > 0) {
                // A word longer than the line breaks inside itself.
                lineW = wordW;
                wordW = 0;
                endLine();
            }
        }
        wordW += adv;
        lineHasContent = true;
    }
    lineW += wordW;
    // A final newline opens no extra line: "a\n" counts as one line.
    if (lineHasContent || lines == 0) endLine();
    if (s.empty()) return {0, LineHeight(size)};
    return {widest, LineHeight(size) * static_cast<float>(lines)};
}

}  // namespace engine::ui
