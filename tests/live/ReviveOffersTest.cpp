// The revive countdown with its skip, the six-second continue countdown, the revive-charm
// loan, the try-or-unlock fish offer and the welfare gift's buttons; every screen drawn in
// English and Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "game/flow/AutoplayRoad.h"
#include "live/offers/QmWelfarePopup.h"
#include "live/offers/ReviveCharmTrial.h"
#include "live/offers/Timeout.h"
#include "live/offers/TryAndOffer.h"
#include "live/offers/UITimeout.h"
#include "sdk/SdkBoot.h"
#include "support/FakePorts.h"
#include "support/Managers.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {

// Each test opens an offer popup on a fresh fixture, moves time on by whole frames and then checks
// widgets, callback counts or the player's record. Sixty frames make one second, so the expected
// numbers can be worked out from the frame counts. Presses go through the same buttons and keys a
// player uses, or straight to the popup's handler where just the outcome matters. Tuning that a
// popup needs is written to the shared game config before it is shown. A second fixture on the
// offscreen platform takes the pictures.
constexpr int kTimeout = GUIName::GUI_TimeoutHandler;
constexpr int kTrial = GUIName::GUI_ReviveCharmTrialHandler;
constexpr int kTryOffer = GUIName::GUI_TryAndOfferHandler;
constexpr int kWelfare = GUIName::GUI_QmWelfarePopupHandle;

// Holds the temporary data folder and the two callback counters that the countdown tests compare.
// The platform mode is a constructor argument so that the screenshot fixture can reuse the same
// setup.
class ReviveOffersTest : public ScreenTest {
protected:
    explicit ReviveOffersTest(engine::PlatformMode mode = engine::PlatformMode::Null) : ScreenTest(mode) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder; the folder is still wiped first because ids get reused.
        dir = std::filesystem::temp_directory_path() / ("skewersea_revive_offers_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Device::SetDataFolder(dir);
        EmptySettings();
        ResetPorts();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadNow();
        SdkBoot();
        BuildScreens();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        SdkReset();
        ResetPorts();
        engine::Settings::Instance().DeleteAll();
        std::filesystem::remove_all(dir);
    }
    static UserData& User() { return *UserDataService::Instance()->userData; }
    Timeout* Countdown() { return mgr->GetGUI<Timeout>(kTimeout); }
    // Sets both times in the config before showing the popup, then runs one frame, so a test's own
    // frame counts start one frame into the countdown. The callbacks capture the fixture and add
    // to its counters, which are not reset here.
    void OpenTimeout(float timeout, float skipAfter) {
        auto& cfg = GameConfigManager::Instance()->GamePlayConfig;
        cfg.TimeoutRevive = timeout;
        cfg.TimetoSkipRevive = skipAfter;
        Timeout::Data d;
        d.OnRevive = [this] { ++revived; };
        d.OnSkip = [this] { ++skipped; };
        mgr->ShowGUI(kTimeout, {d});
        Frame();
    }
    // Reads the number as the player sees it. The popup must have been opened before, since the
    // view is used without a null check.
    std::string Number() { return Countdown()->txtCountdown->text; }
    bool SkipShown() { return Countdown()->btnSkip->activeSelf(); }

    std::filesystem::path dir;
    // These add up over all openings within one test. GoogleTest builds a new fixture object for
    // each test, so they start from zero there.
    int revived = 0, skipped = 0;
};

// The null platform is enough for logic, but pictures need something drawn, hence the offscreen
// mode.
class ReviveOffersShotTest : public ReviveOffersTest {
protected:
    ReviveOffersShotTest() : ReviveOffersTest(engine::PlatformMode::Offscreen) {}
};

}  // namespace

