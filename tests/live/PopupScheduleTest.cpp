// The offer schedule without a booted game: the priority popup after four counted matches,
// the home newbie offer once per run, the welfare count, the offer gates by ladder step,
// owned packs and days, and one popup at a time through the screen queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/DataClock.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Port.h"
#include "engine/Settings.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "live/LiveBoot.h"
#include "live/offers/OfferGates.h"
#include "live/offers/PopupManager.h"
#include "live/offers/QmWelfarePopup.h"
#include "meta/GuiBoot.h"
#include "sdk/SdkBoot.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"

namespace {

constexpr int kSharkjira = GUIName::GUI_SharkjiraOfferHandler;
constexpr int kNewbie = GUIName::GUI_WellcomeNewbiePopupHandler;
constexpr int kWelfare = GUIName::GUI_QmWelfarePopupHandle;

// Marked as UTC so the test clock does not shift with the machine's time zone.
DateTime Utc(int y, int mo, int d, int h) { return DateTime(y, mo, d, h, 0, 0, DateTimeKind::Utc); }

// Drives the offer schedule through its port, with the managers, screen registrations and
// scheduler built by hand in place of a boot. A test sets the player's record and the scheduler's
// counter, calls the port's hooks as the match and home flows would, then reads the popup queue or
// runs frames to see which popup is up. What must outlast a restart lives in the record; what
// starts again with the run lives in the scheduler, and StartScheduler replaces the scheduler
// alone to tell the two apart.
class PopupScheduleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side out of each other's data.
        dir = std::filesystem::temp_directory_path() / ("skewersea_schedule_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Set before the services are created and the record is loaded, so both work in the empty
        // test folder.
        engine::Device::SetDataFolder(dir);
        EmptySettings();
        ResetPorts();
        // A fixed noon lets the day-based tests move the date by whole days without coming near
        // midnight.
        DataClock::SetUtcNowForTests(Utc(2026, 3, 10, 12));
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        // Registrations outlast a single test, so they are cleared before the screens are
        // registered again.
        GUIScreens::ClearRegistrations();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadNow();
        SdkBoot();
        RegisterMetaScreens();
        RegisterLiveScreens();
        // Builds from what is registered, so the meta and live screens have to be registered
        // before it.
        gui = GUIScreens::Build();
        // Last, when the record, the SDK and the GUI manager it works with exist.
        StartScheduler();
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        SdkReset();
        ResetPorts();
        // Hands the clock back to the real time, or later tests in the process would stay in March
        // 2026.
        DataClock::SetUtcNowForTests(std::nullopt);
        engine::Settings::Instance().DeleteAll();
        // The folder goes last, after the managers that may still use it have been taken down.
        std::filesystem::remove_all(dir);
    }
    // A new scheduler, as after a restart: its counters start again, the record stays.
    void StartScheduler() {
        // Destroyed at once and not at the end of a frame, so the old instance is gone before the
        // new one is added. On the first call from SetUp there is none.
        if (PopupManager* old = PopupManager::TryInstance()) engine::DestroyImmediate(old->gameObject());
        AddPopupManager(*engine::GameObject::Create("GameServices"));
    }
    static PopupSchedulePort& Port() { return engine::Port<PopupSchedulePort>::Get(); }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    // Fetched on each use, as LoadNow may put another record in place.
    static UserData& User() { return *UserDataService::Instance()->userData; }
    // Pack turns the short name into the form the purchase list holds. Entries are appended
    // without a check for duplicates, so tables clear the list between cases.
    static void Own(const std::string& sku) { User().listIAPPurchared.push_back(OfferGates::Pack(sku)); }
    // The queue's popups in the order they appear: the one up, then those waiting.
    std::vector<int> Queue() const {
        // Covers popups that went through the queue. One shown directly, such as the welfare
        // popup, has to be checked with IsShowed.
        std::vector<int> ids = gui->popupQueueShowed;
        for (const auto& q : gui->popupQueues) ids.push_back(q.Index);
        return ids;
    }
    // The result screen's chain after a match started by the match flow.
    void MatchThenResult() {
        // The count comes first, so the match just played is included when the priority hook looks
        // at it: with 3 before, it sees 4. That hook comes last, so its popup waits behind what
        // the other hooks queued.
        Port().CountPlayedGame();
        Port().ShowWelcomeNewbieInEndGame();
        Port().CheckPopUpTutorialRelic();
        Port().ShowOfferBuySharkjira();
        Port().CheckAllPackageIsPurchasedAndShowed();
        Port().ShowPopUpPriority();
    }

