/*
 * Gives the safe area size, which is the full screen size until SetAreaSafe stores another;
 * passing an empty optional goes back to the screen size.
 */
#include "framework/ui/NotchScreenUtils.h"

#include "engine/ui/Canvas.h"

namespace {
std::optional<engine::Vector2>& Override() {
    static std::optional<engine::Vector2> size;
    return size;
}
}  // namespace

engine::Vector2 NotchScreenUtils::GetAreaSafe() { return Override().value_or(engine::ui::Canvas::ScreenSize()); }

void NotchScreenUtils::SetAreaSafe(std::optional<engine::Vector2> size) { Override() = size; }
