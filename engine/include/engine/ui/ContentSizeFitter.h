#pragma once
// Sizes the element to its content's min or preferred size along each axis.
#include "engine/Component.h"
#include "engine/LayoutStamp.h"

namespace engine::ui {

class RectTransform;

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    LayoutField<FitMode> horizontalFit = FitMode::Unconstrained;
    LayoutField<FitMode> verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& self) const;
};

}  // namespace engine::ui
