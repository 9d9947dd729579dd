#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetOrAddComponent<RectTransform>(); }

Color Graphic::EffectiveColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void Graphic::PopulateMesh(std::vector<draw::Vertex>& out, const Rect& r, Color c) const {
    // Local space is y up; texture v runs down from the top edge.
    Vector2 bl{r.xMin(), r.yMin()}, br{r.xMax(), r.yMin()}, tr{r.xMax(), r.yMax()}, tl{r.xMin(), r.yMax()};
    out.push_back({tl, c, {0, 0}});
    out.push_back({tr, c, {1, 0}});
    out.push_back({br, c, {1, 1}});
    out.push_back({tl, c, {0, 0}});
    out.push_back({br, c, {1, 1}});
    out.push_back({bl, c, {0, 1}});
}

}  // namespace engine::ui
