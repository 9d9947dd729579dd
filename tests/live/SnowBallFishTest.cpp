// The fish on the snowball map: the snow buff, grabbing and releasing a ball, its growth
// and the slowdown, the player's push block and what a kill does there.
#include <cmath>

#include "SnowBallFixture.h"

using engine::Vector2;

TEST_F(SnowBallTest, EachBuffLevelGivesItsSpeedOrBallAndReplacesThePrevious) {
    BotController* bot = MakeBot("100", {0, 0});
    const float speed = bot->CurSpeed;
    const float b = Tuning().minScaleBall;
    struct Case {
        int level;
        float plusSpeed;
        float minScale;
    };
    // Expected speed bonus and smallest ball per level, from the values before any buff. Level 1
    // changes speed, level 2 the ball, and level 3 both, with a larger ball factor of 1.3.
    const Case cases[] = {{0, 0, b}, {1, 0.3f * speed, b}, {2, 0, 1.2f * b}, {3, 0.3f * speed, 1.3f * b}};
    // A bonus from elsewhere stays whatever the buff does, in any order and repeated.
    bot->plusSpeed += 1.0f;
    // The second round goes from level 3 straight back to 0, so the removal of both effects is
    // covered as well as each step up.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SetBuff(bot, c.level);
            // The 1.0 is the outside bonus. A buff may take back its own share alone: going from
            // level 1 to 2 must leave 1.0, not 0.
            EXPECT_FLOAT_EQ(bot->plusSpeed, 1.0f + c.plusSpeed) << "level " << c.level;
            EXPECT_FLOAT_EQ(bot->minScaleBall, c.minScale) << "level " << c.level;
        }
    SetBuff(bot, 1);
    SetBuff(bot, 1);
    EXPECT_FLOAT_EQ(bot->plusSpeed, 1.0f + 0.3f * speed) << "applied twice, added once";
}

TEST_F(SnowBallTest, DrawnLevelsAreSixtyThirtyTenAndSetABotsBladeButNotThePlayers) {
    BotController* bot = MakeBot("100", {0, 0});
    PlayerController* player = MakePlayer({20, 0});
    int counts[4] = {};
    // With 2000 draws the spread of the 60 percent share is about 0.011, so the tolerance of 0.04
    // is over three and a half times that: 1120 to 1280 draws pass. Fewer draws would make the
    // test fail by chance more often.
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        bot->RandomBladeLevelSnowBall();
        int level = bot->SnowBuffLevel();
        ++counts[level];
        EXPECT_EQ(bot->CurBladeLevel, level);
        player->RandomBladeLevelSnowBall();
        // The player does get a buff, as the next check shows, but the blade stays at level 1
        // until a choice is made.
        EXPECT_EQ(player->CurBladeLevel, 1);
        EXPECT_NE(player->SnowBuffLevel(), 0);
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1] / double(draws), 0.6, 0.04);
    EXPECT_NEAR(counts[2] / double(draws), 0.3, 0.04);
    EXPECT_NEAR(counts[3] / double(draws), 0.1, 0.03);
}

TEST_F(SnowBallTest, ThePlayersChoiceReplacesItsDrawnBuff) {
    PlayerController* player = MakePlayer({0, 0});
    SetBuff(player, 1);
    ASSERT_GT(player->plusSpeed, 0);
    player->ApplySnowBallChoice(2);
    // Level 1 had added speed and level 2 gives none, so zero shows that the drawn buff was taken
    // back and not merely added to.
    EXPECT_FLOAT_EQ(player->plusSpeed, 0);
    EXPECT_FLOAT_EQ(player->minScaleBall, 1.2f * Tuning().minScaleBall);
    EXPECT_EQ(player->SoundKillSnow, "Snow_kill_2");
    EXPECT_EQ(player->CurBladeLevel, 2);
    player->ApplySnowBallChoice(0);
    EXPECT_EQ(player->SnowBuffLevel(), 0);
    EXPECT_EQ(player->SoundKillSnow, "Snow_Kill");
    EXPECT_EQ(player->CurBladeLevel, 2) << "playing without keeps the blade";
}

