// The snowball object: bursting, flying through fish with their heads, its flight limit,
// its owner's death, the full-size sound and the explosion's own return.
#include "SnowBallFixture.h"
#include "engine/physics/Collider2D.h"
#include "live/snowball/SnowBallTrigger.h"
#include "live/snowball/SnowExplosion.h"

using engine::Vector2;

namespace {
// These tests act on the ball's own fields and methods to reach a state quickly, then step frames
// and read the result back from the ball, the fish and the pool counts. They rely on the quiet bot
// clock of the base fixture, so a ball exists only after a test calls SpawnSnowBall(true), and
// SpawnSnowBall(false) lets it go.
class SnowBallObject : public SnowBallTest {
protected:
    // A bot whose ball is full-size (level 3 grows without slowing down).
    SnowBallBase* FullBall(BotController* bot) {
        // PlainBot clears the snow buff, so level 3 has to be put on here, before the ball starts
        // to grow.
        SetBuff(bot, 3);
        bot->SpawnSnowBall(true);
        SnowBallBase* ball = BallOf(bot);
        if (!ball) return nullptr;
        // Growth gets up to 600 frames and the result of the wait is dropped, so a ball still
        // short of full size is returned too. A caller that depends on the size checks isMaxSize
        // itself.
        FramesUntil([ball] { return ball->isMaxSize; }, 60 * 10);
        return ball;
    }
    // Only x and y are used; the z of the given position is dropped.
    static void Place(FishBehavior* fish, engine::Vector3 at) { fish->TeleportFishToPos({at.x, at.y}); }
};
}  // namespace

TEST_F(SnowBallObject, ABallBeforeFullSizeKillsTheFishItTouchesAndBursts) {
    BotController* owner = PlainBot("100", {0, 0});
    owner->SpawnSnowBall(true);
    SnowBallBase* ball = BallOf(owner);
    ASSERT_NE(ball, nullptr);
    Frames(10);
    ASSERT_TRUE(ball->Ball->activeSelf());
    // The victim starts far from the ball and is then moved onto it, so the contact happens at a
    // moment the test chooses and not during the ten frames above.
    BotController* victim = PlainBot("101", {40, 40});
    Place(victim, ball->Ball->transform().position());
    ASSERT_TRUE(FramesUntil([victim] { return victim->isDead; }, 10));
    EXPECT_EQ(owner->CurKill, 1);
    // The death is seen first; the burst and the return to the pool are checked one frame later.
    Frame();
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_FALSE(ball->isInit);
    EXPECT_EQ(ActiveIn(SnowBallBase::ExplosionPool), 1);
    EXPECT_TRUE(ball->lishHead.empty());
}

TEST_F(SnowBallObject, AFullSizeFlyingBallGoesThroughTheFishItKillsAndCarriesTheirHeads) {
    BotController* owner = PlainBot("100", {0, 0});
    SnowBallBase* ball = FullBall(owner);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(ball->isMaxSize);
    // The heading is set before the release, because both victims are placed along +x from the
    // ball, at 6 and 12 units.
    owner->Move({1, 0}, 0);
    owner->SpawnSnowBall(false);
    ASSERT_TRUE(ball->isPush);
    engine::Vector3 at = ball->transform().position();
    BotController* first = PlainBot("101", {at.x + 6, at.y});
    BotController* second = PlainBot("102", {at.x + 12, at.y});
    first->SetIsAI(false);  // they stay where the ball will pass
    second->SetIsAI(false);
    bool bothDead = FramesUntil([&] { return first->isDead && second->isDead; }, 90);
    ASSERT_TRUE(bothDead) << first->isDead << second->isDead << " ball at " << ball->transform().position().x << ","
                          << ball->transform().position().y << " from " << at.x << "," << at.y << " active "
                          << ball->gameObject()->activeSelf() << " fish at " << first->transform().position().x << ","
                          << first->transform().position().y;
    Frame();
    EXPECT_TRUE(ball->gameObject()->activeSelf()) << "kept flying";
    ASSERT_EQ(ball->lishHead.size(), 2u);
    for (auto& h : ball->lishHead) {
        ASSERT_NE(h.Get(), nullptr);
        // The heads hang on the trigger object and not on the ball's root, and are drawn at 0.7 of
        // their size.
        EXPECT_EQ(h->transform().parent(), &ball->trigger->transform());
        EXPECT_FLOAT_EQ(h->transform().localScale().x, 0.7f);
    }
    EXPECT_EQ(owner->CurKill, 2);
}

