#pragma once
// Clips the element's children to its rect (no graphic needed); children wholly outside
// are culled.
#include "engine/Component.h"

namespace engine::ui {

class RectMask2D final : public Component {};

}  // namespace engine::ui
