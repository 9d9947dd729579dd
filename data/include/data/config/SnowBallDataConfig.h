/*
 * Keeps the snowball numbers in one flat record inside a thin wrapper. Every default is zero, so
 * usable values have to be supplied from outside.
 */
#pragma once
// Tuning of the snowball map mode.
#include "engine/Json.h"

struct SnowBallData {
    float negativeSpeed = 0;
    float targetSpeedRollBall = 0;
    float percentSpeedRollBall = 0;
    float percentScaleBall = 0;
    float minScaleBall = 0;
    float maxScaleBall = 0;
    float speedRolling = 0;
    // The Min and Max fields form pairs, one for the bot's skill and one for its snowball; adjust
    // both ends together.
    float timeMinBotSpawnSkill = 0;
    float timeMaxBotSpawnSkill = 0;
    float timeMinBotSnowBall = 0;
    float timeMaxBotSnowBall = 0;
    float scalePerKill = 0;
    float BuffScale = 0;
    float speedPushBall = 0;
    int KillCountBuffScale = 0;
    int sizeCamera = 0;
};
ENGINE_JSON_FIELDS(SnowBallData, negativeSpeed, targetSpeedRollBall, percentSpeedRollBall, percentScaleBall,
                   minScaleBall, maxScaleBall, speedRolling, timeMinBotSpawnSkill, timeMaxBotSpawnSkill,
                   timeMinBotSnowBall, timeMaxBotSnowBall, scalePerKill, BuffScale, speedPushBall, KillCountBuffScale,
                   sizeCamera);

struct SnowBallDataConfig {
    // A single record despite its plural name, which is also the outer JSON field.
    SnowBallData SnowBallDatas;
};
ENGINE_JSON_FIELDS(SnowBallDataConfig, SnowBallDatas);
