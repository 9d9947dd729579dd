// The board games in the booted game: the developer panel's road loads each scene through the
// game service, the first-play hint shows, and the ending opens the real popup with its record.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"
#include "data/config/FishDataConfig.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame3/MiniGame3.h"
#include "support/BootFixture.h"

namespace {
class MiniGameBootTest : public BootedGameTest {
protected:
    MiniGameBootTest() : BootedGameTest("boardgames") {}
    void BootToHome() {
        ASSERT_TRUE(BootUntilStarted(60 * 30));
        gui = GUIManagerBase::instance();
        ASSERT_NE(gui, nullptr);
    }
    GUIManagerBase* gui = nullptr;
};
}  // namespace

TEST_F(MiniGameBootTest, TheLineBarrierGameIsPlayedFromTheDevPanelRoadAndLost) {
    BootToHome();
    MiniGameRoad::StartFromDevPanel("Minigame3_1", 1);
    ASSERT_TRUE(FramesUntil([] { return Mini3Manager::Instance() && Mini3Manager::Instance()->CurrentState == Mini3State::DrawShape; },
                            60 * 30));
    Mini3Manager* mgr = Mini3Manager::Instance();
    ASSERT_TRUE(FramesUntil([&] { return mgr->tutorialStep1->activeSelf(); }, 90)) << "first play shows the hint";
    mgr->lineDrawer->BeginDraw();
    for (int i = 0; i < 6; ++i) mgr->lineDrawer->Draw({-9.5f + 0.2f * float(i), 4.5f});
    mgr->lineDrawer->EndDraw();
    EXPECT_FALSE(mgr->tutorialStep1->activeSelf());
    EXPECT_TRUE(GameService::Instance()->IsFinishMinigame3Tutorial());
    ASSERT_TRUE(FramesUntil([&] { return gui->IsShowed(GUIName::GUI_OfferRetryMiniGameHandler); }, 60 * 30));
}

TEST_F(MiniGameBootTest, TheShapeShieldGameIsPlayedFromTheDevPanelRoadAndWon) {
    BootToHome();
    MiniGameRoad::StartFromDevPanel("Minigame2_1", 1);
    ASSERT_TRUE(FramesUntil([] { return MiniGame2Manager::Instance() && MiniGame2Manager::Instance()->LevelSript; }, 60 * 30));
    auto* level = MiniGame2Manager::Instance()->LevelSript.Get();
    Frames(2);
    // First play: the first hint page; a tap on it brings shape 2 out and turns the page.
    MiniGame2Tutorial* tutorial = MiniGame2Manager::Instance()->tutorial.Get();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->Step1->activeSelf());
    tutorial->Step1->GetComponent<engine::ui::Button>()->Press();
    EXPECT_FALSE(tutorial->Step1->activeSelf());
    EXPECT_TRUE(tutorial->Step2->activeSelf());
    ASSERT_NE(level->SelectedShapeGo, nullptr);
    EXPECT_EQ(level->SelectedShapeGo->ShapeNumber, 2);
    level->CreateShape(level->CorrectShape);
    MiniGame2Shape* s = level->SelectedShapeGo.Get();
    s->OnPress(s->transform().position());
    s->OnDrag(level->StartPosition);
    s->OnRelease();
    EXPECT_TRUE(GameService::Instance()->IsFinishMinigame2Tutorial());
    EXPECT_FALSE(tutorial->Step2->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return gui->IsShowed(GUIName::GUI_OfferMiniGameRewardHandler); }, 60 * 30));
    // The popup was opened with the pending game's reward record.
    ASSERT_NE(MiniGameRoad::CurrentRecord(), nullptr);
    EXPECT_FALSE(MiniGameRoad::CurrentRecord()->IDReward.empty());
}
