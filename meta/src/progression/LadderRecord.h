#pragma once
// What the main ladder and the event ladders share: the step at a position, the item kinds,
// and the catch-up pass of one earlier step.
#include <optional>
#include <string>

#include "data/config/ProgressionDataConfig.h"

class UserData;
class UserDataService;

namespace ladder {

// Kinds whose step names a catalogue item: "fish", "blade", "trail", "map", "minigame".
bool IsItemKind(const std::string& type);

// The ordered step at index, past them the loop step at (index - ordered) mod loop count;
// none for a negative index (logged) or past the ordered steps with no loop.
std::optional<ProgressUnlockItem> StepAt(const ProgressionMap& map, int index);

// Catch-up of one step before the current one: its item passed when not yet (a map also
// unlocked, the ocean map opened, an unforced save). Steps without id or kind are left.
void PassEarlierStep(UserDataService& service, UserData& user, const ProgressUnlockItem& step);

}  // namespace ladder
