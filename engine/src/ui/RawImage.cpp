/*
 * Emits two triangles, tl-tr-br and tl-br-bl, in one colour. The v coordinate runs downward: top
 * corners take uvRect.y and bottom corners uvRect.y plus the height.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::PopulateMesh(std::vector<draw::Vertex>& out, const Rect& r, Color c) const {
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.width, v0 = uvRect.y, v1 = uvRect.y + uvRect.height;
    Vector2 bl{r.xMin(), r.yMin()}, br{r.xMax(), r.yMin()}, tr{r.xMax(), r.yMax()}, tl{r.xMin(), r.yMax()};
    out.push_back({tl, c, {u0, v0}});
    out.push_back({tr, c, {u1, v0}});
    out.push_back({br, c, {u1, v1}});
    out.push_back({tl, c, {u0, v0}});
    out.push_back({br, c, {u1, v1}});
    out.push_back({bl, c, {u0, v1}});
}

}  // namespace engine::ui
