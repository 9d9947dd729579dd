#include "engine/ui/Text.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextEstimator.h"

namespace engine::ui {

namespace {
float CanvasScale(const Text& t) {
    auto* rt = RectTransform::Of(t.gameObject());
    Canvas* c = rt ? rt->rootCanvas() : nullptr;
    return c ? c->scaleFactor() : 1.0f;
}

// The words of a text that wrapping may not break: runs between spaces and line ends,
// except those holding wide (CJK) glyphs, which break between any two glyphs.
std::vector<std::string_view> UnbreakableWords(std::string_view s) {
    std::vector<std::string_view> words;
    size_t start = 0, i = 0;
    bool wide = false;
    auto close = [&](size_t end) {
        if (end > start && !wide) words.push_back(s.substr(start, end - start));
        wide = false;
    };
    while (i < s.size()) {
        const size_t at = i;
        const char32_t cp = utf8::Next(s, i);
        if (cp == U' ' || cp == U'\n') {
            close(at);
            start = i;
        } else if (TextEstimator::IsWide(cp)) {
            wide = true;
        }
    }
    close(s.size());
    return words;
}
}  // namespace

Vector2 Text::MeasureString(std::string_view str, float size, float width) const {
    // Measured in pixels at the canvas scale, answered in canvas units.
    float s = CanvasScale(*this);
    draw::TextRun run;
    run.utf8 = std::string(str);
    run.size = size * s;
    run.wrap = width > 0;
    run.box = {0, 0, width > 0 ? width * s : 0, 0};
    run.bold = bold;
    run.language = language;
    Vector2 px = GetTextMeasurer().Measure(run);
    return px / s;
}

float Text::ResolvedSize(Vector2 box) const {
    if (!resizeTextForBestFit) return fontSize;
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Sizes outside 0 .. kMaxBestFitSize (or not numbers) are taken at the nearer end, so the
    // conversion to whole sizes stays defined.
    auto whole = [](float v, bool up) {
        if (!(v > 0)) return 0;
        const double d = up ? std::ceil(double(v)) : std::floor(double(v));
        return d >= double(kMaxBestFitSize) ? kMaxBestFitSize : static_cast<int>(d);
    };
    int lo = whole(resizeTextMinSize, true), hi = whole(resizeTextMaxSize, false);
    if (hi < lo) return resizeTextMinSize;
    // A size fits when the text fits the box without breaking a word across lines.
    const std::vector<std::string_view> words = wrap ? UnbreakableWords(text) : std::vector<std::string_view>{};
    auto fits = [&](int size) {
        Vector2 m = Measure(static_cast<float>(size), wrap ? box.x : 0);
        if (m.x > box.x + 1e-3f || m.y > box.y + 1e-3f) return false;
        for (std::string_view w : words)
            if (MeasureString(w, static_cast<float>(size), 0).x > box.x + 1e-3f) return false;
        return true;
    };
    if (!fits(lo)) return static_cast<float>(lo);
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo);
}

float Text::preferredWidth() const { return Measure(fontSize, 0).x; }

float Text::preferredHeight() const {
    float w = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (auto* rt = RectTransform::Of(gameObject())) w = rt->rect().width;
    return Measure(fontSize, w).y;
}

draw::TextRun Text::MakeRun(const Rect& screenBox, float scale, Color c) const {
    draw::TextRun run;
    run.utf8 = text;
    Vector2 box = scale > 0 ? Vector2{screenBox.width / scale, screenBox.height / scale} : Vector2{};
    run.size = ResolvedSize(box) * scale;
    run.box = screenBox;
    run.color = c;
    Vector2 f = AnchorFraction(alignment);
    run.halign = f.x < 0.25f ? draw::HAlign::Left : f.x > 0.75f ? draw::HAlign::Right : draw::HAlign::Center;
    run.valign = f.y > 0.75f ? draw::VAlign::Top : f.y < 0.25f ? draw::VAlign::Bottom : draw::VAlign::Middle;
    run.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    run.bold = bold;
    run.language = language;
    run.outline = outlineColor;
    run.outline.a *= color.a > 0 ? c.a / color.a : 0;
    return run;
}

}  // namespace engine::ui