TEST_F(SnowBallTest, ABallLetGoOnTheFrameItWasGrabbedIsPushedButStaysWithTheFish) {
    BotController* bot = PlainBot("100", {0, 0});
    bot->SpawnSnowBall(true);
    SnowBallBase* ball = BallOf(bot);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->owner.Get(), bot);
    EXPECT_TRUE(bot->isSlowingSpeed);
    // No frame has run since the grab, so the ball has no rolling time; it is marked as pushed,
    // yet stays attached and leaves no trail until the next frames deal with it.
    bot->SpawnSnowBall(false);
    EXPECT_TRUE(ball->isPush);
    EXPECT_EQ(BallOf(bot), ball);
    EXPECT_FALSE(ball->TrailIce->activeSelf());
    Frames(2);
    EXPECT_EQ(BallOf(bot), nullptr) << "without a flight time it bursts at once";
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(SnowBallTest, RollingGrowsTheBallAndSlowsTheFishThenTheReleaseThrowsItAhead) {
    BotController* bot = PlainBot("100", {0, 0});
    // Sets the heading and the swimming speed before the grab, so that the speed taken next is the
    // one to compare with while rolling and after the release.
    bot->Move({0, 1}, 90);
    const float swim = bot->CurSpeed;
    bot->SpawnSnowBall(true);
    SnowBallBase* ball = BallOf(bot);
    ASSERT_NE(ball, nullptr);
    Frames(60);
    ASSERT_TRUE(ball->Ball->activeSelf());
    EXPECT_TRUE(bot->isScalingBall);
    EXPECT_LT(bot->CurSpeed, swim);
    EXPECT_GT(ball->Ball->transform().localScale().x, Tuning().minScaleBall);
    EXPECT_NEAR(bot->timeRollingBall, 1.0f, 0.05f);

    // The rolling time so far, about one second, becomes the ball's flight time when it is let go.
    float held = bot->timeRollingBall;
    bot->Move({0, 1}, 90);
    bot->SpawnSnowBall(false);
    EXPECT_FLOAT_EQ(bot->CurSpeed, swim);
    EXPECT_EQ(BallOf(bot), nullptr) << "the ball left the fish";
    EXPECT_TRUE(ball->isPush);
    EXPECT_FLOAT_EQ(ball->DestroyTimeout, held);
    EXPECT_NEAR(ball->Direction.y, 1.0f, 1e-4f);
    EXPECT_TRUE(ball->TrailIce->activeSelf());
    engine::Vector3 from = ball->transform().position();
    Frames(30);
    engine::Vector3 to = ball->transform().position();
    EXPECT_NEAR(to.x - from.x, 0, 1e-3f);
    // 30 frames are half a second, so the ball covers half of its speed per second, straight up
    // along the fish's heading.
    EXPECT_NEAR(to.y - from.y, Tuning().speedPushBall * 0.5f, 0.3f);
    // 70 frames in all are about 1.17 s, past the flight time of about one second; the ball is
    // gone and has left one explosion.
    Frames(40);
    EXPECT_FALSE(ball->gameObject()->activeSelf()) << "flew as long as it was rolled";
    EXPECT_EQ(ActiveIn(SnowBallBase::ExplosionPool), 1);
}