    std::filesystem::path dir;
    GUIManagerBase* gui = nullptr;
};

}  // namespace

TEST_F(PopupScheduleTest, TheSharkOfferComesAtTheFirstResultAfterFourCountedMatchesAndOnlyOnce) {
    // Three matches leave the count at 3, one short of the offer.
    for (int match = 1; match <= 3; ++match) MatchThenResult();
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Popups().playGameCount, 3);

    MatchThenResult();
    EXPECT_EQ(Queue(), std::vector<int>{kSharkjira});
    // Taking the offer sets the count back to 0 and marks the popup as shown, and it is that mark
    // which keeps it from coming again.
    EXPECT_EQ(Popups().playGameCount, 0);
    EXPECT_TRUE(UserDataService::Instance()->IsPopUpShowed(kSharkjira));
    // Empties the queue, so that anything found later was queued after the restart.
    gui->HideGUIQueue(kSharkjira);

    // Recorded in the saved record: never again from this path, even after a restart.
    UserDataService::Instance()->Save(true);
    // Reading the record back from storage shows the mark was really saved and not just held in
    // memory.
    UserDataService::Instance()->LoadNow();
    StartScheduler();
    // Eight matches reach the threshold of four and go well past it, so an offer that could return
    // would have done so.
    for (int match = 1; match <= 8; ++match) MatchThenResult();
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Popups().playGameCount, 8) << "nothing to show: the count keeps growing";
}

TEST_F(PopupScheduleTest, AFullLadderStepHoldsThePriorityPopupAndKeepsTheCount) {
    struct Case {
        const char* name;
        bool enoughFragment;
        bool discountOwned;
        std::vector<int> queued;
        int countAfter;
    };
    // The count is set to 4 and the match makes it 5, so the offer is due from four on and not at
    // four exactly. When it is taken the count falls to 0; when it is held back the 5 stays, and
    // the offer can come at a later result.
    const std::vector<Case> cases = {
        {"due", false, false, {kSharkjira}, 0},
        {"ladder step full", true, false, {}, 5},
        {"discount pack owned", false, true, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the popup queued by the case before, which would otherwise show up in this
        // one's queue.
        gui->CloseAll();
        User().listIAPPurchared.clear();
        // The first case marks the offer as shown, and without this clearing the later cases would
        // stay empty for the wrong reason.
        User().listPopupShowed.clear();
        if (c.discountOwned) Own("sharkjiraofferdiscount");
        UserDataService::Instance()->isEnoughFragment = c.enoughFragment;
        Popups().playGameCount = 4;
        MatchThenResult();
        EXPECT_EQ(Queue(), c.queued);
        EXPECT_EQ(Popups().playGameCount, c.countAfter);
    }
}

TEST_F(PopupScheduleTest, PopupsChosenByTwoHooksAppearOneAtATime) {
    // The shark trial just ended and the priority popup is due: both hooks queue.
    User().isEnableTrialSharkjira = true;
    // The two ids differ on purpose: the hook that ends the trial must put this one back as the
    // selected fish.
    User().cur_FishIdSelected = "sharky";
    User().FishIdSelected = "sharkjira";
    User().MapIdSelected = "relic";
    // The match below makes it 4, so the priority popup falls due at the same result as the end of
    // the trial.
    Popups().playGameCount = 3;
    MatchThenResult();
    // The trial's hook runs before the priority hook, and the queue keeps that order.
    EXPECT_EQ(Queue(), (std::vector<int>{GUIName::GUI_OfferLegendWeaponHandler, kSharkjira}));
    EXPECT_EQ(Popups().playGameCount, 0) << "the priority offer was taken, once";
    EXPECT_EQ(User().FishIdSelected, "sharky") << "the fish chosen before the trial";
    EXPECT_TRUE(User().isFinishTrialSharkjira);
    // Gives the queue time to show its head; the second popup must still be waiting after that.
    Frames(30);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_OfferLegendWeaponHandler));
    EXPECT_FALSE(gui->IsShowed(kSharkjira));
    // Hiding through the queue is what lets the next popup move up.
    gui->HideGUIQueue(GUIName::GUI_OfferLegendWeaponHandler);
    Frames(30);
    EXPECT_TRUE(gui->IsShowed(kSharkjira));
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_OfferLegendWeaponHandler));
}