TEST_F(ReviveOffersTest, TheCountdownRunsFromFiveOffersTheSkipAfterTwoSecondsAndEndsWithTheSkip) {
    OpenTimeout(5, 2);
    std::vector<std::string> numbers;
    std::vector<bool> skipShown;
    // Each pass samples first and then runs a second, so the samples fall at about 0, 1, 2, 3 and
    // 4 s and the loop ends at about 5 s.
    for (int s = 0; s < 5; ++s) {
        numbers.push_back(Number());
        skipShown.push_back(SkipShown());
        Frames(60);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // Offered once more than 2 s have passed: the third sample is a frame past 2 s.
    EXPECT_EQ(skipShown, (std::vector<bool>{false, false, true, true, true}));
    // With the opening frame this makes 1 + 300 + 5 = 306 frames, just past the 300 of a
    // five-second countdown, so the automatic skip has fired once.
    Frames(5);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(revived, 0);
    // Half a second for the popup to finish closing; the callback comes before the screen is gone.
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(kTimeout));
}

TEST_F(ReviveOffersTest, HoldingTheHurryControlStepsASecondAtOnceThenOnePerSecondAndCanEndTheCountdown) {
    OpenTimeout(5, 2);
    Frames(20);
    engine::GameObject* hurry = engine::ui::TemplateRefs::FindByName(Countdown()->gameObject(), "btnHurry");
    // The press stays down for 120 frames while the frames below run, so both the immediate step
    // and the repeated one come from a single hold.
    AutoplayRoad::PressAt(hurry, 120);
    Frames(2);
    // curCountdown counts elapsed seconds upwards. After 20 + 2 frames it holds 22 / 60 = 0.37 s
    // plus the one-second step, about 1.37. The tolerance of 0.1 s is six frames and absorbs the
    // frame run while opening.
    EXPECT_NEAR(Countdown()->curCountdown, 22 / 60.0f + 1, 0.1f);
    Frames(120);
    // 142 frames are 2.37 s, and two steps bring it to about 4.37, still under 5, which is why no
    // skip has happened yet.
    EXPECT_NEAR(Countdown()->curCountdown, 142 / 60.0f + 2, 0.1f);
    EXPECT_EQ(skipped, 0);
    // Held again: steps reach the end, which skips at once.
    AutoplayRoad::PressAt(hurry, 200);
    ASSERT_TRUE(FramesUntil([this] { return skipped == 1; }, 90));
    EXPECT_EQ(revived, 0);
}

TEST_F(ReviveOffersTest, TheVideoRevivesOnceAndNeverSkipsAndTheBackKeySkipsOnceOffered) {
    OpenTimeout(5, 2);
    Frames(20);
    Countdown()->OnClickRevive();  // the common channel grants the video at once
    // A second completion report for the same video must not revive again, so the count below
    // stays at one.
    Countdown()->OnCompletedReviveAds(true, "");
    EXPECT_EQ(revived, 1);
    // 400 frames are about 6.7 s, longer than the whole countdown, so a timer still running after
    // the revive would show up as a skip.
    Frames(400);
    EXPECT_EQ(skipped, 0);
    EXPECT_FALSE(mgr->IsShowed(kTimeout));

    // The counter still holds the first half's revive; skipped needs no reset because it was just
    // checked to be zero.
    revived = 0;
    OpenTimeout(5, 2);
    Frames(20);
    engine::Input::InjectKeyPress(engine::Key::Escape);
    Frames(2);
    EXPECT_TRUE(Countdown()->isActiveSkip) << "before the skip is offered the back key hurries";
    // The wait may take up to 200 frames, about 3.3 s, which leaves room beyond the two-second
    // delay. From here the same key has a different meaning: it takes the skip.
    ASSERT_TRUE(FramesUntil([this] { return SkipShown(); }, 200));
    engine::Input::InjectKeyPress(engine::Key::Escape);
    Frames(3);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(revived, 0);
}