TEST_F(SnowBallTest, GrowthStopsWhenTheFishIsAtItsRollingSpeedExceptOnLevelThree) {
    struct Case {
        int level;
        bool keepsSpeed;
        bool fullSize;
    };
    // Slow growth: level 0 drops to the rolling speed (its final speed, malus included)
    // and stops growing short of full size; level 3 keeps its speed and grows to full size.
    SnowBallData t = Tuning();
    t.percentScaleBall = 0.2f;
    ArenaMatch::StandIn().snowBall = t;
    for (const Case& c : {Case{0, false, false}, Case{3, true, true}}) {
        // The ids become "10" and "13", and the second fish starts 30 units away so that the two
        // do not meet.
        BotController* bot = MakeBot("1" + std::to_string(c.level), {10.0f * c.level, 0});
        SetBuff(bot, c.level);
        const float swim = bot->CurSpeed;
        bot->SpawnSnowBall(true);
        SnowBallBase* ball = BallOf(bot);
        ASSERT_NE(ball, nullptr);
        // Twelve seconds, long enough even at this slow growth for each fish to reach its end
        // state.
        Frames(60 * 12);
        if (c.keepsSpeed) EXPECT_FLOAT_EQ(bot->CurSpeed, swim) << c.level;
        else EXPECT_NEAR(bot->FinalSpeed(), Tuning().targetSpeedRollBall, 0.02f) << c.level;
        EXPECT_EQ(ball->isMaxSize, c.fullSize) << c.level;
        float scale = ball->Ball->transform().localScale().x;
        if (c.fullSize) EXPECT_FLOAT_EQ(scale, Tuning().maxScaleBall);
        else EXPECT_LT(scale, Tuning().maxScaleBall);
        // The rolling clock tells the two ends apart: it freezes when growth stops early, but runs
        // on once the ball is full.
        float rolled = bot->timeRollingBall;
        Frames(30);
        if (c.fullSize) EXPECT_GT(bot->timeRollingBall, rolled) << "a full ball keeps its clock";
        else EXPECT_FLOAT_EQ(bot->timeRollingBall, rolled) << "growth stopped";
        bot->SpawnSnowBall(false);
    }
}

TEST_F(SnowBallTest, ThePlayersSecondGrabWithinTheBlockAfterAPushIsIgnored) {
    PlayerController* player = MakePlayer({0, 0});
    player->SpawnSnowBall(true);
    Frames(30);
    player->SpawnSnowBall(false);
    EXPECT_TRUE(player->isDelayPushBall);
    Frames(30);  // 0.5 s
    player->SpawnSnowBall(true);
    // An ignored grab leaves no trace: the fish is not slowed, so there is nothing to release
    // before the next try.
    EXPECT_FALSE(player->isSlowingSpeed);
    // The block runs from the release, and 30 + 20 frames are about 0.83 s.
    Frames(20);  // past 0.8 s
    EXPECT_FALSE(player->isDelayPushBall);
    player->SpawnSnowBall(true);
    EXPECT_TRUE(player->isSlowingSpeed);
    EXPECT_NE(BallOf(player), nullptr);
}

TEST_F(SnowBallTest, KillsGrowTheFishMoreOnEveryThirdAndKeepTheBladeLevel) {
    BotController* killer = PlainBot("100", {0, 0});
    const int bladeLevel = killer->CurBladeLevel;
    const float small = Tuning().scalePerKill, big = Tuning().BuffScale;
    float expected = 1;
    for (int k = 1; k <= 6; ++k) {
        // A new victim with its own id for each kill, placed well away from the killer.
        killer->UpdateKill(PlainBot(std::to_string(200 + k), {40, 40}));
        // Kills 3 and 6 add the big step and the other four the small one, so the scale ends at 1
        // + 4 * small + 2 * big. The blade level must not follow the kills here.
        expected += k % 3 == 0 ? big : small;
        EXPECT_NEAR(killer->CurScale, expected, 1e-4f) << k << " kills";
    }
    EXPECT_EQ(killer->CurBladeLevel, bladeLevel);
}

TEST_F(SnowBallTest, TheBotsClockGrabsAndLetsGoOnItsOwn) {
    SnowBallData t = Tuning();
    // With minimum and maximum equal there is nothing left to chance in the bot's timing. The
    // tuning is stored before the bot is made.
    t.timeMinBotSpawnSkill = t.timeMaxBotSpawnSkill = 0.5f;
    t.timeMinBotSnowBall = t.timeMaxBotSnowBall = 1;
    ArenaMatch::StandIn().snowBall = t;
    BotController* bot = PlainBot("100", {0, 0});
    // Nobody calls SpawnSnowBall here; the grab has to come from the bot's own clock. The limits
    // of 2 s and then 6 s are generous and serve to end a test that would otherwise hang.
    ASSERT_TRUE(FramesUntil([bot] { return bot->isSlowingSpeed; }, 120));
    EXPECT_TRUE(bot->isPushBall);
    ASSERT_TRUE(FramesUntil([bot] { return !bot->isSlowingSpeed; }, 60 * 6));
    EXPECT_FALSE(bot->isPushBall);
}
