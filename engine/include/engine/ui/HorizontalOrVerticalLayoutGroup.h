#pragma once
// Children in a row or a column with spacing; optionally the group sets their sizes
// (control child size) and spreads them over the free space (force expand).
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    LayoutField<float> spacing = 0;
    LayoutField<bool> childControlWidth = false;
    LayoutField<bool> childControlHeight = false;
    LayoutField<bool> childForceExpandWidth = true;
    LayoutField<bool> childForceExpandHeight = true;
    LayoutField<bool> reverseArrangement = false;

    void Arrange(RectTransform& self) override;
    float MinSize(const RectTransform& self, int axis) const override;
    float PreferredSize(const RectTransform& self, int axis) const override;
    float FlexibleSize(const RectTransform& self, int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    float Total(const RectTransform& self, int axis, int kind) const;
    bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