TEST_F(ReviveOffersTest, TheContinueCountdownOffersNoFromTwoSecondsAndAnswersOnce) {
    // The trial popup merely serves as a parent here: the continue countdown is created under its
    // transform.
    mgr->ShowGUI(kTrial);
    Frames(20);
    UITimeout* t = UITimeout::Create(&mgr->GetGUI<ReviveCharmTrial>(kTrial)->gameObject()->transform());
    ASSERT_NE(t, nullptr);
    std::vector<bool> answers;
    t->Show([&answers](bool go) { answers.push_back(go); });
    EXPECT_EQ(t->timeCounterText->text, "6");
    // 210 frames are 3.5 s, leaving 2.5 s of six. The label shows 2, so the fraction is cut off,
    // while the refusal button still waits for the remaining time to drop to two seconds.
    Frames(60 * 3 + 30);
    EXPECT_EQ(t->timeCounterText->text, "2");
    EXPECT_FALSE(t->noGo->activeSelf());
    // Now 250 frames have passed, about 4.2 s, and some 1.8 s are left, so the refusal is on
    // offer.
    Frames(40);
    EXPECT_TRUE(t->noGo->activeSelf());
    // 400 frames in total are about 6.7 s. Running out of time answers false by itself and hides
    // the countdown.
    Frames(150);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(t->gameObject()->activeSelf());
    t->OnBuyClicked();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "a buy after the end does nothing";

    // Showing it again arms it for one more answer. The list is kept, so the expected result is
    // the earlier false followed by a single true.
    t->Show([&answers](bool go) { answers.push_back(go); });
    Frames(30);
    t->OnBuyClicked();
    // The second click comes with no frame in between, so the guard against a double answer has to
    // take effect within the first click itself.
    t->OnBuyClicked();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(ReviveOffersTest, TheCharmTrialLendsTheCharmAndStartsOnlyTheMatchOfTheScreenBelow) {
    mgr->ShowGUI(kTrial);
    Frames(20);
    // Opening the popup is enough to set these flags; no button has been pressed yet. The dirty
    // mark below shows that the change is waiting to be saved.
    EXPECT_TRUE(User().isShowTrialReviveCharm);
    EXPECT_TRUE(User().isGetRevideCharm);
    EXPECT_TRUE(User().isUpLevelInGameTestRevive);
    EXPECT_TRUE(UserDataService::Instance()->IsDirty());
    // With neither the result nor the home screen up, nothing starts and the popup closes.
    mgr->GetGUI<ReviveCharmTrial>(kTrial)->OnClickTrial();
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(kTrial));
}

