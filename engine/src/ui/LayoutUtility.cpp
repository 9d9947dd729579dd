/*
 * Answers size queries for one rect and axis, where axis 0 means width and other values height. An
 * enabled LayoutElement is asked first, then an enabled LayoutGroup, and for preferred size an
 * enabled graphic comes last.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
const LayoutElement* Element(const RectTransform& rt) {
    auto* e = rt.parts().layoutElement;
    return e && e->enabled() ? e : nullptr;
}
const LayoutGroup* Group(const RectTransform& rt) {
    auto* g = rt.parts().layoutGroup;
    return g && g->enabled() ? g : nullptr;
}
}  // namespace

float LayoutUtility::MinSize(const RectTransform& rt, int axis) {
    if (auto* e = Element(rt)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        // A negative value means unset and falls through to the group, while 0 is a real answer.
        if (v >= 0) return v;
    }
    if (auto* g = Group(rt)) return g->MinSize(rt, axis);
    return 0;
}

float LayoutUtility::PreferredSize(const RectTransform& rt, int axis) {
    float mn = MinSize(rt, axis);
    if (auto* e = Element(rt)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // Preferred size never drops below the minimum: minimum 50 with preferred 30 gives 50.
        if (v >= 0) return std::max(mn, v);
    }
    if (auto* g = Group(rt)) return std::max(mn, g->PreferredSize(rt, axis));
    if (auto* gr = rt.parts().graphic; gr && gr->enabled()) {
        // Reached when neither element nor group answered, so the list holds just the texts whose
        // own size was used.
        if (textsRead)
            if (const Text* t = gr->AsText()) textsRead->push_back(t);
        return std::max(mn, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
    }
    return mn;
}

float LayoutUtility::FlexibleSize(const RectTransform& rt, int axis) {
    if (auto* e = Element(rt)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    if (auto* g = Group(rt)) return g->FlexibleSize(rt, axis);
    return 0;
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rt) {
    std::vector<RectTransform*> out;
    for (Transform* t : rt.transform().children()) {
        GameObject* go = t->gameObject();
        // Watching comes before the filters, so inactive and ignored children are watched too.
        t->WatchForLayout();
        if (!go->activeSelf() || go->IsDestroyMarked()) continue;
        RectTransform* c = RectTransform::Of(go);
        if (!c) continue;
        if (auto* e = Element(*c); e && e->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace engine::ui
