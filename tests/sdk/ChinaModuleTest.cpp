// The China-edition module's timed cut-screen ad and unlock statistics, the developer taps
// and the notification badge.
#include <gtest/gtest.h>

#include <fstream>

#include "SdkFixture.h"
#include "engine/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "sdk/china/NotificationIcon.h"
#include "sdk/china/QmGmUI.h"
#include "sdk/china/QmGameModule.h"
#include "sdk/desktop/DesktopAdPanel.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/desktop/StatisticsLog.h"

namespace {

// Exercises the China module and its helpers without waiting for real time: elapsed seconds and
// press times are passed in by hand. Module boots a channel with the chosen remote settings and
// returns the running module, whose clock the tests set to 0 before adding time. Unlock events are
// read back from the statistics file, while screens opened by the developer taps are seen through
// the fixture's screens record.
class ChinaModuleTest : public SdkTest {
protected:
    // The remote values have to be in the config before Boot, and the frame after Init lets the
    // module start before a test touches it. By default the timed ad is on with an interval of 30.
    QmGameModule* Module(const std::string& channel, const char* cyclic = "True", const char* timer = "30") {
        auto cfg = Config(channel);
        cfg.remote["OpenCyclicAd"] = cyclic;
        cfg.remote["extrawinTimer"] = timer;
        Boot(cfg);
        QmGameModule::Init();
        Frame();  // started
        return QmGameModule::Instance.Get();
    }
    // Parses the statistics file as one JSON object per line, in the order written; a missing file
    // gives an empty list.
    std::vector<engine::Json> Events() {
        std::vector<engine::Json> out;
        std::ifstream in(dataDir / StatisticsLog::kFileName);
        for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
        return out;
    }
};

TEST_F(ChinaModuleTest, OnCommonALongFrameRequestsOneAdPerIntervalCovered) {
    auto* m = Module("common");
    ASSERT_TRUE(m->isOpenCyclicAd);
    m->time = 0;
    m->TryCyclicOpenCutScreenAd(61);  // two intervals, both completing at once
    // 61 seconds cover two intervals of 30, and the remaining 1 is carried over instead of being
    // lost.
    EXPECT_NEAR(m->time, 1, 1e-4);
    EXPECT_FALSE(m->showing);
}

TEST_F(ChinaModuleTest, AnAdThatShowsHoldsTheClockUntilItEnds) {
    auto* m = Module("xiaomi");
    m->time = 0;
    // One interval is taken from 31, leaving 1. Unlike on common, the ad stays on screen, so
    // showing remains true.
    m->TryCyclicOpenCutScreenAd(31);
    EXPECT_TRUE(m->showing);
    ASSERT_NE(DesktopSdk::Instance().ShowingAd(), nullptr);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd()->placement(), "active_plaqueA");
    EXPECT_NEAR(m->time, 1, 1e-4);
    // Counted, these 100 seconds would cover three more intervals; the clock must still read 1.
    m->TryCyclicOpenCutScreenAd(100);  // no time while pending
    EXPECT_NEAR(m->time, 1, 1e-4);
    ASSERT_TRUE(FramesUntil([&] { return !m->showing; }, 120));
}

TEST_F(ChinaModuleTest, NoTimedAdOnOppoOrVivoInAnyCaseOrWithABadInterval) {
    // One name is upper case and one lower case, so the channel check must not depend on case.
    for (const char* ch : {"OPPO", "vivo"}) {
        SCOPED_TRACE(ch);
        SdkReset();
        auto* m = Module(ch);
        m->time = 0;
        m->TryCyclicOpenCutScreenAd(100);
        EXPECT_EQ(m->time, 0);
        EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
        // Removes this channel's module before the next pass resets and boots again.
        engine::DestroyImmediate(m->gameObject());
    }
    SdkReset();
    // The switch is on but the interval cannot be read as a number, which turns the timed ad off
    // altogether.
    auto* m = Module("xiaomi", "True", "not-a-number");
    EXPECT_FALSE(m->isOpenCyclicAd);
    m->TryCyclicOpenCutScreenAd(100);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
}

