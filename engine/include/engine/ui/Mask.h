#pragma once
// Clips the element's children to its rect; the element's own graphic is drawn unless
// showMaskGraphic is false.
#include "engine/Component.h"

namespace engine::ui {

class Mask final : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
