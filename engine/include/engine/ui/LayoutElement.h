#pragma once
// Sizes an element asks of the layout group around it; negative values are unset.
#include "engine/Component.h"

namespace engine::ui {

class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine::ui
