// The Christmas pass: fragments to levels, the rows' lock states, claims that grant once,
// the track counter, the ticket popup's modes and purchases, the China edition's video
// rows, the result panel's animation, and screenshots in English and Vietnamese.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/gui/GUIWidgets.h"
#include "live/xmas/GUI_ItemXmas.h"
#include "live/xmas/GUI_ProgressXmas.h"
#include "live/xmas/QmGUI_ItemXmas.h"
#include "live/xmas/QmXmasEvent.h"
#include "live/xmas/QmXmasTicket.h"
#include "live/xmas/XmasEvent.h"
#include "live/xmas/XmasPass.h"
#include "live/xmas/XmasTicket.h"
#include "sdk/SdkBoot.h"
#include "sdk/desktop/SdkConfig.h"
#include "support/FakePorts.h"
#include "support/Managers.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {

// Runs the Christmas pass in a test process: it feeds kills or direct field changes into the
// player's record, opens the real screens and compares what they show with what the record then
// holds. One fixture prepares an empty data folder, the managers and the loaded record. Each test
// then calls Start, which boots the SDK and builds the screens, so nothing may use gui before
// that. The record is the state shared by pass, ticket popup, rows and result panel. Since the
// screens catch up over frames, tests step frames between an action and its check.
constexpr int kPass = GUIName::GUI_XmasEventHandler;
constexpr int kTicket = GUIName::GUI_XmasTicketHandler;

// Base for the logic tests and, through the mode argument, for the drawn ones. The default Null
// mode is replaced by Offscreen in the subclass that takes screenshots; setup and helpers stay the
// same.
class XmasPassScreenTest : public ScreenTest {
protected:
    explicit XmasPassScreenTest(engine::PlatformMode mode = engine::PlatformMode::Null) : ScreenTest(mode) {}

