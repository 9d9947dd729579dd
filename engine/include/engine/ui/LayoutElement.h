#pragma once
// Sizes an element asks of the layout group around it; negative values are unset.
#include "engine/Component.h"
#include "engine/LayoutStamp.h"

namespace engine::ui {

class LayoutElement final : public Component {
public:
    LayoutField<bool> ignoreLayout = false;
    LayoutField<float> minWidth = -1, minHeight = -1;
    LayoutField<float> preferredWidth = -1, preferredHeight = -1;
    LayoutField<float> flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine::ui
