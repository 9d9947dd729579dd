// The lucky draw's needle: its swing between the two ends with the one-frame rest at the
// low end, the sector under it, the decline button after 5 s of swing, and the sector won
// after the rewarded video in a booted game.
#include <optional>
#include <vector>

#include "Boot.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "data/player/PlayerPrefsHelper.h"
#include "game/flow/AutoplayRoad.h"
#include "game/flow/GameService.h"
#include "live/offers/Luckydraw.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"

using namespace engine;

namespace {
constexpr int kDraw = GUIName::GUI_LuckydrawHandler;

class LuckydrawTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildScreens();
    }
    Luckydraw* Open() {
        Luckydraw::Data d;
        d.OnClosed = [this] { ++declined; };
        mgr->ShowGUI(kDraw, {d});
        Frame();
        return mgr->GetGUI<Luckydraw>(kDraw);
    }
    int declined = 0;
};

class LuckydrawVideoTest : public BootedGameTest {
protected:
    LuckydrawVideoTest() : BootedGameTest("luckydraw") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(Platform::Init(PlatformMode::Null));
    }
    void TearDown() override {
        BootedGameTest::TearDown();
        GUIScreens::ClearRegistrations();
        Platform::Shutdown();
    }
};
}  // namespace

TEST_F(LuckydrawTest, TheNeedleSwingsBetweenItsEndsAndRestsOneFrameAtTheLowEnd) {
    Luckydraw* p = Open();
    ASSERT_NE(p, nullptr);
    p->isInited = false;  // stepped by hand below
    const float high = p->ItemList.front().Angle - Luckydraw::kEndOffset;
    const float low = p->ItemList.back().Angle - Luckydraw::kEndOffset;
    // Starting on the first sector's angle, the first step snaps to the upper end.
    p->Step(0);
    EXPECT_FLOAT_EQ(p->curAngle, high);
    EXPECT_EQ(p->curDirection, -1);
    struct Seen {
        float angle;
        int direction;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 200; ++i) {
        p->Step(1 / 60.f);
        seen.push_back({p->curAngle, p->curDirection});
        EXPECT_LE(p->curAngle, high);
        EXPECT_GE(p->curAngle, low);
    }
    // The first arrival at the low end: direction 0 for one frame, then +1.
    size_t at = 0;
    while (at < seen.size() && seen[at].angle > low) ++at;
    ASSERT_LT(at + 2, seen.size());
    EXPECT_EQ(seen[at].direction, 0);
    EXPECT_FLOAT_EQ(seen[at + 1].angle, low);
    EXPECT_EQ(seen[at + 1].direction, 1);
    EXPECT_GT(seen[at + 2].angle, low);
}

TEST_F(LuckydrawTest, TheSelectedSectorIsTheSmallestAngleStillAtOrAboveTheNeedle) {
    Luckydraw* p = Open();
    ASSERT_NE(p, nullptr);
    p->isInited = false;
    p->timeSkip = 0;
    struct Case {
        float needle;
        int index;
    };
    // Sectors at 60, 30, 0, -30, -60.
    for (const Case& c : {Case{10, 1}, Case{30, 1}, Case{-5, 2}, Case{-44, 3}, Case{-70, 4}, Case{44, 0}}) {
        p->curAngle = c.needle;
        p->curDirection = 0;
        p->Step(0);
        EXPECT_EQ(p->IndexSelected, c.index) << c.needle;
        EXPECT_EQ(p->MultipleText->text, "(x" + std::to_string(p->ItemList[c.index].Multiple) + ")");
    }
}

TEST_F(LuckydrawTest, TheDeclineButtonComesAfterFiveSecondsOfSwingOnly) {
    Luckydraw* p = Open();
    ASSERT_NE(p, nullptr);
    Frames(60 * 5 - 10);
    EXPECT_FALSE(p->NoThankGo->activeSelf());
    Frames(20);
    EXPECT_TRUE(p->NoThankGo->activeSelf());
    AutoplayRoad::PressAt(p->NoThankGo.Get());
    Frames(30);
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(mgr->IsShowed(kDraw));

    // Draw pressed before 5 s stops the needle and the decline timer with it.
    p = Open();
    Frames(60 * 2);
    p->isInited = false;  // as Draw leaves it while its video is pending
    Frames(60 * 5);
    EXPECT_FALSE(p->NoThankGo->activeSelf());
    EXPECT_NEAR(p->timeSkip, 3, 0.1f);
}

TEST_F(LuckydrawVideoTest, AfterTheVideoTheSectorUnderTheNeedleIsWonOnce) {
    ReturningPlayer();
    ASSERT_TRUE(BootUntilStarted(3000));
    GUIManagerBase* gui = GUIManagerBase::instance();
    std::vector<LuckydrawItemInfo> won;
    int declined = 0;
    Luckydraw::Data d;
    d.OnDrawed = [&](const LuckydrawItemInfo& item) { won.push_back(item); };
    d.OnClosed = [&] { ++declined; };
    gui->ShowGUI(kDraw, {d});
    Frames(47);
    auto* p = gui->GetGUI<Luckydraw>(kDraw);
    ASSERT_NE(p, nullptr);
    AutoplayRoad::PressAt(ui::TemplateRefs::FindByName(p->gameObject(), "btnDraw"));
    Frames(3);
    ASSERT_FALSE(p->isInited);
    const LuckydrawItemInfo under = p->ItemList[p->IndexSelected];
    const float stoppedAt = p->curAngle;
    // The stand-in's video succeeds after its one-second loading screen.
    ASSERT_TRUE(FramesUntil([&] { return !won.empty(); }, 600));
    Frames(40);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].Multiple, under.Multiple);
    EXPECT_FLOAT_EQ(won[0].Angle, under.Angle);
    EXPECT_FLOAT_EQ(p->curAngle, stoppedAt);
    EXPECT_EQ(declined, 0);
    EXPECT_FALSE(gui->IsShowed(kDraw));
}
