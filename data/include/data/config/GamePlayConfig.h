/*
 * Holds match tuning as plain data whose member initialisers are the built-in defaults, so a
 * freshly made GamePlayConfig is filled in except for its combo score list, which starts empty.
 * ComboData sits inside it by value as ComboInfo, and both point methods read the score list
 * there. Copying a config therefore copies the list too, and an edited copy leaves the source
 * untouched. Each record is followed by a field list that hands its members to the JSON layer by
 * name.
 */
#pragma once
// Match tuning. Its field names are a persisted format (the "GamePlayConfigKey" override).
#include <vector>

#include "data/config/SkillEnum.h"
#include "engine/Json.h"

struct ComboData {
    // Indexed from zero while the combo count starts at one. With {50, 60, 80}, combo 1 reads
    // index 0 and gives 50, combo 3 gives 80, and combo 7 is clamped to index 2 and also gives 80;
    // combo 0 clamps to the first entry.
    std::vector<int> PointPerCombo;
    // The default has the value 101, outside the fish-skill range 0-40, so it cannot be confused
    // with a skill that belongs to a fish.
    SkillEnum SkillBonusMaxCombo = SkillEnum::DefaultMaxComboBuff;
    float ComboDuration = 3;
};
// A renamed member must be changed here as well, and overrides stored under the former name no
// longer match it.
ENGINE_JSON_FIELDS(ComboData, PointPerCombo, SkillBonusMaxCombo, ComboDuration);

// Spellings such as EnvergySkillValue, TimeMatchTuutorial and
// TimeSheildAfterReviveFromPassiveSkill are part of the stored format, so tidying them up would
// cut existing overrides off from their fields.
struct GamePlayConfig {
    float CameraSpeed = 24;
    float RotateSpeed = 750;
    int MaxEnergy = 30;
    int MaxBot = 10;
    int SpawnBotInterval = 2;
    int Fg1Speed = 25;
    int Fg2Speed = 17;
    int EnergyShushiValue = 7;
    // A different field from EnergyValue further down: this one defaults to 3, that one to 0. Only
    // the spelling separates them, so correcting it here would clash with the other member.
    int EngergyValue = 3;
    int EnvergySkillValue = 9;
    int FirstDailyCoinTimer = 9;
    int SecondDailyCoinTimer = 15;
    // With the defaults, 40 hours at 5 coins come to the 200 of CoinMaxSleepingAward; changing
    // either number moves that point.
    int CoinPerHourSleepingAward = 5;
    int CoinMultipleSleepingAwardVideoAds = 3;
    int CoinMaxSleepingAward = 200;
    int DailyCoinCollect = 200;
    int DailyCoinAdsCollect = 3;
    int CoinValue = 2;
    int ChestValue = 20;
    float DelayCoinInit = 2;
    float DelayChestInit = 10;
    float IntervalCoinInit = 2;
    float IntervalChestInit = 15;
    int MaxCoinInit = 25;
    int MaxChestInit = 5;
    int TimeMatch = 120;
    int TimeMatchTuutorial = 30;
    int TotalRevivePerMap = 1;
    float TimeplayToRevive = 15;
    float TimeoutRevive = 5;
    float TimetoSkipRevive = 3;
    float TimeSheildAfterReviveFromPassiveSkill = 5;
    float TimeDeadAnim = 3;
    float TimeDeadAnimMultiple = 1;
    float TimeKillAnim = 0;
    float ZoomDeadFactor = 0.7f;
    float ZoomDeadFactorMultiple = 1;
    int MaxNumberHeadAnim = 11;
    // Listed among the JSON fields like the numbers, so a stored override can carry this switch
    // too.
    bool IsDebug = false;
    int SushiValue = 0;
    int EnergyValue = 0;
    float ScalePerSushi = 0.005f;
    float ScalePerKill = 0.01f;
    float MaxScale = 3;
    float MaxScaleBoss = 2;
    ComboData ComboInfo;
    // The three values belong together: at the defaults the range from 0.5 to 1 is five steps of
    // 0.1 wide, and changing one of them alters how many steps fit.
    float MinScaleSpeed = 0.5f;
    float MaxScaleSpeed = 1;
    float StepScaleSpeed = 0.1f;
    int EndlessCapLevel = 10;
    int EndlessReviveCap = 3;
    float ExpandPerKillTimeout = 3;
    float ExpandPerKillSize = 1.3f;
    float DartFloatingTimeout = 4;
    float IntervalDartFloating = 0.5f;
    float DartForwardSpeed = 3;
    float DartForwardTimeout = 3;
    float IntervalInkFloating = 0.75f;
    float InkFloatingTimeout = 4;
    float PreExpandSkill = 0.3f;
    float ReviveShieldTimeout = 2;
    int NumberAlgaesToGainSize = 15;
    float SizeGainAfterEatAlgaes = 0.05f;
    int NumberAlgaesToGainSpeed = 15;
    float SpeedGainAfterEatAlgaes = 0.1f;
    int NumberKillToGainSize = 5;
    // Percent fields are written as fractions: 0.07 stands for seven percent, so entering 7 would
    // be a hundred times the default.
    float SizePercentGainAfterKillEnemies = 0.07f;
    int NumberKillToResetSize = 20;
    int NumberKillToGainShield = 3;
    float TimeoutShieldFromKillEnemies = 4;
    float TimeoutShieldFromKillBoss = 6;
    float PercentFullManaToActiveSkill = 0.6f;
    float SpeedGainWhenFullEnergy = 10;
    // The one Percent default above 1, so code that reads these fields cannot assume a range of 0
    // to 1.
    float PercentEnergyCost = 1.1f;
    int NumberSushiToActiveGainSpeed = 5;
    float SpeedPercentGainAfterEatSushi = 0.15f;
    // A second kill-and-timeout pair, 5 and 6 against the 3 and 4 of the fields without the
    // suffix. SkillEnum likewise has two separate entries, 15 and 18, so tuning one pair leaves
    // the other alone.
    int NumberKillToGainShield_2 = 5;
    float TimeoutShieldFromKillEnemies_2 = 6;
    float ChillyWaveTimeout = 4;
    float IntervalChillyWaveFloating = 1;
    float ChillyWaveDebuffDuration = 2;
    float ChillyWaveReduceSpeedPercent = 0.3f;
    float IntervalRushSpawnClone = 1;
    float CloneRushSpawnScale = 0.75f;
    int CloneRushSpawnAILevel = 5;
    float IntervalRushSpawnTrailBuffSpeed = 0.75f;
    float TrailBuffSpeedTimeout = 8;
    float TrailBuffDelay = 0.2f;
    float SpeedGainFromTrailBuffSpeed = 10;
    float TrailBuffSpeedDuration = 0.75f;
    float GiftBoxTrapTimeout = 4;
    float IntervalGiftBoxTrapFloating = 1;
    float GiftBoxTrapDebuffDuration = 3;
    // Levels are separate members rather than a list, here and in the PercentVision group, so a
    // fourth level needs a new member, an entry in the field list and code that reads it.
    float GainPercentPointLevel1 = 0;
    float GainPercentPointLevel2 = 0.5f;
    float GainPercentPointLevel3 = 1;
    float PercentVisionAtLevel1 = 0;
    float PercentVisionAtLevel2 = 0.15f;
    float PercentVisionAtLevel3 = 0.3f;
    float VacuumAlgaeSuckSpeed = 10;
    float RushIncreaseBodySizePercent = 0.2f;
    float RushIncreaseBladeSizePercent = 0.2f;