TEST_F(ChinaModuleTest, UnlocksSendTheDistinctOwnedCount) {
    // The timed ad is off, so the file should hold unlock events and nothing from ads.
    Module("common", "False");
    auto* data = UserDataService::Instance();
    data->UnlockFish("sharky");
    data->UnlockFish("sharky");  // no new distinct fish: no event
    data->UnlockFish("puffer");
    data->UnlockBlade("saber", false, false);
    data->UnlockTrail("bubbles");
    auto events = Events();
    // Five unlock calls give four events. Each kind keeps its own count: fish go 1 then 2, while
    // blade and trail each start at 1.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "self_uplock");
    EXPECT_EQ(events[0]["attributes"]["skin"], "1");
    EXPECT_EQ(events[1]["attributes"]["skin"], "2");
    EXPECT_EQ(events[2]["attributes"]["weapon"], "1");
    EXPECT_EQ(events[3]["attributes"]["effect"], "1");
}

TEST_F(ChinaModuleTest, ThreeQuickPressesOpenTheDeveloperPanel) {
    auto* gm = QmGmManager::Instance();
    // Invented time points let the test place presses exactly, with no sleeping.
    auto t = std::chrono::steady_clock::time_point{};
    gm->OnPress(t);
    gm->OnPress(t + std::chrono::milliseconds(300));
    // The third press comes 900 ms after the first, inside the one-second limit, so the panel
    // opens.
    gm->OnPress(t + std::chrono::milliseconds(900));
    EXPECT_EQ(screens.shown, std::vector<int>{GUIName::GUI_QmGmHandle});
    gm->OnPress(t + std::chrono::seconds(5));
    gm->OnPress(t + std::chrono::seconds(5) + std::chrono::milliseconds(500));
    gm->OnPress(t + std::chrono::seconds(6) + std::chrono::milliseconds(100));  // the second is over
    // The third press came 1100 ms after the first of its series. It clears the count to 0 and
    // does not begin a new series at 1.
    EXPECT_EQ(gm->clickCount, 0);
    EXPECT_EQ(screens.shown.size(), 1u);
}

TEST_F(ChinaModuleTest, TheBadgeShowsNumbersAboveItsMinimum) {
    auto* go = engine::GameObject::Create("badge");
    auto* icon = go->AddComponent<NotificationIcon>();
    icon->imgBg = go->AddComponent<engine::ui::Image>();
    auto* label = engine::GameObject::Create("n", &go->transform())->AddComponent<engine::ui::Text>();
    icon->txtNumberNotify = label;
    // The minimum itself does not count as above: 2 leaves the text empty and the background
    // transparent, 3 shows both.
    icon->minimum = 2;
    icon->Init(2);
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(icon->imgBg->color.a, 0);
    icon->Init(3);
    EXPECT_EQ(label->text, "3");
    EXPECT_EQ(icon->imgBg->color.a, 1);
}

TEST_F(ChinaModuleTest, DeveloperPanelButtonsReadWholeNumbersOnly) {
    auto* go = engine::GameObject::Create("QmGmUI");
    auto* panel = go->AddComponent<QmGmUI>();
    auto field = [&](const char* name) {
        auto* f = engine::GameObject::Create(name, &go->transform())->AddComponent<engine::ui::InputField>();
        return f;
    };
    auto* level = field("inputLevel");
    auto* coin = field("inputCoin");
    panel->inputLevel = level;
    panel->inputCoin = coin;
    auto* state = engine::GameObject::Create("t", &go->transform())->AddComponent<engine::ui::Text>();
    panel->ignoreNoRewardAdStateTxt = state;
    auto* u = UserDataService::Instance()->UserData();

    level->SetText("1");
    panel->User_AddLevel();
    EXPECT_EQ(u->CurrentIndexProgression, 0);
    // Text that is no number adds nothing, so the balance is exactly 25 after the next entry.
    coin->SetText("lots");
    panel->User_AddCoin();
    EXPECT_EQ(u->CoinBalance, 0);
    coin->SetText("25");
    panel->User_AddCoin();
    EXPECT_EQ(u->CoinBalance, 25);

    // The flag lives in the shared manager, so the test compares with the value read here instead
    // of assuming a starting state.
    bool before = QmGmManager::Instance()->IgnoreNoRewardAd;
    panel->Game_ChangeNoRewardAdState();
    EXPECT_EQ(QmGmManager::Instance()->IgnoreNoRewardAd, !before);
    EXPECT_EQ(state->text, std::string("无奖励广告开启状态：") + (before ? "False" : "True"));
}

}  // namespace
