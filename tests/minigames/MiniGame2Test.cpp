// The shape-shield game on its authored level: the right wall over the fish wins at the
// reward popup, a ball dropped aside loses at the retry popup; placement and timing rules.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Physics2D.h"
#include "framework/gui/GUIName.h"
#include "minigames/minigame2/MiniGame2.h"

namespace {
class MiniGame2Test : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        minigame2::Register();
        auto op = engine::SceneManager::LoadSceneAsync("Minigame2", engine::LoadSceneMode::Single);
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
        Frames(2);
        mgr = MiniGame2Manager::Instance();
        ASSERT_NE(mgr, nullptr);
        level = mgr->LevelSript;
        ASSERT_NE(level, nullptr);
        ui = mgr->uiMiniGame2;
    }
    // Choose a shape and drag it from its spawn point to `to`, then let go.
    void Drop(int shape, engine::Vector3 to) {
        level->CreateShape(shape);
        MiniGame2Shape* s = level->SelectedShapeGo;
        engine::Vector3 from = s->transform().position();
        s->OnPress(from);
        s->OnDrag(to);
        s->OnRelease();
    }
    MiniGame2Manager* mgr = nullptr;
    MiniGame2LevelControl* level = nullptr;
    UiMiniGame2* ui = nullptr;
};
}  // namespace

TEST_F(MiniGame2Test, PlacementSquareIncludesItsBounds) {
    engine::Vector3 c = level->StartPosition;
    EXPECT_TRUE(level->IsRightPlace({c.x + 4, c.y - 4, 0}));
    EXPECT_FALSE(level->IsRightPlace({c.x + 4.01f, c.y, 0}));
    EXPECT_FALSE(level->IsRightPlace({c.x, c.y - 4.01f, 0}));
}

TEST_F(MiniGame2Test, RightWallSnapsHalvesTheAttackAndWins) {
    ASSERT_EQ(mgr->CurSate, MiniGame2State::PlayerChoseShape);
    engine::Vector3 near = level->StartPosition + engine::Vector3{1.5f, 2, 0};
    Drop(level->CorrectShape, near);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::PrepareAttack);
    EXPECT_FLOAT_EQ(level->SelectedShapeGo->transform().position().x, level->StartPosition.x);
    float attack = level->CountdowAttack;
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::EnemyAttack; }, 60 * 5));
    EXPECT_FLOAT_EQ(ui->countdownLength, attack * 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::win; }, 60 * 10));
    EXPECT_EQ(level->countBot, level->Maxbot);
    EXPECT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 5));
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferMiniGameRewardHandler);
}

TEST_F(MiniGame2Test, BallAsideLetsTheAttackersThroughAndLoses) {
    Drop(2, {-10, 3, 0});
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::EnemyAttack; }, 60 * 5));
    EXPECT_FLOAT_EQ(ui->countdownLength, level->CountdowAttack);
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::lose; }, 60 * 12));
    mgr->UpDateGameState(MiniGame2State::Decide);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::lose);
    EXPECT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 5));
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferRetryMiniGameHandler);
}

TEST_F(MiniGame2Test, DragIsIgnoredOutsideTheChoosingState) {
    Drop(2, {-10, 3, 0});
    MiniGame2Shape* s = level->SelectedShapeGo;
    engine::Vector3 before = s->transform().position();
    s->OnPress(before);
    s->OnDrag({5, 5, 0});
    s->OnRelease();
    EXPECT_FLOAT_EQ(s->transform().position().x, before.x);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::PrepareAttack);
}
