#pragma once
// The passive skills as one table: each value of SkillEnum with its name and the moments of
// a fish's life at which it acts. The fish's walkers run a skill only at its own moments.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/config/SkillEnum.h"

enum class SkillMoment : uint32_t {
    None = 0,
    Start = 1u << 0,         // start pass (also map events, boosters, the shield clock)
    Equip = 1u << 1,         // equip pass: objects attached to the fish
    Companion = 1u << 2,     // companion pass (start with companions, after every kill)
    Algae = 1u << 3,
    Sushi = 1u << 4,
    Kill = 1u << 5,
    Rush = 1u << 6,          // each rushing frame
    RushEdge = 1u << 7,      // rush start and end
    LevelUp = 1u << 8,
    ShieldBreak = 1u << 9,
    Attacked = 1u << 10,
    Death = 1u << 11,
    Catch = 1u << 12,
};

constexpr uint32_t operator|(SkillMoment a, SkillMoment b) { return static_cast<uint32_t>(a) | static_cast<uint32_t>(b); }
constexpr uint32_t operator|(uint32_t a, SkillMoment b) { return a | static_cast<uint32_t>(b); }

struct SkillInfo {
    SkillEnum skill;
    std::string_view name;
    uint32_t moments;
    // Events per effect for the counter skills read at a fixed count (0: none or tuned).
    int fixedCount = 0;
};

namespace SkillTable {
// Every skill, in value order.
std::span<const SkillInfo> All();
// The row of a value, or null for a value that does not exist.
const SkillInfo* Find(SkillEnum skill);
// The skill for an int read from data, when it exists.
std::optional<SkillEnum> FromInt(int value);
bool ActsOn(SkillEnum skill, SkillMoment moment);
// The skill's enum name ("" for a value that does not exist).
std::string_view Name(SkillEnum skill);
}  // namespace SkillTable
