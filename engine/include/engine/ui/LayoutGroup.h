#pragma once
// Base of the layout groups: places the element's children inside its rect less padding.
#include "engine/Component.h"
#include "engine/LayoutStamp.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    LayoutField<float> left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    LayoutField<TextAnchor> childAlignment = TextAnchor::UpperLeft;

    // Sets the children's rects; the UI system calls it before laying out the children.
    virtual void Arrange(RectTransform& self) = 0;
    virtual float MinSize(const RectTransform& self, int axis) const = 0;
    virtual float PreferredSize(const RectTransform& self, int axis) const = 0;
    virtual float FlexibleSize(const RectTransform&, int) const { return 0; }

protected:
    // Puts a child at an inset from the parent's top-left corner with a size.
    static void Place(RectTransform& child, float x, float y, float w, float h);
};

}  // namespace engine::ui
