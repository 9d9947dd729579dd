/*
 * Pins a child to its parent's left and top edges, with y counted downward from the top.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) {
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, x, w);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, h);
}

}  // namespace engine::ui
