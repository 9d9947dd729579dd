/*
 * Maps a screen id to its handler and view class names through a constant table. The table is
 * filled in list order and ignores the id column, so the list must stay sorted by id.
 */
#include "framework/gui/GUIName.h"

#include <array>

namespace {
struct Names {
    std::string_view handler;
    std::string_view view;
};
constexpr std::array<Names, GUIName::Count> kNames = {{
#define SKEWERSEA_GUI_NAMES(id, constant, controller, view) {#controller, view},
    SKEWERSEA_GUI_SCREENS(SKEWERSEA_GUI_NAMES)
#undef SKEWERSEA_GUI_NAMES
}};
}  // namespace

std::string_view GUIName::HandlerClassName(int id) {
    return id >= 0 && id < Count ? kNames[static_cast<size_t>(id)].handler : std::string_view{};
}

std::string_view GUIName::ViewClassName(int id) {
    return id >= 0 && id < Count ? kNames[static_cast<size_t>(id)].view : std::string_view{};
}