TEST_F(PopupScheduleTest, TheHomeNewbieOfferIsQueuedOncePerRunWhileThePackIsNotOwned) {
    Port().ShowWelcomeNewbieInHome();
    // The repeated call stands for a second arrival at home in the same run and must add nothing.
    Port().ShowWelcomeNewbieInHome();
    EXPECT_EQ(Queue(), std::vector<int>{kNewbie});
    gui->HideGUIQueue(kNewbie);
    // The memory of having shown the offer belongs to the scheduler, so a new one offers it again
    // with the same record.
    StartScheduler();
    Port().ShowWelcomeNewbieInHome();
    EXPECT_EQ(Queue(), std::vector<int>{kNewbie}) << "again after a restart";
    gui->HideGUIQueue(kNewbie);
    StartScheduler();
    // Again a fresh scheduler, so the pack's ownership is the one thing that can keep the queue
    // empty.
    Own("welcomenewbie");
    Port().ShowWelcomeNewbieInHome();
    EXPECT_TRUE(Queue().empty());

    // The end-of-event gift: once, only with the discounted ticket.
    Port().GiftEndMidAutumn();
    EXPECT_TRUE(Queue().empty());
    Own("discountmidautumnticket");
    Port().GiftEndMidAutumn();
    // The second call must leave a single entry in the queue.
    Port().GiftEndMidAutumn();
    EXPECT_EQ(Queue(), std::vector<int>{GUIName::GUI_EndMidAutumnHandler});
}

TEST_F(PopupScheduleTest, TheWelfarePopupOpensOnEveryFifthFinishedMatch) {
    std::vector<int> opened;
    for (int match = 1; match <= 10; ++match) {
        Port().TryOpenWelfarePopup();
        // The popup opens outside the queue, so it gets frames and is then looked for with
        // IsShowed.
        Frames(30);
        if (gui->IsShowed(kWelfare)) {
            opened.push_back(match);
            gui->HideGUI(kWelfare);
            Frames(30);
        }
        // Match 4 leaves 4, match 5 opens the popup and leaves 0, match 6 leaves 1 and so on.
        EXPECT_EQ(User().QmWelfareGameCount, match % 5) << match;
    }
    EXPECT_EQ(opened, (std::vector<int>{5, 10}));
    // The count is saved at once: a restart keeps it.
    UserDataService::Instance()->LoadNow();
    EXPECT_EQ(User().QmWelfareGameCount, 0);

    struct Case {
        int stored;
        bool opens;
        int after;
    };
    // The stored count goes up by one before the test for five: 3 gives 4 and no popup, 4 gives 5
    // and opens, 9 gives 10 and also opens, both ending at 0. A negative count just climbs, from
    // -2 to -1, without opening.
    for (const Case& c : {Case{3, false, 4}, Case{4, true, 0}, Case{9, true, 0}, Case{-2, false, -1}}) {
        User().QmWelfareGameCount = c.stored;
        Port().TryOpenWelfarePopup();
        Frames(30);
        EXPECT_EQ(gui->IsShowed(kWelfare), c.opens) << c.stored;
        EXPECT_EQ(User().QmWelfareGameCount, c.after) << c.stored;
        gui->HideGUI(kWelfare);
        Frames(30);
    }
}

