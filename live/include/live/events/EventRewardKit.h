#pragma once
// What the seasonal reward cells share: the art and name key of a catalogue item, the name
// shown on a cell (localised, or plain for amounts), the unlock-and-select grant of a fish,
// blade or trail, and coins granted with their message and sound.
#include <string>

#include "data/config/CatalogueEnums.h"
#include "data/player/UserRecord.h"
#include "engine/GameObject.h"

namespace engine::ui {
class Text;
}

class EventRewardKit {
public:
    // The data service with a loaded record, else none.
    static constexpr auto& Data = user_record::loaded::Service;
    // The art descriptor of a fish, blade, trail or map id (empty when it has none).
    static std::string ItemArt(ItemType type, const std::string& id);
    // "ID_FISH_NAME_" / "ID_BLADE_NAME_" / "ID_TRAIL_NAME_" + the id in lower case; maps
    // "ID_GUI_MAP3_NAME"; empty for other kinds.
    static std::string NameKey(ItemType type, const std::string& id);
    // Points the text at the key; a text without a localiser logs "Localize null !!!" and
    // answers false.
    static bool ShowName(engine::ui::Text* text, const std::string& key);
    // Plain text with the object's localisers switched off.
    static void ShowPlain(engine::ui::Text* text, const std::string& value);
    // Switches the text's localisers on or off.
    static void EnableLocalised(engine::ui::Text* text, bool on);
    // Draws the descriptor into holder (its children replaced); nothing for an empty one.
    static void Draw(engine::GameObject* holder, const std::string& descriptor);

    // A fish, blade or trail owned and selected, the home screen's last pick set and its view
    // refreshed when it exists. The unlock is full: a reward that needs several videos in the
    // shop is owned at once. False for other kinds.
    static bool UnlockAndSelect(ItemType type, const std::string& id);
    // Coins added, UpdateCoinBalance announced and "IncreaseCoin" played (no save).
    static void GrantCoins(int amount);
    static bool Contains(const std::vector<std::string>& list, const std::string& id);
};