    void SetUp() override {
        ScreenTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folders.
        // Ids get reused, so a folder left by an earlier run is removed before a new one is
        // created.
        dir = std::filesystem::temp_directory_path() / ("skewersea_xmas_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The folder has to be set before the managers are created and LoadNow reads the record,
        // so that the test starts as a new player.
        engine::Device::SetDataFolder(dir);
        EmptySettings();
        ResetPorts();
        SdkReset();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadNow();
    }
    // The SDK (on a channel written to sdk.json first) and the screens.
    void Start(const std::string& channel = "") {
        // An empty channel writes no file. With a channel, the temporary stream is closed at the
        // end of this statement, so the file is complete on disk before SdkBoot runs. Both ad
        // delays are zero to keep videos short.
        if (!channel.empty())
            std::ofstream(dir / SdkConfig::kFileName)
                << R"({"channel":")" << channel << R"(","ads":{"readySeconds":0,"showSeconds":0}})";
        SdkBoot();
        GameConfigManager::Instance()->FishDataConfig.Qm_InitFishDataConfig();  // as the start-up does
        gui = BuildScreens();
    }
    // Screens go down first, then the SDK and ports they call, then the settings. The folder is
    // removed last, when nothing set up on it is in use.
    void TearDown() override {
        ScreenTest::TearDown();
        SdkReset();
        ResetPorts();
        engine::Settings::Instance().DeleteAll();
        std::filesystem::remove_all(dir);
    }
    static UserDataService& Service() { return *UserDataService::Instance(); }
    // Looks the record up on each call, so it stays right after LoadNow. A reference kept from
    // before a reload should be taken again, as the claim test does.
    static XmasEventInfo& X() { return Service().userData->xmas; }
    // The pass with the ticket offers already seen, so that none opens over it.
    void SeenOffers() {
        X().isFirstOfferSuperVip = true;
    }
    // V must be the screen class registered under kPass: XmasEvent normally, QmXmasEvent in the
    // China edition. With the wrong class GetGUI gives null. The frame count decides how far the
    // opening animation gets before the caller looks; the track tests pass their own.
    template <class V = XmasEvent>
    V* OpenPass(int frames = 90) {
        gui->ShowGUI(kPass);
        Frames(frames);
        return gui->GetGUI<V>(kPass);
    }
    // Searches the screen's list by row ID, skipping empty entries, and gives null when no row
    // matches. The pointer is only borrowed from the screen.
    static GUI_ItemXmas* Row(XmasEventBase* screen, const std::string& id) {
        for (auto& r : screen->listGuiItem)
            if (r && r->ID == id) return r.Get();
        return nullptr;
    }
    static std::string TrackText(XmasEventBase* s) { return s->fragmentTrackProgression->text; }
    // Saves the frame as <stem>_<LANG>.png after the language checks.
    static void Shoot(const std::string& stem) { EXPECT_TRUE(ShootScreen(stem)); }

    std::filesystem::path dir;
    // Null until Start has run. The fixture never deletes it.
    GUIManagerBase* gui = nullptr;
};

// A level takes 100 fragments and one kill gives one fragment, so the cases sit just below and on
// the boundaries.
TEST_F(XmasPassScreenTest, FragmentsReachTheLevelsAtTheirBoundaries) {
    Start();
    struct Case {
        int kills, level;
        float total;
        bool done;
    };
    // At 3100 fragments level 31 is reached and the pass is done. 5000 kills change nothing
    // further: the total stops at 3100 and the level at 31.
    const std::vector<Case> cases = {{0, 0, 0, false},      {99, 0, 99, false},     {100, 1, 100, false},
                                     {199, 1, 199, false},  {200, 2, 200, false},   {3099, 30, 3099, false},
                                     {3100, 31, 3100, true}, {5000, 31, 3100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        // A fresh record for each case, because UpdateXmasEvent adds to the totals already there.
        X() = XmasEventInfo{};
        Service().UpdateXmasEvent(c.kills);
        EXPECT_EQ(X().curLevel, c.level);
        EXPECT_EQ(X().fragmentTotal, c.total);
        EXPECT_EQ(X().isDoneProgression, c.done);
        // This amount waits for the result panel and is not capped: 5000 kills leave 5000 here,
        // although the total stops at 3100.
        EXPECT_EQ(X().fragmentSliderOwned, static_cast<float>(c.kills));
    }
    // Two matches across a boundary, the second with a boost charge.
    X() = XmasEventInfo{};
    Service().UpdateXmasEvent(60);
    // The charge doubles the next match and is used up by it: 60 + 2 * 40 = 140, which is level 1
    // with 40 fragments into the next level.
    X().matchBoostFragmentCount = 1;
    Service().UpdateXmasEvent(40);
    EXPECT_EQ(X().fragmentTotal, 140);
    EXPECT_EQ(X().curLevel, 1);
    EXPECT_EQ(X().matchBoostFragmentCount, 0);
}

// A free row needs only its level. A premium row needs its level and either ticket, and a claimed
// row shows as owned. Each case puts one such combination into the record and reads the row's
// look.
TEST_F(XmasPassScreenTest, EachRowsLockStateFollowsLevelTicketAndClaim) {
    Start();
    enum Look { Locked, Claim, Owned };
    struct Case {
        const char* row;
        int level;
        bool ticket, vip, claimed;
        Look look;
    };
    // xmas_free_1 / xmas_premium_1: level 1 coins; winterfrost: the premium blade of level 3.
    const std::vector<Case> cases = {
        {"xmas_free_1", 0, false, false, false, Locked},   {"xmas_free_1", 1, false, false, false, Claim},
        {"xmas_free_1", 5, false, false, true, Owned},     {"xmas_premium_1", 0, true, false, false, Locked},
        {"xmas_premium_1", 1, false, false, false, Locked}, {"xmas_premium_1", 1, true, false, false, Claim},
        {"xmas_premium_1", 1, false, true, false, Claim},  {"xmas_premium_1", 2, true, false, true, Owned},
        {"winterfrost", 2, true, false, false, Locked},    {"winterfrost", 3, true, false, false, Claim},
    };
    SeenOffers();
    XmasEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " at level " + std::to_string(c.level));
        XmasEventInfo& x = X();
        GUI_ItemXmas* row = Row(pass, c.row);
        ASSERT_NE(row, nullptr);
        // The same row object serves several cases, so the record is emptied first and the row
        // checked against it; otherwise the look of the case before could remain.
        x = XmasEventInfo{};
        x.isFirstOfferSuperVip = true;
        row->CheckButton();  // back to the locked look
        x.curLevel = c.level;
        x.isBuyTicket = c.ticket;
        x.isBuyTicketVip = c.vip;
        // A claimed row stands in both lists, as opened and as taken. The test writes them
        // directly, without granting any reward.
        if (c.claimed) x.listCanUnlockItem.push_back(c.row), x.listUnlockedItem.push_back(c.row);
        row->ReloadObject();
        // Checking again after two frames proves that the look is stable. The count below proves
        // that repeated checks do not enter the same row into listCanUnlockItem twice.
        row->CheckButton();
        Frames(2);
        row->CheckButton();
        EXPECT_EQ(row->IsLockedLook(), c.look == Locked);
        EXPECT_EQ(row->IsClaimLook(), c.look == Claim);
        EXPECT_EQ(row->IsOwnedLook(), c.look == Owned);
        EXPECT_LE(std::count(x.listCanUnlockItem.begin(), x.listCanUnlockItem.end(), c.row), 1);
    }
}