TEST_F(SnowBallObject, HeadsFillTheSlotsInOrderAndAFifthIsIgnored) {
    BotController* owner = PlainBot("100", {0, 0});
    owner->SpawnSnowBall(true);
    SnowBallBase* ball = BallOf(owner);
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->lishPos.size(), 4u);
    const std::string art = owner->Data.FishData.AssetId;
    ball->AddHeadToSnowBall(art);
    EXPECT_TRUE(ball->lishHead.empty()) << "a rolling ball before full size takes no heads";
    // Setting the flag by hand skips the growth. The ball is still rolling, so full size alone is
    // enough for it to take heads.
    ball->isMaxSize = true;
    // Five heads are offered to four slots: heads 0 to 3 fill slots 0 to 3 and the last one
    // changes nothing.
    for (int i = 0; i < 5; ++i) ball->AddHeadToSnowBall(art);
    ASSERT_EQ(ball->lishHead.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        engine::Vector3 head = ball->lishHead[k]->transform().localPosition();
        engine::Vector3 slot = ball->lishPos[k]->transform().localPosition();
        EXPECT_FLOAT_EQ(head.x, slot.x) << k;
        EXPECT_FLOAT_EQ(head.y, slot.y) << k;
    }
    ball->AddHeadToSnowBall("no_such_fish");
    EXPECT_EQ(ball->lishHead.size(), 4u);
}

TEST_F(SnowBallObject, ABallRolledTenSecondsFliesAtMostTheLongestFlight) {
    BotController* owner = PlainBot("100", {0, 0});
    owner->SpawnSnowBall(true);
    SnowBallBase* ball = BallOf(owner);
    ASSERT_NE(ball, nullptr);
    // The rolling time is written directly, which saves rolling for 600 frames. On release it
    // becomes the flight time, so DestroyTimeout first reads 10 and is cut to the tuning's 4 once
    // the ball is flying.
    owner->timeRollingBall = 10;
    owner->SpawnSnowBall(false);
    EXPECT_FLOAT_EQ(ball->DestroyTimeout, 10);
    // At 60 frames a second the 4 second limit is 240 frames: the ball must still fly at frame 235
    // and be gone by frame 245.
    Frames(60 * 4 - 5);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ball->DestroyTimeout, Tuning().timeMaxBotSnowBall);
    Frames(10);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(SnowBallObject, TheOwnersDeathReturnsTheBallAndItsHeadsAtOnce) {
    BotController* owner = PlainBot("100", {0, 0});
    owner->SpawnSnowBall(true);
    SnowBallBase* ball = BallOf(owner);
    ASSERT_NE(ball, nullptr);
    const std::string headPool = owner->Data.FishData.AssetId + "Head";
    // The count before the heads are added is the baseline, so the test compares with it and does
    // not assume an empty pool.
    const int before = ActiveIn(headPool);
    ball->isMaxSize = true;
    ball->AddHeadToSnowBall(owner->Data.FishData.AssetId);
    ball->AddHeadToSnowBall(owner->Data.FishData.AssetId);
    ASSERT_EQ(ActiveIn(headPool), before + 2);
    // No killer is passed, so the cleanup has to follow from the death alone.
    owner->Killed(nullptr);
    Frame();
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_TRUE(ball->lishHead.empty());
    EXPECT_EQ(ActiveIn(headPool), before);
}

TEST_F(SnowBallObject, AnotherBallBurstsABallThatIsNotFullSizeAndFlying) {
    BotController* a = PlainBot("100", {0, 0});
    BotController* b = PlainBot("101", {30, 0});
    a->SpawnSnowBall(true);
    b->SpawnSnowBall(true);
    SnowBallBase* ballA = BallOf(a);
    SnowBallBase* ballB = BallOf(b);
    ASSERT_TRUE(ballA && ballB);
    Frames(5);
    auto* otherCollider = ballB->Ball->GetComponent<engine::Collider2D>();
    ASSERT_NE(otherCollider, nullptr);
    ballA->isMaxSize = true;  // full-size but not flying: still bursts
    // The contact is handed to ballA's handler directly, with no need to steer two balls together.
    // Only ballA handles it, which is why ballB stays active.
    ballA->OnBallCollider2D(otherCollider, nullptr);
    EXPECT_FALSE(ballA->gameObject()->activeSelf());
    EXPECT_TRUE(ballB->gameObject()->activeSelf());
}

TEST_F(SnowBallObject, TheFullSizeSoundBelongsToThePlayersBallOnly) {
    BotController* bot = PlainBot("100", {0, 0});
    SnowBallBase* botBall = FullBall(bot);
    ASSERT_NE(botBall, nullptr);
    // One more frame after full size gives the bot's ball its chance to set isPlaySound before the
    // flag is checked.
    Frame();
    EXPECT_FALSE(botBall->isPlaySound);
    PlayerController* player = MakePlayer({30, 0});
    SetBuff(player, 3);
    player->SpawnSnowBall(true);
    SnowBallBase* ball = BallOf(player);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(FramesUntil([ball] { return ball->isPlaySound; }, 60 * 10));
    EXPECT_TRUE(ball->isMaxSize);
}

TEST_F(SnowBallObject, AnExplosionGoesBackToItsPoolAfterTwoSeconds) {
    SnowBallBase::SpawnExplosion({3, 4, 0});
    ASSERT_EQ(ActiveIn(SnowBallBase::ExplosionPool), 1);
    // 110 frames are about 1.83 seconds, just short of the two; the next 15 bring it to 125, about
    // 2.08 seconds.
    Frames(110);
    EXPECT_EQ(ActiveIn(SnowBallBase::ExplosionPool), 1);
    Frames(15);
    EXPECT_EQ(ActiveIn(SnowBallBase::ExplosionPool), 0);
}
