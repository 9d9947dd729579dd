#pragma once
// Fish on the snowball map for tests: the stand-in match is a snowball map with a fixed
// tuning, the ball and explosion pools exist, and the bots' own ball clock stays quiet
// unless a test winds it.
#include "arena/FishFixture.h"
#include "arena/fish/ArenaMatch.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "live/snowball/SnowBallBase.h"
#include "live/snowball/SnowBallMode.h"

class SnowBallTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        savedSeed = engine::Random::Global().GetSeed();
        engine::Random::Global().Seed(7);
        ArenaMatch::StandIn().map.MapMode = MapMode::SnowBall;
        ArenaMatch::StandIn().snowBall = Tuning();
        SnowBallMode::DeclarePools(2, 2);
    }
    void TearDown() override {
        engine::Random::Global().Seed(savedSeed);
        FishTest::TearDown();
    }
    static SnowBallData Tuning() {
        SnowBallData t;
        t.negativeSpeed = 0.2f;
        t.targetSpeedRollBall = 3;
        t.percentSpeedRollBall = 0.5f;
        t.percentScaleBall = 0.6f;
        t.minScaleBall = 0.5f;
        t.maxScaleBall = 2.5f;
        t.speedRolling = 0.3f;
        t.speedPushBall = 12;
        t.timeMinBotSpawnSkill = 1000;  // bots grab only when a test says so
        t.timeMaxBotSpawnSkill = 1000;
        t.timeMinBotSnowBall = 1000;
        t.timeMaxBotSnowBall = 4;
        t.scalePerKill = 0.05f;
        t.BuffScale = 0.15f;
        t.KillCountBuffScale = 3;
        t.sizeCamera = 14;
        return t;
    }
    static SnowBallBase* BallOf(FishBehavior* fish) { return dynamic_cast<SnowBallBase*>(fish->HeldSnowBall()); }
    // A bot without a snow buff (its speed is its swim speed alone).
    BotController* PlainBot(const std::string& id, engine::Vector2 at) {
        BotController* bot = MakeBot(id, at);
        SetBuff(bot, 0);
        return bot;
    }
    static void SetBuff(FishBehavior* fish, int level) {
        fish->isUseBuffSnowLv1 = level == 1;
        fish->isUseBuffSnowLv2 = level == 2;
        fish->isUseBuffSnowLv3 = level == 3;
        fish->CheckBuffSnowBall();
    }
    uint64_t savedSeed = 0;
};
