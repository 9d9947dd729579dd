#pragma once
// The map-wide events of the skill-event map mode.
#include <string_view>

enum class MapSkillEventEnum : int {
    DeadlyShadow = 0, SnowFall = 1, LongTusk = 2, UnlimitedRush = 3, TheWanted = 4, FishHunting = 5, BossKiller = 6
};

// The kind's enum name ("DeadlyShadow", ...).
std::string_view MapSkillEventName(MapSkillEventEnum kind);