TEST_F(ReviveOffersTest, TheFishOfferShowsTryOrUnlockAndOnlyUnlockKeepsItOpen) {
    // One row per way out of the popup: the look it opens in, the button to press, the exact
    // callbacks expected and whether it stays open.
    struct Case {
        TryAndOffer::Type type;
        const char* press;
        std::vector<std::string> calls;
        bool open;
    };
    const std::vector<Case> cases = {
        {TryAndOffer::Type::Try, "tryButton", {"try"}, false},
        {TryAndOffer::Type::Offer, "offerButton", {"unlock"}, true},
        {TryAndOffer::Type::Offer, "btnClose", {"close"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // A new list for each case, compared as a whole below, so an additional callback fails
        // too: pressing tryButton must give just "try" and not "close" as well.
        std::vector<std::string> calls;
        TryAndOffer::Data d;
        d.PopupType = c.type;
        d.FishId = "dragon";
        d.OnTry = [&calls] { calls.push_back("try"); };
        d.OnUnlock = [&calls] { calls.push_back("unlock"); };
        d.OnClose = [&calls] { calls.push_back("close"); };
        mgr->ShowGUI(kTryOffer, {d});
        Frames(30);
        auto* offer = mgr->GetGUI<TryAndOffer>(kTryOffer);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->tryGroup->activeSelf(), c.type == TryAndOffer::Type::Try);
        EXPECT_EQ(offer->offerGroup->activeSelf(), c.type == TryAndOffer::Type::Offer);
        // The skill line follows FishId and not the popup's type, so the same text is expected in
        // all three cases.
        EXPECT_EQ(offer->passiveSkillText->text, "Grows into a mighty dragon after 5 kills!");
        AutoplayRoad::PressAt(engine::ui::TemplateRefs::FindByName(offer->gameObject(), c.press));
        Frames(30);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(mgr->IsShowed(kTryOffer), c.open);
        // The unlock case leaves the popup open, so it is hidden here before the next case shows
        // it with other data.
        mgr->HideGUI(kTryOffer);
        Frames(20);
    }
}

TEST_F(ReviveOffersTest, TheWelfareGiftShowsItsFreeButtonAfterTwoRealSecondsAndPays) {
    User().CoinBalance = 0;
    mgr->ShowGUI(kWelfare);
    auto* popup = mgr->GetGUI<QmWelfarePopup>(kWelfare);
    ASSERT_NE(popup, nullptr);
    engine::Time::SetTimeScale(0);  // paused: the delay runs on real time
    // 110 frames are about 1.83 s, just short of the delay; the 20 that follow bring it to about
    // 2.17 s.
    Frames(110);
    EXPECT_FALSE(popup->btnGet->activeSelf());
    Frames(20);
    EXPECT_TRUE(popup->btnGet->activeSelf());
    // The time scale is global, so it goes back to normal before the reward and the closing are
    // checked.
    engine::Time::SetTimeScale(1);
    popup->GetReward();
    EXPECT_EQ(User().CoinBalance, 100);
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(kWelfare));

    mgr->ShowGUI(kWelfare);
    Frames(20);
    popup->GetRewardByAd();  // granted at once on the common channel
    // The first gift left 100 coins, and the video gift adds 500 on top. The view pointer from the
    // first showing is still used, as the popup is shown again rather than rebuilt.
    EXPECT_EQ(User().CoinBalance, 600);
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(kWelfare));
}

TEST_F(ReviveOffersShotTest, TheOfferScreensAreDrawnInEnglishChineseAndJapanese) {
    auto& cfg = GameConfigManager::Instance()->GamePlayConfig;
    cfg.TimeoutRevive = 5;
    cfg.TimetoSkipRevive = 2;
    for (const std::string lang : {"en", "cn", "ja"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        // Taken after the locale is selected, because it is the language the titles are compared
        // with below.
        const std::string tag = ShotTag();
        struct Shot {
            int id;
            GUIParams params;
            const char* name;
        };
        TryAndOffer::Data offer;
        offer.PopupType = TryAndOffer::Type::Offer;
        offer.FishId = "dragon";
        // The countdown gets empty data without callbacks. That works because its five seconds do
        // not run out within the one second it is on screen.
        const std::vector<Shot> shots = {
            {kTimeout, {Timeout::Data{}}, "timeout"},
            {kTrial, {}, "revive_charm_trial"},
            {kTryOffer, {offer}, "try_and_offer"},
            {kWelfare, {}, "welfare_gift"},
        };
        for (const Shot& s : shots) {
            SCOPED_TRACE(std::string(s.name) + " " + tag);
            mgr->ShowGUI(s.id, s.params);
            Frames(60);
            auto* view = mgr->GetGUI<GUIBase>(s.id);
            ASSERT_NE(view, nullptr);
            auto* title = engine::ui::TemplateRefs::FindByName(view->gameObject(), "txtTitle");
            ASSERT_NE(title, nullptr);
            // The title records the language it was last set in, so a screen kept from the
            // previous round that did not refresh would fail here.
            EXPECT_EQ(title->GetComponent<engine::ui::Text>()->language, tag);
            if (s.id == kTryOffer) {
                // The fish fits its stage.
                EXPECT_EQ(ImagesOutside(engine::ui::TemplateRefs::FindByName(view->gameObject(), "fishRender"),
                                        engine::ui::TemplateRefs::FindByName(view->gameObject(), "Stage")),
                          "");
            }
            EXPECT_TRUE(ShootScreen(s.name));
            // Hidden, with time to close, so that this screen does not show up in the next
            // picture.
            mgr->HideGUI(s.id);
            Frames(30);
        }
    }
}
