/*
 * Places children in a row or a column by running the same steps once per axis. Total adds child
 * sizes along the layout direction and takes the largest across it, which backs the three size
 * queries. Arrange gathers each child's minimum, preferred and flexible size, works out positions
 * and lengths for both axes, and places the children at the end because Place takes both axes
 * together.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
struct Sizes {
    float min, pref, flex;
};
}  // namespace

// kind: 0 min, 1 preferred, 2 flexible.
float HorizontalOrVerticalLayoutGroup::Total(const RectTransform& self, int axis, int kind) const {
    auto kids = LayoutUtility::LayoutChildren(self);
    const bool main = axis == (vertical_ ? 1 : 0);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float total = 0;
    for (RectTransform* c : kids) {
        float v;
        if (kind == 2) {
            v = LayoutUtility::FlexibleSize(*c, axis);
        } else if (control) {
            v = kind == 0 ? LayoutUtility::MinSize(*c, axis) : LayoutUtility::PreferredSize(*c, axis);
        } else {
            Rect r = c->rect();
            v = axis == 0 ? r.width : r.height;
        }
        total = main ? total + v : std::max(total, v);
    }
    // Flexible sizes are weights for sharing spare room, not lengths, so spacing and padding do
    // not belong in them.
    if (kind == 2) return total;
    // The size test also keeps the unsigned subtraction from wrapping when there are no children.
    if (main && kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
    return total + pad;
}

float HorizontalOrVerticalLayoutGroup::MinSize(const RectTransform& self, int axis) const { return Total(self, axis, 0); }
float HorizontalOrVerticalLayoutGroup::PreferredSize(const RectTransform& self, int axis) const {
    return Total(self, axis, 1);
}
float HorizontalOrVerticalLayoutGroup::FlexibleSize(const RectTransform& self, int axis) const {
    return Total(self, axis, 2);
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self) {
    auto kids = LayoutUtility::LayoutChildren(self);
    if (kids.empty()) return;
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const Rect r = self.rect();
    const Vector2 frac = AnchorFraction(childAlignment);
    std::vector<Sizes> sizes(kids.size());
    std::vector<float> pos[2], len[2];

    for (int axis = 0; axis < 2; ++axis) {
        const bool main = axis == (vertical_ ? 1 : 0);
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        const float padStart = axis == 0 ? padding.left : padding.top;
        const float avail = (axis == 0 ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom);
        const float align = axis == 0 ? frac.x : 1 - frac.y;  // measured from the left / the top
        pos[axis].assign(kids.size(), 0);
        len[axis].assign(kids.size(), 0);
        for (size_t i = 0; i < kids.size(); ++i) {
            Rect cr = kids[i]->rect();
            float cur = axis == 0 ? cr.width : cr.height;
            // Minimum and preferred start out equal, so a child whose size is not controlled keeps
            // its current size when room is short.
            Sizes s{cur, cur, 0};
            if (control) {
                s.min = LayoutUtility::MinSize(*kids[i], axis);
                s.pref = std::max(s.min, LayoutUtility::PreferredSize(*kids[i], axis));
                s.flex = LayoutUtility::FlexibleSize(*kids[i], axis);
            }
            // Also applies to uncontrolled children: their slot grows while their own size stays
            // as it is.
            if (expand) s.flex = std::max(s.flex, 1.0f);
            sizes[i] = s;
        }
        if (!main) {
            for (size_t i = 0; i < kids.size(); ++i) {
                const Sizes& s = sizes[i];
                float size = s.pref;
                // Across the layout direction a flexible child fills the available room and others
                // are capped to it, but the minimum wins even if it overflows.
                if (control) size = std::max(s.min, s.flex > 0 ? avail : std::min(avail, s.pref));
                len[axis][i] = size;
                pos[axis][i] = padStart + (avail - size) * align;
            }
            continue;
        }
        float totalMin = 0, totalPref = 0, totalFlex = 0;
        for (auto& s : sizes) {
            totalMin += s.min;
            totalPref += s.pref;
            totalFlex += s.flex;
        }
        const float gaps = spacing * static_cast<float>(kids.size() - 1);
        totalMin += gaps;
        totalPref += gaps;
        float t = 1, flexMult = 0;
        if (avail < totalPref) {
            // Short of room, all children shrink by the same fraction between minimum and
            // preferred: totals of 100 and 200 with 150 available give t 0.5. Below the total
            // minimum t is 0 and the children overflow.
            t = totalPref > totalMin ? mathf::Clamp01((avail - totalMin) / (totalPref - totalMin)) : 0;
        } else if (totalFlex > 0) {
            // Spare room is shared by weight: 60 spare with weights 1 and 2 gives 20 per unit, so
            // 20 and 40 extra.
            flexMult = (avail - totalPref) / totalFlex;
        }
        // Alignment matters only when nothing is flexible, since flexible slots use up the spare
        // room. The max makes an overflowing row start at the padding.
        float p = padStart + (totalFlex > 0 ? 0 : std::max(0.0f, avail - totalPref) * align);
        for (size_t i = 0; i < kids.size(); ++i) {
            const Sizes& s = sizes[i];
            float slot = mathf::LerpUnclamped(s.min, s.pref, t) + s.flex * flexMult;
            if (control) {
                len[axis][i] = slot;
                pos[axis][i] = p;
            } else {
                len[axis][i] = s.pref;
                // An uncontrolled child keeps its size and is aligned inside its slot.
                pos[axis][i] = p + (slot - s.pref) * align;
            }
            p += slot + spacing;
        }
    }
    for (size_t i = 0; i < kids.size(); ++i) Place(*kids[i], pos[0][i], pos[1][i], len[0][i], len[1][i]);
}

}  // namespace engine::ui