TEST_F(XmasPassScreenTest, AClaimGrantsOnceClickedTwiceOrAfterARestart) {
    Start();
    SeenOffers();
    X().curLevel = 3;
    // Equal totals mean that the track has no new fragments to count, so the opening shows level 3
    // at rest.
    X().fragmentTotal = X().fragmentTrackTotal = 300;
    XmasEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    UserData& u = *Service().userData;
    // A copy of the number, not a reference, so it still serves as the starting balance after the
    // record is reloaded.
    const int coins = u.CoinBalance;
    GUI_ItemXmas* coinRow = Row(pass, "xmas_free_3");  // 150 coins
    ASSERT_NE(coinRow, nullptr);
    ASSERT_TRUE(coinRow->IsClaimLook());
    coinRow->OnButtonClaimClicked();
    // The second click must find the row already taken: the balance rises by 150, not 300.
    coinRow->OnButtonClaimClicked();
    EXPECT_EQ(u.CoinBalance, coins + 150);
    EXPECT_TRUE(coinRow->IsOwnedLook());
    XmasTicket* popup = gui->GetGUI<XmasTicket>(kTicket);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownMode(), XmasTicket::Mode::Reward);

    // A boost row; then the record read back from storage as after a restart.
    GUI_ItemXmas* boost = Row(pass, "x2_coin_1");
    ASSERT_NE(boost, nullptr);
    boost->OnButtonClaimClicked();
    EXPECT_EQ(u.xmas.matchBoostCoinCount, 1);
    gui->HideGUI(kTicket);
    gui->HideGUI(kPass);
    Frames(10);
    // The test itself never saves, so the coins, the boost and the claimed rows come back only if
    // the game code has stored them.
    UserDataService::Instance()->LoadNow();
    UserData& again = *Service().userData;
    EXPECT_EQ(again.CoinBalance, coins + 150);
    EXPECT_TRUE(xmas_pass::Contains(again.xmas.listUnlockedItem, "xmas_free_3"));
    // Claim returns false for a row already taken and leaves the record alone, which the unchanged
    // balance and boost count confirm. The guard is therefore in the claim itself, not just in the
    // row's button.
    EXPECT_FALSE(xmas_pass::Claim("xmas_free_3", xmas_pass::FindRow("xmas_free_3")->requireUnlock));
    EXPECT_FALSE(xmas_pass::Claim("x2_coin_1", xmas_pass::FindRow("x2_coin_1")->requireUnlock));
    EXPECT_EQ(again.CoinBalance, coins + 150);
    EXPECT_EQ(again.xmas.matchBoostCoinCount, 1);
    pass = OpenPass();
    EXPECT_TRUE(Row(pass, "xmas_free_3")->IsOwnedLook());

    // A fish row unlocks and selects the fish; a premium row needs the ticket first.
    X().curLevel = 7;
    // Level 7 is enough for this row, so the missing ticket is what makes the claim fail.
    EXPECT_FALSE(xmas_pass::Claim("snowqueen", xmas_pass::FindRow("snowqueen")->requireUnlock));
    X().isBuyTicket = true;
    // No reload is called here: the open rows pick up the new ticket by themselves within these
    // frames.
    Frames(2);
    GUI_ItemXmas* fish = Row(pass, "snowqueen");
    ASSERT_TRUE(fish->IsClaimLook());
    fish->OnButtonClaimClicked();
    EXPECT_TRUE(Service().IsFishUnlocked("snowqueen"));
    EXPECT_EQ(Service().userData->FishIdSelected, "snowqueen");
}

