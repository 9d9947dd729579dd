// The revive popup's countdown: the number, the skip button's delay, the end with a skip,
// the hold that takes a second off per second, and the diamond price for paying players.
#include <string>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/AutoplayRoad.h"
#include "meta/GuiBoot.h"
#include "meta/popups/RevivePopup.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
constexpr int kRevive = GUIName::GUI_ReviveHandler;

// Tests set the times through Open, move game time on with Frames and read the popup's own fields.
// Skips and revives reach them through the two counters, which the popup's callbacks raise.
class RevivePopupTest : public EngineTest {
protected:
    // English is selected because the tests compare texts such as "Revive x2". Old registrations
    // are cleared before the meta screens are registered, and Build runs last, once config manager
    // and screens are in place.
    void SetUp() override {
        EngineTest::SetUp();
        Platform::Init(PlatformMode::Null);
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        CreateManagers<GameConfigManager>();
        mgr = GUIScreens::Build();
    }
    // Events and registrations go before the base class tears down, and the platform is shut down
    // last.
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        Platform::Shutdown();
    }
    RevivePopup* Popup() { return mgr->GetGUI<RevivePopup>(kRevive); }
    // The times are written to the shared config before ShowGUI, so this showing runs with them.
    // The one frame at the end counts towards the countdown, which is why the frame sums below
    // start at 1.
    void Open(float timeout, float skipAfter, int reviveLeft = 0) {
        auto& cfg = GameConfigManager::Instance()->GamePlayConfig;
        cfg.TimeoutRevive = timeout;
        cfg.TimetoSkipRevive = skipAfter;
        RevivePopup::Data d;
        d.NumberOfReviveLeft = reviveLeft;
        d.OnRevive = [this] { ++revived; };
        d.OnSkip = [this] { ++skipped; };
        mgr->ShowGUI(kRevive, {d});
        Frame();
    }
    std::string Number() { return Popup()->txtCountdown->text; }
    bool SkipShown() { return Popup()->btnSkip->activeSelf(); }
    // The numbers shown at each whole second of game time, until the popup closes.
    std::vector<std::string> NumbersEverySecond(int seconds) {
        std::vector<std::string> seen;
        // The number is read before the second is run, so the first entry is the opening number. A
        // skip ends the loop early and makes the list shorter than asked for.
        for (int s = 0; s < seconds && skipped == 0; ++s) {
            seen.push_back(Number());
            Frames(60);
        }
        return seen;
    }
    GUIManagerBase* mgr = nullptr;
    // How often OnRevive and OnSkip have run. A test that opens the popup more than once resets
    // them or counts on.
    int revived = 0, skipped = 0;
};
}  // namespace

// The number shown is 5 less the whole seconds gone, whatever the timeout. With a timeout of 7 it
// therefore passes zero: 5 - 6 = -1 at the sixth second and -2 at the end.
TEST_F(RevivePopupTest, TheNumberCountsFromAFixedFiveAndTheEndSkips) {
    struct Case {
        float timeout;
        std::vector<std::string> numbers;
        std::string last;
    };
    for (const Case& c : {Case{5, {"5", "4", "3", "2", "1"}, "0"}, Case{7, {"5", "4", "3", "2", "1", "0", "-1"}, "-2"}}) {
        // A skip left over from the first case would stop NumbersEverySecond before its first
        // reading.
        revived = skipped = 0;
        Open(c.timeout, 3);
        EXPECT_EQ(NumbersEverySecond(static_cast<int>(c.timeout)), c.numbers) << c.timeout;
        // 1 + 300 + 5 frames is 5.1 s for the first case, just past its timeout.
        Frames(5);
        EXPECT_EQ(Number(), c.last) << c.timeout;
        EXPECT_EQ(skipped, 1) << c.timeout;
        EXPECT_EQ(revived, 0);
        Frames(30);
        EXPECT_FALSE(mgr->IsShowed(kRevive));
    }
}

TEST_F(RevivePopupTest, TheSkipButtonComesAfterTimetoSkipRevive) {
    Open(5, 3);
    // With the frame from Open this is 176 frames, 2.93 s. Ten more make 3.1 s, so the button must
    // appear between the two checks, well before the end at 5 s.
    Frames(60 * 3 - 5);
    EXPECT_FALSE(SkipShown());
    Frames(10);
    EXPECT_TRUE(SkipShown());
    EXPECT_EQ(skipped, 0);
}