TEST_F(PopupScheduleTest, TheOfferGatesFollowTheLadderStepAndTheOwnedPacks) {
    struct Case {
        const char* name;
        int step;
        std::vector<std::string> owned;
        bool endStreak;
        bool legend, mega, newbie, rare, elemental;
    };
    // The gates hang on a particular ladder step and on the packs owned. At step 1 the newbie gate
    // is open until that pack is owned. At step 24 the legend gate stays open for a player with
    // coin packs but closes for one who owns "noads". At step 30 it is shut unless a win streak
    // has ended.
    const std::vector<Case> cases = {
        {"new player", 0, {}, false, false, false, false, false, false},
        {"after the tutorial", 1, {}, false, false, false, true, false, false},
        {"newbie owned", 1, {"welcomenewbie"}, false, false, false, false, false, false},
        {"rare elemental step", 2, {}, false, false, false, false, true, false},
        {"legend elemental step", 4, {}, false, false, false, false, false, true},
        {"mega step", 9, {}, false, false, true, false, false, false},
        {"mega owned", 9, {"megapack"}, false, false, false, false, false, false},
        {"legend step", 24, {}, false, true, false, false, false, false},
        {"legend step, coin packs only", 24, {"1000gold", "offer1000gold"}, false, true, false, false, false, false},
        {"legend step, paying player", 24, {"noads"}, false, false, false, false, false, false},
        {"past the legend step", 30, {}, false, false, false, false, false, false},
        {"past it after a win streak", 30, {}, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User().CurrentIndexProgression = c.step;
        User().listIAPPurchared.clear();
        for (const auto& sku : c.owned) Own(sku);
        // Both streak flags are set in every round, so the last case's streak can't come from a
        // value left by the record or an earlier case.
        User().isEndCombowin = c.endStreak;
        User().isStartComboWin = false;
        EXPECT_EQ(OfferGates::IsCanShowLegendPack(), c.legend);
        EXPECT_EQ(OfferGates::IsCanShowMegaPack(), c.mega);
        EXPECT_EQ(OfferGates::IsCanShowNewbiePopup(), c.newbie);
        EXPECT_EQ(OfferGates::IsCanShowRareElement(), c.rare);
        EXPECT_EQ(OfferGates::IsCanShowLegendElement(), c.elemental);
    }
    // A tutorial screen up closes the gates that need none.
    User().listIAPPurchared.clear();
    // With no packs at step 1 the newbie gate was open in the table, so the tutorial screen is
    // what closes it here.
    User().CurrentIndexProgression = 1;
    gui->ShowGUI(GUIName::GUI_EndlessTutorialHandler);
    Frames(30);
    EXPECT_FALSE(OfferGates::IsNotShowTutorial());
    EXPECT_FALSE(OfferGates::IsCanShowNewbiePopup());
}

TEST_F(PopupScheduleTest, TheMegaPackReturnsTwoDaysAfterItWasShown) {
    User().CurrentIndexProgression = 9;
    std::vector<int> shownOnDay;
    // Walks from 10 to 15 March, a day per round at noon, with the record kept from round to
    // round.
    for (int day = 0; day <= 5; ++day) {
        DataClock::SetUtcNowForTests(Utc(2026, 3, 10 + day, 12));
        OfferGates::ShowMegaPack();
        // A second call on the same day must not queue the pack twice; the comparison below
        // expects a single entry.
        OfferGates::ShowMegaPack();
        std::vector<int> q = Queue();
        if (!q.empty()) {
            EXPECT_EQ(q, std::vector<int>{GUIName::GUI_MegaPopupHandler}) << day;
            shownOnDay.push_back(day);
            // Clears the queue, so an entry found the next day was queued that day.
            gui->HideGUIQueue(GUIName::GUI_MegaPopupHandler);
        }
    }
    // Shown on day 0, held on day 1, back on day 2, and again two days after that; day 5 comes
    // just one day after the last showing.
    EXPECT_EQ(shownOnDay, (std::vector<int>{0, 2, 4}));
    EXPECT_FLOAT_EQ(User().dayShowMegaPack, 5);

    // The new-day check behind the home screen.
    User().nextDay = 5;
    EXPECT_FALSE(Port().IsNewDay());
    // One day further on, the same stored value counts as past.
    DataClock::SetUtcNowForTests(Utc(2026, 3, 16, 12));
    EXPECT_TRUE(Port().IsNewDay());
}
