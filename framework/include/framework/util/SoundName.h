/*
 * Collects the names of sound clips as compile-time string constants in two structs, one for
 * general sounds and one for the blades' own clips. Each struct ends in an array, All, that
 * repeats its constants in declaration order, so code can walk the whole set without naming the
 * members. The arrays are filled by hand: a name added above but not to All compiles, yet is
 * missed by anything that loops over the array.
 */
#pragma once
// Sound clip names. SoundNameCustom names the clip a blade plays on its kills.
#include <array>

// The text on the right is the name, and the identifier is only how code refers to it. The two
// don't follow one pattern: BaldeUpgrade holds "bladeUpgrade" and DragonSkillSFX holds
// "Dragon_blade_skill". Renaming an identifier is harmless to the text, but changing the text
// changes which name is asked for.
struct SoundName {
    static constexpr const char* BgMusic = "bgMusic";
    static constexpr const char* BgStartGame = "bgStartGame";
    static constexpr const char* BaldeUpgrade = "bladeUpgrade";
    static constexpr const char* FishDie = "fishDie";
    static constexpr const char* FishRush = "fishRush";
    static constexpr const char* FishSlash = "fishSlash";
    static constexpr const char* EatSushi = "EatSushi";
    static constexpr const char* Siren = "siren";
    static constexpr const char* Win = "win";
    static constexpr const char* GameOver = "GameOver";
    static constexpr const char* Combo = "Combo";
    static constexpr const char* btnPress = "BtnPress";
    static constexpr const char* increaseCoin = "IncreaseCoin";
    static constexpr const char* increaseProgress = "IncreaseProgress";
    static constexpr const char* collectTreasure = "CollectTreasure";
    static constexpr const char* collectCoin = "CollectCoin";
    static constexpr const char* crackGlass = "CrackGlass";
    static constexpr const char* breakGlass = "BreakGlass";
    static constexpr const char* fighting = "Fighting";
    static constexpr const char* endFighting = "EndFighting";
    static constexpr const char* bubbleSpawn = "BubbleSpawn";
    static constexpr const char* drop = "Drop";
    static constexpr const char* shapeHtting = "ShapeHtting";
    static constexpr const char* bubblePop = "BubblePop";
    static constexpr const char* Magnet = "Magnet";
    static constexpr const char* collectItem = "CollectItem";
    static constexpr const char* openDoor = "OpenDoor";
    // Distinct from bubblePop above: that one holds "BubblePop", this one "Bubble_pop", so the two
    // can't stand in for each other.
    static constexpr const char* bubble_pop = "Bubble_pop";
    static constexpr const char* pop_touch_in_out = "Pop_touch_in_out";
    static constexpr const char* reviveCharm = "reviveCharm";
    static constexpr const char* openGift = "openGift";
    static constexpr const char* CinderSkillSFX = "Cinder_Skill_SFX";
    static constexpr const char* DragonSkillSFX = "Dragon_blade_skill";
    static constexpr const char* EngineSkillSFX = "Engine_Skill_SFX";
    static constexpr const char* DemonSkillSFX = "Demon_Skill_SFX";
    static constexpr const char* PlasmaSkillSFX = "plasma_skill_sfx";
    static constexpr const char* fullSizeBall = "Full_size";
    static constexpr const char* snowBall = "Snowballing";
    static constexpr const char* bladeKillLv1 = "Snow_Kill";
    static constexpr const char* bladeKillLv2 = "Snow_kill_2";
    static constexpr const char* bladeKillLv3 = "Snow_kill_3";
    static constexpr const char* snowImpact_1 = "Snow_Impact";
    static constexpr const char* snowImpact_2 = "Snow_Impact_2";
    static constexpr const char* snowImpact_3 = "Snow_Impact_3";
    // The size is written out and must grow with the list. With 45 initialisers for 44 places the
    // code doesn't compile, while a size of 45 with 44 names compiles and leaves a null pointer in
    // the last place.
    static constexpr std::array<const char*, 44> All = {BgMusic, BgStartGame, BaldeUpgrade, FishDie, FishRush, FishSlash, EatSushi, Siren, Win, GameOver, Combo, btnPress, increaseCoin, increaseProgress, collectTreasure, collectCoin, crackGlass, breakGlass, fighting, endFighting, bubbleSpawn, drop, shapeHtting, bubblePop, Magnet, collectItem, openDoor, bubble_pop, pop_touch_in_out, reviveCharm, openGift, CinderSkillSFX, DragonSkillSFX, EngineSkillSFX, DemonSkillSFX, PlasmaSkillSFX, fullSizeBall, snowBall, bladeKillLv1, bladeKillLv2, bladeKillLv3, snowImpact_1, snowImpact_2, snowImpact_3};
};

// Kept apart from SoundName, so a loop over SoundName::All doesn't meet these ten names.
struct SoundNameCustom {
    static constexpr const char* CinderSFX = "cinderSFX";
    static constexpr const char* FrostbiteSFX = "frostbiteSFX";
    static constexpr const char* DragonbladeSFX = "dragonbladeSFX";
    static constexpr const char* EngineswordSFX = "engineswordSFX";
    static constexpr const char* MjolnirSFX = "mjolnirSFX";
    static constexpr const char* MoonsickleSFX = "moonsickleSFX";
    static constexpr const char* EnchantedSFX = "enchantedSFX";
    static constexpr const char* DemonSFX = "demonSFX";
    static constexpr const char* PlasmaSFX = "plasmaSFX";
    static constexpr const char* RivenSFX = "rivenSFX";
    // The same size rule as in SoundName::All holds here, with 10 entries.
    static constexpr std::array<const char*, 10> All = {CinderSFX, FrostbiteSFX, DragonbladeSFX, EngineswordSFX, MjolnirSFX, MoonsickleSFX, EnchantedSFX, DemonSFX, PlasmaSFX, RivenSFX};
};