// The counter shows fragments within the current level, not the total. Each case opens the pass
// once to mark the first fragments as seen, then plays a match and opens it again.
TEST_F(XmasPassScreenTest, TheTrackCountsTheNewFragmentsLevelByLevel) {
    Start();
    SeenOffers();
    struct Case {
        float before;  // fragments seen at the last opening
        int kills;
        std::string shown;
    };
    // Same level: +30 counted at speed 1; one and two levels gained: the rest of the new level.
    const std::vector<Case> cases = {{20, 30, "50"}, {50, 80, "30"}, {50, 190, "40"}, {0, 250, "50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        gui->HideGUI(kPass);
        Frames(3);
        X() = XmasEventInfo{};
        X().isFirstOfferSuperVip = true;
        Service().UpdateXmasEvent(static_cast<int>(c.before));
        XmasEvent* pass = OpenPass(5);  // sees the first fragments
        ASSERT_NE(pass, nullptr);
        Frames(120);
        gui->HideGUI(kPass);
        Frames(3);
        Service().UpdateXmasEvent(c.kills);
        pass = OpenPass(200);
        EXPECT_EQ(TrackText(pass), c.shown);
        EXPECT_EQ(X().fragmentTrack, std::stof(c.shown));
        // The seen total has caught up with the real one. While both are equal, the next opening
        // has nothing to count.
        EXPECT_EQ(X().fragmentTrackTotal, X().fragmentTotal);
        EXPECT_NEAR(pass->curSlider->value(), pass->targetValue, 1e-4);
        // Opening again without a match animates nothing.
        gui->HideGUI(kPass);
        Frames(3);
        // Three frames are far fewer than the 200 given to the counting above, so the right text
        // here means that it was shown at once.
        pass = OpenPass(3);
        EXPECT_EQ(TrackText(pass), c.shown);
    }
}

// Follows one player from the first offers through both purchases. The popup pointer is taken once
// and stays in use while the popup is hidden and shown again.
TEST_F(XmasPassScreenTest, TheTicketPopupSellsBothTicketsAndShowsTheirModes) {
    Start();
    // A new player: the VIP offer opens over the pass, then the normal offer once.
    XmasEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    XmasTicket* popup = gui->GetGUI<XmasTicket>(kTicket);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownMode(), XmasTicket::Mode::OfferVIP);
    EXPECT_TRUE(X().isFirstOfferSuperVip);
    EXPECT_EQ(TrackText(pass), "0");
    gui->HideGUI(kTicket);
    gui->HideGUI(kPass);
    Frames(10);
    OpenPass();
    EXPECT_EQ(popup->ShownMode(), XmasTicket::Mode::Offer);

    // The normal ticket: bought once, the premium row of a reached level opens.
    X().curLevel = 1;
    popup->OnclickBuy();
    Frames(3);
    EXPECT_TRUE(X().isBuyTicket);
    EXPECT_EQ(popup->ShownMode(), XmasTicket::Mode::Owner);
    EXPECT_FALSE(pass->btnBuyTicket->activeSelf());
    EXPECT_TRUE(Row(pass, "xmas_premium_1")->IsClaimLook());
    // The purchase list is measured after the first purchase, so a second entry from the repeated
    // click would show up as a larger size.
    const size_t bought = Service().userData->listIAPPurchared.size();
    popup->OnclickBuy();
    EXPECT_EQ(Service().userData->listIAPPurchared.size(), bought) << "a ticket is bought once";

    // The discount offer after a stocking claimed without a ticket.
    X().isCanGetDiscountTicket = true;
    gui->HideGUI(kTicket);
    Frames(5);
    gui->ShowGUI(kTicket);
    // The normal ticket is already owned at this point, so the offer mode is set by hand to look
    // at the discount button.
    popup->SetMode(XmasTicket::Mode::Offer);
    Frames(30);
    EXPECT_TRUE(popup->discountButton->activeSelf());
    EXPECT_FALSE(popup->priceOriginText->gameObject()->activeSelf());

    // The VIP ticket: the pass is complete, the slider runs to the end and shows "250".
    popup->OnClickBuyVIP();
    Frames(100);
    EXPECT_TRUE(X().isBuyTicketVip);
    // The record stood at level 1 before this purchase; the VIP ticket alone lifts it to the last
    // level, without any fragments being earned.
    EXPECT_EQ(X().curLevel, 31);
    EXPECT_EQ(popup->ShownMode(), XmasTicket::Mode::OwnerVIP);
    EXPECT_EQ(TrackText(pass), "250");
    EXPECT_FLOAT_EQ(pass->curSlider->value(), 30.5f);
    EXPECT_FALSE(pass->btnBuyTicketVIP->activeSelf());
}