    // Points of a kill at a combo step: PointPerCombo[clamp(curCombo - 1, 0, count - 1)];
    // an empty list answers the generator's 50.
    int GetFishPointFromCombo(int curCombo) const;
    // The first PointPerCombo entry; with an empty list logs "Null here" and answers 50.
    int GetFishPointWhenGenerator() const;
};
// Names every member of the struct; a new tuning value has to be added here too, or it stays
// outside the JSON form and keeps its initialiser.
ENGINE_JSON_FIELDS(GamePlayConfig, CameraSpeed, RotateSpeed, MaxEnergy, MaxBot, SpawnBotInterval, Fg1Speed, Fg2Speed,
                   EnergyShushiValue, EngergyValue, EnvergySkillValue, FirstDailyCoinTimer, SecondDailyCoinTimer,
                   CoinPerHourSleepingAward, CoinMultipleSleepingAwardVideoAds, CoinMaxSleepingAward, DailyCoinCollect,
                   DailyCoinAdsCollect, CoinValue, ChestValue, DelayCoinInit, DelayChestInit, IntervalCoinInit,
                   IntervalChestInit, MaxCoinInit, MaxChestInit, TimeMatch, TimeMatchTuutorial, TotalRevivePerMap,
                   TimeplayToRevive, TimeoutRevive, TimetoSkipRevive, TimeSheildAfterReviveFromPassiveSkill,
                   TimeDeadAnim, TimeDeadAnimMultiple, TimeKillAnim, ZoomDeadFactor, ZoomDeadFactorMultiple,
                   MaxNumberHeadAnim, IsDebug, SushiValue, EnergyValue, ScalePerSushi, ScalePerKill, MaxScale,
                   MaxScaleBoss, ComboInfo, MinScaleSpeed, MaxScaleSpeed, StepScaleSpeed, EndlessCapLevel,
                   EndlessReviveCap, ExpandPerKillTimeout, ExpandPerKillSize, DartFloatingTimeout, IntervalDartFloating,
                   DartForwardSpeed, DartForwardTimeout, IntervalInkFloating, InkFloatingTimeout, PreExpandSkill,
                   ReviveShieldTimeout, NumberAlgaesToGainSize, SizeGainAfterEatAlgaes, NumberAlgaesToGainSpeed,
                   SpeedGainAfterEatAlgaes, NumberKillToGainSize, SizePercentGainAfterKillEnemies,
                   NumberKillToResetSize, NumberKillToGainShield, TimeoutShieldFromKillEnemies,
                   TimeoutShieldFromKillBoss, PercentFullManaToActiveSkill, SpeedGainWhenFullEnergy, PercentEnergyCost,
                   NumberSushiToActiveGainSpeed, SpeedPercentGainAfterEatSushi, NumberKillToGainShield_2,
                   TimeoutShieldFromKillEnemies_2, ChillyWaveTimeout, IntervalChillyWaveFloating,
                   ChillyWaveDebuffDuration, ChillyWaveReduceSpeedPercent, IntervalRushSpawnClone, CloneRushSpawnScale,
                   CloneRushSpawnAILevel, IntervalRushSpawnTrailBuffSpeed, TrailBuffSpeedTimeout, TrailBuffDelay,
                   SpeedGainFromTrailBuffSpeed, TrailBuffSpeedDuration, GiftBoxTrapTimeout,
                   IntervalGiftBoxTrapFloating, GiftBoxTrapDebuffDuration, GainPercentPointLevel1,
                   GainPercentPointLevel2, GainPercentPointLevel3, PercentVisionAtLevel1, PercentVisionAtLevel2,
                   PercentVisionAtLevel3, VacuumAlgaeSuckSpeed, RushIncreaseBodySizePercent,
                   RushIncreaseBladeSizePercent);
