/*
 * Gives catalogue records, event rows and match setup a shared set of numbered choices. Records
 * hold these enums as fields that go to and from JSON, so renumbering an enumerator changes the
 * meaning of data already stored. Several enums share names but not values, and being scoped they
 * need an explicit cast to mix.
 */
#pragma once
// Enums of the catalogue records. Stored data and every comparison use these numbers.

enum class UnlockType : int { None = 0, VideoReward = 1, Fragment = 2, BuyAPIEvent = 3, ProgressionEvent = 4 };
enum class FishUnlockType : int { Progression = 0, VideoReward = 1, IAP = 2, Coin = 3, Free = 4, Event = 5, Diamond = 6 };
// VideoReward and Progression are swapped against FishUnlockType: 0 is VideoReward here but
// Progression for a fish, so convert by name, not by number.
enum class BladeUnlockType : int { VideoReward = 0, Progression = 1, IAP = 2, Coin = 3, Free = 4, Event = 5, Diamond = 6 };
enum class TrailUnlockType : int { VideoReward = 0, Progression = 1, IAP = 2, Coin = 3, Free = 4, Event = 5, Diamond = 6 };
enum class MapUnlockType : int { Progression = 0, ProgressionSkipReward = 1, Free = 2 };
enum class ItemRate : int { Normal = 0, Rare = 1, Legend = 2 };
enum class MapEvent : int { Default = 0, Christmax = 1, Hidden = 100 };
enum class ShopItemType : int { Fish = 0, Blade = 1, Map = 2, Trail = 3, MiniGame = 4 };
enum class PackageEvent : int { Normal = 0, Xmas = 1, Hiden = 2 };
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class XmasItemType : int { Free = 0, Premium = 1 };
enum class MidAutumnItemType : int { Free = 0, Premium = 1 };
enum class ListSoundNameCustom : int {
    None = 0, CinderSFX = 1, FrostbiteSFX = 2, DragonbladeSFX = 3, EngineswordSFX = 4, MjolnirSFX = 5,
    MoonsickleSFX = 6, EnchantedSFX = 7, DemonSFX = 8, PlasmaSFX = 9, RivenSFX = 10
};
// Reward kind of event rows and receipts.
enum class ItemType : int {
    // Not interchangeable with ShopItemType: Blade is 2 here but 1 there.
    None = 0, Fish = 1, Blade = 2, Trail = 3, Map = 4, Stocking = 5, Currency = 6, Coin = 7, Diamond = 8, Buff = 9
};
// Match logic a catalogue map selects.
enum class MapMode : int {
    Default = 0, SkillEvent = 1, GoldenFish = 2, DreamTowers = 3, Endless = 4, PvP = 5, Ruins = 6, Relic = 7, SnowBall = 8
};
// What a bot goes for first.
enum class TargetEnum : int { Fish = 0, Collectable = 1, Moving = 2, Player = 3, None = 4 };

const char* MapEventName(MapEvent e);
