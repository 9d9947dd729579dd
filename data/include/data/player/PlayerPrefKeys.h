/*
 * Gathers the text keys for single values kept in the stored settings, apart from the JSON player
 * record, so that code reading and code writing a value share one spelling. The text is what ties
 * a constant to data already on a device: changing it makes the old value unreachable, while
 * renaming only the constant does not.
 */
#pragma once
// Names of stored keys used by other parts of the game.

namespace PlayerPrefKeys {
inline constexpr const char* isFirstOpen = "isFirstOpen";
inline constexpr const char* isFirstTouch = "isFirstTouch";
inline constexpr const char* isFirstShowKill = "isFirstShowKill";
inline constexpr const char* isFirstKill = "isFirstKill";
inline constexpr const char* isFirstDie = "isFirstDie";
inline constexpr const char* IsFinishTutorial = "IsFinishTutorial";
inline constexpr const char* IsFinishTutorialSnowBall = "IsFinishTutorialSnowBall";
inline constexpr const char* IsFinishMinigame1Tutorial = "IsFinishMinigame1Tutorial";
inline constexpr const char* IsFinishMinigame2Tutorial = "IsFinishMinigame2Tutorial";
inline constexpr const char* IsFinishMinigame3Tutorial = "IsFinishMinigame3Tutorial";
// The number is padded with a zero here and in the 05 key but not in 1, 2, 3 or 8, so a key built
// from the bare number 4 would not match.
inline constexpr const char* IsFinishMinigame04Tutorial = "IsFinishMinigame04Tutorial";
inline constexpr const char* IsFinishMinigame05Tutorial = "IsFinishMinigame05Tutorial";
inline constexpr const char* IsFinishMinigame8Tutorial = "IsFinishMinigame8Tutorial";
inline constexpr const char* GamePlayCount = "GamePlayCount";
inline constexpr const char* LastFishSelectID = "LastFishSelectID";
inline constexpr const char* LastBladeSelectID = "LastBladeSelectID";
inline constexpr const char* MapOceanTutorialFinished = "MapOceanTutorialFinished";
inline constexpr const char* IsAskForNotificationPermission = "IsAskForNotificationPermission";
inline constexpr const char* LastDateTimeCollectCoin = "LastDateTimeCollectCoin";
// The one constant whose text differs from its name.
inline constexpr const char* UnlockStatusPref = "_UnlockStatus";
inline constexpr const char* ShowNoAdsBonus = "ShowNoAdsBonus";
inline constexpr const char* isFinishTutorialOnline = "isFinishTutorialOnline";
inline constexpr const char* LastRegionSelected = "LastRegionSelected";
inline constexpr const char* IsAskLaterNotification = "IsAskLaterNotification";
}  // namespace PlayerPrefKeys
