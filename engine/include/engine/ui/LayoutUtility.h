#pragma once
// Min, preferred and flexible sizes of an element along an axis (0 horizontal, 1
// vertical): a LayoutElement overrides; else a layout group's content; else its graphic.
#include <vector>

namespace engine::ui {

class RectTransform;
class Text;

struct LayoutUtility {
    static float MinSize(const RectTransform& rt, int axis);
    static float PreferredSize(const RectTransform& rt, int axis);
    static float FlexibleSize(const RectTransform& rt, int axis);
    // Active children with a rect transform that take part in layout, in order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& rt);

    // While the UI system lays out: every text whose size a layout asked for is added here.
    static inline std::vector<const Text*>* textsRead = nullptr;
};

}  // namespace engine::ui
