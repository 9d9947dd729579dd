#pragma once
// Ranges of the tuning numbers whose sign the game relies on (durations, distances, speeds,
// points, fragment targets). Run after a record is read: a value outside is logged naming the
// source and the field and set to the nearer limit (engine/JsonRange.h).
#include <string_view>

#include "data/config/BotLevelConfig.h"
#include "data/config/GamePlayConfig.h"
#include "data/config/ProgressionDataConfig.h"
#include "data/config/SnowBallDataConfig.h"

void KeepRanges(GamePlayConfig& config, std::string_view source);
void KeepRanges(BotLevelConfig& config, std::string_view source);
void KeepRanges(SnowBallDataConfig& config, std::string_view source);
void KeepRanges(ProgressionDataConfig& config, std::string_view source);
void KeepRanges(ProgressionMap& ladder, std::string_view source);
