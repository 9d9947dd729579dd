#pragma once
// A text label: string, size, colour, alignment, wrapping and overflow, best fit, bold,
// outline, and the language that picks the face (CN, JA and KO use the CJK one). `key`
// is the localisation key the localisation layer fills the string from.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic {
public:
    std::string text;
    std::string key;
    std::string language;
    float fontSize = 36;                 // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    // The largest whole size best fit tries.
    static constexpr int kMaxBestFitSize = 4096;
    float resizeTextMinSize = 10;
    float resizeTextMaxSize = 40;
    bool bold = false;
    Color outlineColor = Color::Clear();

    void SetText(std::string s) { text = std::move(s); }

    const Text* AsText() const override { return this; }
    void PopulateMesh(std::vector<draw::Vertex>&, const Rect&, Color) const override {}

    // Size of the text in canvas units at a font size, wrapped at `width` when wrapping
    // (width <= 0: no wrap).
    Vector2 Measure(float size, float width) const { return MeasureString(text, size, width); }
    Vector2 MeasureString(std::string_view s, float size, float width) const;
    // The size actually drawn in a box: fontSize, or the best fit between min and max.
    float ResolvedSize(Vector2 box) const;
    float preferredWidth() const override;
    float preferredHeight() const override;

    // The run for a box already in screen pixels (top-left origin); scale is pixels per unit.
    draw::TextRun MakeRun(const Rect& screenBox, float scale, Color c) const;
};

}  // namespace engine::ui
