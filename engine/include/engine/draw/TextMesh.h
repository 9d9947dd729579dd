#pragma once
// Text in the world: size in world units, anchored at the transform by its alignment.
#include <string>

#include "engine/draw/Drawable.h"

namespace engine::draw {

class TextMesh : public Drawable {
public:
    std::string text;
    float fontSize = 0.5f;           // world units (line height of the font)
    Color color = Color::White();    // alpha is the opacity
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    Vector2 boxSize{0, 0};           // wrap and alignment box in world units; 0: fit the text
    bool wrap = false;
    bool bold = false;
    std::string language;            // "CN", "JA", "KO" use the CJK faces
    Color outline = Color::Clear();

    float opacity() const { return color.a; }
    void SetOpacity(float a) { color.a = a; }

    // Where the text is drawn, in world units (its box, anchored as Emit places it).
    Rect WorldBox() const;

    void Emit(DrawList& list) override;

private:
    // The text as drawn at `scale` pixels a unit, without its box.
    TextRun Run(float scale) const;
    Rect Box(const TextRun& run, Vector3 scale) const;
};

}  // namespace engine::draw