// Same fixture on the offscreen platform, which gives the screenshots something to draw. Deriving
// from the base fixture does not run the base's tests again.
class XmasShotTest : public XmasPassScreenTest {
protected:
    XmasShotTest() : XmasPassScreenTest(engine::PlatformMode::Offscreen) {}
};

TEST_F(XmasShotTest, ThePassScreenAndEachTicketModeInEnglishChineseAndVietnamese) {
    Start();
    X().isFirstOfferSuperVip = true;
    X().isBuyTicket = false;
    // 460 fragments give level 4 and 60 into the next. With one row marked as taken below, the
    // picture holds owned, claimable and locked rows together.
    Service().UpdateXmasEvent(460);
    X().listCanUnlockItem = {"xmas_free_1"};
    X().listUnlockedItem = {"xmas_free_1"};
    XmasEvent* pass = OpenPass(5);
    ASSERT_NE(pass, nullptr);
    // Closes any offer that opened over the pass, so that the pass is drawn uncovered.
    gui->HideGUI(kTicket);
    Frames(150);
    XmasTicket* popup = gui->GetGUI<XmasTicket>(kTicket);
    const std::vector<std::pair<XmasTicket::Mode, std::string>> modes = {
        {XmasTicket::Mode::Offer, "offer"},    {XmasTicket::Mode::OfferVIP, "offer_vip"},
        {XmasTicket::Mode::Owner, "owner"},    {XmasTicket::Mode::OwnerVIP, "owner_vip"},
        {XmasTicket::Mode::Reward, "reward"}};
    for (std::string lang : {"en", "cn", "vi"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        Frames(5);
        // The track with its level rows, free and premium.
        EXPECT_GE(VisibleTextCount(pass->gameObject()), 6);
        EXPECT_TRUE(pass->curSlider->gameObject()->activeInHierarchy());
        Shoot("xmas_pass");
        for (const auto& [mode, name] : modes) {
            gui->ShowGUI(kTicket);
            popup = gui->GetGUI<XmasTicket>(kTicket);
            popup->SetMode(mode);
            // The reward mode needs a picture and a name to show. The name is looked up here,
            // inside the language loop, because the returned text belongs to the locale selected
            // at that moment.
            if (mode == XmasTicket::Mode::Reward) popup->ShowReward(xmas_pass::RowArt("snowqueen", xmas_pass::FindRow("snowqueen")->requireUnlock), false, LocalizationSettings::GetLocalizedString("Localizatiion", "ID_FISH_NAME_snowqueen"));
            Frames(40);
            EXPECT_GE(VisibleTextCount(popup->gameObject()), 1) << name;
            Shoot("xmas_ticket_" + name);
            // The popup is closed after each picture, so the next mode starts from a new showing
            // and the next language's pass picture is not covered.
            gui->HideGUI(kTicket);
            Frames(5);
        }
    }
}

// In this edition a video stands in for the ticket purchase. Level 7 is past both rows' levels, 3
// and 6, so only the ticket and the videos can keep them locked.
TEST_F(XmasShotTest, OnTheOppoChannelPremiumRowsOpenByVideos) {
    Start("oppo");
    ASSERT_TRUE(xmas_pass::IsChinaEdition());
    X().curLevel = 7;
    X().fragmentTotal = X().fragmentTrackTotal = 700;
    auto* pass = OpenPass<QmXmasEvent>();
    ASSERT_NE(pass, nullptr) << "the China edition's screen takes id 70";
    EXPECT_EQ(gui->GetGUI<XmasEvent>(kPass), nullptr);
    EXPECT_FALSE(gui->IsShowed(kTicket)) << "no ticket offer opens over it";
    // The cast is not checked at run time. It holds because this edition's screen builds its rows
    // as QmGUI_ItemXmas; the null checks below cover only a missing row.
    auto* blade = static_cast<QmGUI_ItemXmas*>(Row(pass, "winterfrost"));  // premium level 3, 3 videos
    auto* coins = static_cast<QmGUI_ItemXmas*>(Row(pass, "xmas_premium_6"));  // 800 coins: no badge
    ASSERT_NE(blade, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(blade->IsClaimLook());
    EXPECT_EQ(blade->adTipTxt->text, "0/" + std::to_string(blade->mItemData.unlockAdCount));

    const int needed = xmas_pass::FindRow("winterfrost")->requireUnlock.unlockAdCount;
    // With a single video the row would open at once, and the state between the first and the last
    // video could not be tested.
    ASSERT_GT(needed, 1);
    blade->ShowAd();
    // The video's result arrives some frames later, so the test waits for the counter in the
    // record, for at most 600 frames.
    ASSERT_TRUE(FramesUntil([] { return X().bpAdCount == 1; }, 600));
    Frames(5);
    EXPECT_TRUE(X().isBuyTicket) << "the first video obtains the ticket";
    EXPECT_TRUE(coins->IsClaimLook()) << "a row without a badge opens with the ticket alone";
    EXPECT_FALSE(blade->IsClaimLook());
    while (X().bpAdCount < needed) {
        const int before = X().bpAdCount;
        blade->ShowAd();
        // The lambda copies the count from before this video and waits for exactly one more. If it
        // never comes, the assertion leaves the test, so the loop cannot run forever.
        ASSERT_TRUE(FramesUntil([before] { return X().bpAdCount == before + 1; }, 600));
    }
    Frames(3);
    EXPECT_TRUE(blade->IsClaimLook());
    blade->OnButtonClaimClicked();
    Frames(30);
    EXPECT_TRUE(Service().IsBladeUnlocked("winterfrost"));
    auto* reward = gui->GetGUI<QmXmasTicket>(kTicket);
    ASSERT_NE(reward, nullptr);
    // The popup keeps the shown row in an optional, which must be filled before its Id is read.
    ASSERT_TRUE(reward->data.has_value());
    EXPECT_EQ(reward->data->Id, "winterfrost");
    for (std::string lang : {"en", "cn", "vi"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        Frames(5);
        Shoot("xmas_qm_reward");
    }
    gui->HideGUI(kTicket);
    Frames(20);
    for (std::string lang : {"en", "cn", "vi"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        Frames(5);
        Shoot("xmas_qm_pass");
    }
}

class XmasPanelTest : public XmasPassScreenTest {
protected:
    // Builds the result panel alone, on its own canvas, without a match or result screen.
    // References are bound before the caller runs Init. The caller can remove both by destroying
    // the panel's parent.
    GUI_ProgressXmas* MakePanel() {
        engine::GameObject* canvas = GUIWidgets::MakeCanvas("PanelCanvas", 40);
        engine::GameObject* root = GUIScreens::FromTemplateFile("ProgressXmas").templ();
        root->transform().SetParent(&canvas->transform(), false);
        auto* panel = root->AddComponent<GUI_ProgressXmas>();
        EXPECT_TRUE(panel->BindRefs());
        return panel;
    }
};

TEST_F(XmasPanelTest, ThePanelAnimatesLevelByLevelToItsEndState) {
    Start();
    // The first three values are the position saved by the last panel and the fragments won since;
    // the others are what must be shown and saved at the end.
    struct Case {
        int lastLevel;
        float progression, owned;
        int levelShown;
        float savedProgression;
        std::string run;
    };
    // In the last case 50 + 260 = 310 fragments fill levels 1, 2 and 3 and leave 10, so level 4 is
    // shown. A saved level of 0 is shown as 1.
    const std::vector<Case> cases = {
        {0, 0, 0, 1, 0, "0"},       // nothing new: the saved level and position
        {0, 0, 40, 1, 40, "40"},    // part of a level
        {2, 30, 70, 3, 0, "0"},     // exactly the rest of level 2
        {1, 50, 260, 4, 10, "10"},  // several levels, then a partial one
    };
    // Marks the pass as already introduced, which keeps the pointer popup out of these cases.
    X().isShowWelcomeBP = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        X().lastLevelSlider = c.lastLevel;
        X().fragmentSliderProgression = c.progression;
        X().fragmentSliderOwned = c.owned;
        GUI_ProgressXmas* panel = MakePanel();
        panel->Init();
        ASSERT_TRUE(FramesUntil([panel] { return !panel->running; }, 600));
        EXPECT_EQ(panel->levelIsShow, c.levelShown);
        EXPECT_EQ(panel->levelBPText->text, std::to_string(c.levelShown));
        EXPECT_EQ(panel->runText->text, c.run);
        // The waiting fragments are used up once shown, so a later panel does not run them in
        // again; the remainder moves to the saved position.
        EXPECT_EQ(X().fragmentSliderOwned, 0);
        EXPECT_EQ(X().fragmentSliderProgression, c.savedProgression);
        EXPECT_TRUE(panel->btnBP->interactable());
        // Destroys the canvas and the panel under it at once, so no panel of this case is left
        // when the next one changes the record.
        engine::DestroyImmediate(panel->gameObject()->transform().parent()->gameObject());
    }
    // The first time, the pointer popup introduces the pass; its button opens the pass.
    X().isShowWelcomeBP = false;
    X().fragmentSliderOwned = 10;
    GUI_ProgressXmas* first = MakePanel();
    first->Init();
    // The introduction is looked for only after the run has ended, with some frames for the popup
    // to open.
    ASSERT_TRUE(FramesUntil([first] { return !first->running; }, 600));
    Frames(30);
    ASSERT_TRUE(gui->IsShowed(GUIName::GUI_BattlePassXmasTutorialHandler));
    gui->GetGUI<BattlePassXmasTutorial>(GUIName::GUI_BattlePassXmasTutorialHandler)->OnClickBtnCheck();
    Frames(30);
    EXPECT_TRUE(X().isShowWelcomeBP);
    EXPECT_TRUE(gui->IsShowed(kPass));

    // A finished pass shows level 31 and "250" without animation.
    X().isDoneProgression = true;
    GUI_ProgressXmas* done = MakePanel();
    // No frames are stepped after Init, so the finished texts must be set by Init itself.
    done->Init();
    EXPECT_EQ(done->levelBPText->text, "31");
    EXPECT_EQ(done->runText->text, "250");
    EXPECT_EQ(done->targetText->text, "250");
}

}  // namespace