TEST_F(RevivePopupTest, HoldingTheHurryButtonTakesASecondOffEachSecond) {
    Open(5, 3);
    Frames(20);  // the popup's opening animation
    GameObject* hurry = ui::TemplateRefs::FindByName(Popup()->gameObject(), "btnHurry");
    // Held for two seconds: one second off at once, one more a second later.
    AutoplayRoad::PressAt(hurry, 120);
    Frames(2);
    EXPECT_TRUE(Popup()->isActiveSkip);
    // curCountdown counts upwards, so a second taken off the wait is a second added here. 23
    // frames have run, 0.38 s, and the tolerance covers the difference from 20.
    EXPECT_NEAR(Popup()->curCountdown, 20 / 60.0f + 1, 0.1f);
    Frames(120);
    EXPECT_FALSE(Popup()->isActiveSkip);
    // 1 + 20 + 2 + 120 = 143 frames plus two hurried seconds give about 4.38 of the 5 s.
    EXPECT_NEAR(Popup()->curCountdown, 143 / 60.0f + 2, 0.1f);
    // Released: the countdown runs at its own pace again and skips at its end.
    Frames(60 * 2);
    EXPECT_EQ(skipped, 1);
}

TEST_F(RevivePopupTest, TheBackKeyFastForwardsUntilSkipIsOfferedThenSkips) {
    Open(5, 3);
    Frames(20);
    Input::InjectKeyPress(Key::Escape);
    Frames(2);
    EXPECT_TRUE(Popup()->isActiveSkip);
    // The key has two meanings, so the second press must wait for the button. The zero skips
    // checked next show that it came before the countdown ended.
    ASSERT_TRUE(FramesUntil([&] { return SkipShown(); }, 400));
    EXPECT_EQ(skipped, 0);
    Input::InjectKeyPress(Key::Escape);
    Frames(3);
    EXPECT_EQ(skipped, 1);
}

TEST_F(RevivePopupTest, TheVideoReviveRunsOnReviveOnceAndCloses) {
    Open(5, 3, 2);
    EXPECT_EQ(Popup()->ReviveText->text, "Revive x2");
    Frames(20);
    Popup()->OnCompletedReviveAds(true, "");
    // A second report of the same video must not revive again.
    Popup()->OnCompletedReviveAds(true, "");
    EXPECT_EQ(revived, 1);
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(kRevive));
    EXPECT_EQ(skipped, 0);
}

TEST_F(RevivePopupTest, APayingPlayerPaysTheDiamondPriceOrGetsTheSkipAtOnce) {
    // SetUp creates just the config manager; the diamond path also needs a player record.
    CreateManagers<UserDataService>();
    UserDataService* data = UserDataService::Instance();
    ASSERT_NE(data, nullptr);
    if (!data->UserData()) data->LoadNow();
    ASSERT_NE(data->UserData(), nullptr);
    UserData& user = *data->UserData();
    user.isPayUser = true;
    struct Case {
        int balance, price;
        bool diamondOnly, skipAtOnce;
    };
    for (const Case& c : {Case{5, 2, true, false}, Case{1, 2, false, true}}) {
        user.DiamondBalance = c.balance;
        auto& cfg = GameConfigManager::Instance()->GamePlayConfig;
        cfg.TimeoutRevive = 5;
        cfg.TimetoSkipRevive = 3;
        // OnSkip stays unset here, so OnClickSkip below closes the popup without raising the
        // counter.
        RevivePopup::Data d;
        d.DiamondPrice = c.price;
        d.OnRevive = [this] { ++revived; };
        mgr->ShowGUI(kRevive, {d});
        // Three frames are far short of the 3 s delay, so a skip button seen now comes from the
        // balance being too low.
        Frames(3);
        EXPECT_EQ(!Popup()->btnRevive->activeSelf(), c.diamondOnly) << c.balance;
        EXPECT_EQ(SkipShown(), c.skipAtOnce) << c.balance;
        if (c.diamondOnly) {
            Popup()->OnClickReviveForPayUser();
            EXPECT_EQ(user.DiamondBalance, c.balance - c.price);
            // The counter is not reset between the cases: the first brings it to 1 and the second
            // must leave it there.
            EXPECT_EQ(revived, 1);
        } else {
            EXPECT_EQ(Popup()->txtSkip->text, "Skip");
            // A diamond press past the hidden button spends nothing and revives nobody.
            Popup()->OnClickReviveForPayUser();
            EXPECT_EQ(user.DiamondBalance, c.balance);
            EXPECT_EQ(revived, 1);
            Popup()->OnClickSkip();
        }
        Frames(30);
        EXPECT_FALSE(mgr->IsShowed(kRevive));
    }
}
