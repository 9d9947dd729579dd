#pragma once
// An item's name on a label, in the player's language: the language tables'
// "ID_FISH_NAME_<id>", "ID_BLADE_NAME_<id>" or "ID_TRAIL_NAME_<id>" entry, followed on a
// language change; the catalogue's own name when the tables have no entry.
#include <string>

namespace engine::ui {
class Text;
}

enum class ItemNameKind { Fish, Blade, Trail };

void ShowItemName(engine::ui::Text* label, ItemNameKind kind, const std::string& id, const std::string& catalogueName);
