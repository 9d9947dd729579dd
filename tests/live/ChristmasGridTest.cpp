// The older Christmas grid: how its cells fill with heads by ladder level, their looks by
// level, ticket and ownership, claims that grant once with their popups, the grid's start
// position, and energy for a video from the grid and from the energy offer.
#include <string>

#include "engine/Random.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "live/xmas/ChristmasEvent.h"
#include "live/xmas/GUI_ItemChrismaxEvent.h"
#include "live/xmas/OfferEnergyPopup.h"
#include "SeasonalFixture.h"

namespace {
// Tests single cells made from catalogue rows, and the whole grid and the energy offer opened
// through the GUI manager. The player's record is set first, because a cell takes its fill and
// look from it when it is made. A test then reads the widgets or calls the handlers a button would
// call. Where a grant has to last, Restart follows and the record is read again.
constexpr int kGrid = GUIName::GUI_ChristmasEventHandler;
constexpr int kEnergy = GUIName::GUI_OfferEnergyHandler;
using Cell = GUI_ItemChrismaxEvent;

// Adds the making of a lone cell to the seasonal fixture, so looks can be tested without opening
// the grid.
class ChristmasGridTest : public SeasonalTest {
protected:
    // A cell of the catalogue row with the id, made on its own.
    Cell* Make(const std::string& id) {
        const ChrismasEventItemData* row = GameConfigManager::Instance()->FishDataConfig.FindItemDatasByID(id);
        // A function that returns a value cannot use ASSERT, so a missing row is recorded as a
        // failure and null goes back for the caller to assert on.
        EXPECT_NE(row, nullptr) << id;
        if (!row) return nullptr;
        Cell* c = Cell::Create(nullptr);
        EXPECT_NE(c, nullptr);
        if (c) c->Init(row->Id, row->requireUnlock);
        return c;
    }
    static float Fill(const engine::Ref<engine::ui::Slider>& s) { return s->value(); }
};

TEST_F(ChristmasGridTest, AtLevelZeroOnlyTheFirstCellFills) {
    User().CurrentLvChrismasEventProgression = 0;
    User().CurrentHeadChrismasProgression = 5;
    Cell* first = Make("coin_1");
    Cell* second = Make("coin_2");
    ASSERT_TRUE(first && second);
    // The first cell has a separate bar for level 0, shown in place of the ordinary one while the
    // player is at that level.
    EXPECT_TRUE(first->ProgressionLv0->gameObject()->activeSelf());
    EXPECT_FALSE(first->Progression->gameObject()->activeSelf());
    // 5 heads fill half the bar, so level 0 takes 10.
    EXPECT_FLOAT_EQ(Fill(first->ProgressionLv0), 0.5f);
    EXPECT_EQ(first->TxtHeadLv0->text, "5");
    EXPECT_FLOAT_EQ(Fill(second->Progression), 0);
    EXPECT_FALSE(second->CurrentLocation->activeSelf());
    EXPECT_EQ(first->shown, Cell::Locked);
}

TEST_F(ChristmasGridTest, AboveLevelZeroTheLevelBeingFilledShowsTheHeads) {
    User().CurrentLvChrismasEventProgression = 4;
    User().CurrentHeadChrismasProgression = 10;
    struct Case {
        const char* id;
        float fill;
        bool marker;
    };
    // coin_4 (level 4) is reached, puffer (level 5, 30 heads) is being filled, coin_7 is ahead.
    for (const Case& c : {Case{"coin_4", 1, false}, Case{"puffer", 10.0f / 30, true}, Case{"coin_7", 0, false}}) {
        Cell* cell = Make(c.id);
        ASSERT_NE(cell, nullptr);
        // The level being filled shows heads over heads needed: 10 of 30 is a third. A level
        // already reached shows 1 and one further ahead 0.
        EXPECT_NEAR(Fill(cell->Progression), c.fill, 1e-5) << c.id;
        EXPECT_EQ(cell->CurrentLocation->activeSelf(), c.marker) << c.id;
        // Once the player is past level 0, its bar stays full.
        EXPECT_FLOAT_EQ(Fill(cell->ProgressionLv0), 1) << c.id;
    }
}

TEST_F(ChristmasGridTest, EachCellsLookFollowsLevelTicketAndOwnership) {
    struct Case {
        const char* id;
        int level;
        bool ticket;
        bool owned;
        int look;
    };
    // The coin_6 rows show that level and ticket are both needed: at level 6 without the ticket it
    // is LockedIAP, and with the ticket at level 5 it is still Locked. coin_4 needs the level
    // alone. Being owned turns a cell to Claimed.
    const Case cases[] = {
        {"coin_4", 3, false, false, Cell::Locked},   {"coin_4", 4, false, false, Cell::Claim},
        {"coin_4", 4, false, true, Cell::Claimed},   {"coin_6", 6, false, false, Cell::LockedIAP},
        {"coin_6", 6, true, false, Cell::Claim},     {"coin_6", 5, true, false, Cell::Locked},
        {"puffer", 5, false, false, Cell::Claim},    {"puffer", 5, false, true, Cell::Claimed},
        {"xmas", 10, false, true, Cell::Claimed},
    };
    for (const Case& c : cases) {
        User().CurrentLvChrismasEventProgression = c.level;
        User().IsBuyXmasTicket = c.ticket;
        // Ownership is kept in three lists by kind, and the same ids return in later cases, so all
        // three are emptied before a case sets its own.
        User().listItemChristmasUnlocked.clear();
        User().listFishUnlocked.clear();
        User().listMapUnlocked.clear();
        if (c.owned) {
            const std::string id = c.id;
            // Fish and maps are unlocked through the data service; other gifts are marked in the
            // item list.
            if (id == "puffer") Data().UnlockFish(id, true);
            else if (id == "xmas") Data().UnlockMap(id);
            else User().listItemChristmasUnlocked.push_back(id);
        }
        Cell* cell = Make(c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->shown, c.look) << c.id << " level " << c.level << " ticket " << c.ticket;
        // The look doubles as the index into unlockByPrefabs, so the order of the enum and of that
        // array must match. Exactly one of the four may be active.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(cell->unlockByPrefabs[i]->activeSelf(), i == c.look) << c.id;
    }
}

TEST_F(ChristmasGridTest, TheLevelThreeGiftGrantsOnceAndOffersTheTicket) {
    User().CurrentLvChrismasEventProgression = 3;
    Cell* cell = Make("stocking");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->shown, Cell::Claim);
    // The starting balance is not fixed here, so the grant is checked as a difference.
    const int coins = User().CoinBalance;
    cell->OnButtonClaimClicked();
    // The second press has to find the gift already claimed: 300 coins are added, not 600.
    cell->OnButtonClaimClicked();
    Frames(30);
    EXPECT_EQ(User().CoinBalance, coins + 300);
    EXPECT_EQ(cell->shown, Cell::Claimed);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_ChristmasTicketPopupHandler));
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_BuyIAPSuccessPopupHandler));
    // Reads the record back from storage, which shows that the claim and the coins were saved
    // together and not just held in memory.
    Restart();
    EXPECT_TRUE(Data().isItemUnlock("stocking"));
    EXPECT_EQ(User().CoinBalance, coins + 300);
}

TEST_F(ChristmasGridTest, TheLevelTwentyTwoGiftOffersTheDiscountUnlessThePackIsOwned) {
    // The case without the pack runs first, since the purchase added in the second round is not
    // taken back.
    for (bool owned : {false, true}) {
        // Closes the popup of the round before and lets the hide finish; otherwise it would still
        // count as shown in the second round.
        gui->HideGUI(GUIName::GUI_ChristmasHappyPopupHandler);
        Frames(20);
        User().CurrentLvChrismasEventProgression = 22;
        // The first round's claim would leave the cell Claimed, and the press in the second round
        // would then test nothing.
        User().listItemChristmasUnlocked.clear();
        if (owned) Data().AddPackagePurchared("com.kelvane.hellochristmas");
        Cell* cell = Make("hellochristmas");
        ASSERT_NE(cell, nullptr);
        cell->OnButtonClaimClicked();
        Frames(30);
        EXPECT_EQ(gui->IsShowed(GUIName::GUI_ChristmasHappyPopupHandler), !owned);
    }
}

TEST_F(ChristmasGridTest, AFishCellGrantsItsCoinsTooAndStaysClaimed) {
    User().CurrentLvChrismasEventProgression = 5;
    Cell* cell = Make("puffer");
    ASSERT_NE(cell, nullptr);
    const int coins = User().CoinBalance;
    cell->OnButtonClaimClicked();
    EXPECT_TRUE(Data().IsFishUnlocked("puffer"));
    // Claiming a fish also selects it.
    EXPECT_EQ(User().FishIdSelected, "puffer");
    EXPECT_EQ(User().CoinBalance, coins + 200);
    // For a fish the look comes from the list of unlocked fish, so the unlock alone makes the cell
    // Claimed and blocks a second payment of 200.
    EXPECT_EQ(cell->shown, Cell::Claimed);
    cell->OnButtonClaimClicked();
    EXPECT_EQ(User().CoinBalance, coins + 200);
}

TEST_F(ChristmasGridTest, TheGridOpensAtTheSavedLevelLessThree) {
    // The index is the level less 3, kept between 0 and 21: level 0 stays at 0, level 4 gives 1,
    // and level 30 would give 27 but is held at 21.
    EXPECT_EQ(ChristmasEvent::StartIndex(0), 0);
    EXPECT_EQ(ChristmasEvent::StartIndex(4), 1);
    EXPECT_EQ(ChristmasEvent::StartIndex(30), 21);
    User().CurrentLvChrismasEventProgression = 30;
    auto* grid = Open<ChristmasEvent>(kGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->christmasView->itemCount(), 30);
    // Scrolled to the end: the cell of index 21 is in view, the first ones are not.
    EXPECT_LE(grid->christmasView->firstVisible(), 21);
    EXPECT_GE(grid->christmasView->lastVisible(), 21);
    EXPECT_GT(grid->christmasView->firstVisible(), 10);
    // The start position is set when the grid opens, so it is closed before the level changes and
    // opened again after.
    Close(kGrid);
    User().CurrentLvChrismasEventProgression = 0;
    grid = Open<ChristmasEvent>(kGrid);
    EXPECT_EQ(grid->christmasView->firstVisible(), 0);
}

TEST_F(ChristmasGridTest, AnEnergyGrantFillsUpToTheMaximumOnly) {
    struct Case {
        int amount, current, max, grant;
    };
    // The grant is the smaller of the amount and the room left: at 140 of 150, 25 becomes 10.
    // There is no floor at zero, so at 160 of 150 the result is -10.
    for (const Case& c : {Case{25, 0, 150, 25}, Case{25, 140, 150, 10}, Case{25, 150, 150, 0},
                          Case{50, 0, 150, 50}, Case{25, 160, 150, -10}})
        EXPECT_EQ(OfferEnergyPopup::LimitedGrant(c.amount, c.current, c.max), c.grant) << c.current;
}

TEST_F(ChristmasGridTest, WithNoEnergyTheGridOffersEnergyForAVideo) {
    User().CurrentEnergy = 0;
    auto* grid = Open<ChristmasEvent>(kGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->btnBuyEnergy->activeSelf());
    // Reports a failed video directly to the handler: no energy is given and a message appears.
    grid->OnFinishWatchedVideo(false, "no ad");
    Frames(20);
    EXPECT_EQ(User().CurrentEnergy, 0);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_MessagePopupHandler));
    gui->HideGUI(GUIName::GUI_MessagePopupHandler);
    // This time the request takes the whole way through the ad layer, and the frames let the video
    // run and its reward arrive.
    grid->OnBuyEnergyClicked();
    Frames(120);
    EXPECT_EQ(User().CurrentEnergy, 25);
    // The button belongs to the state without energy, so the grant has to hide it.
    EXPECT_FALSE(grid->btnBuyEnergy->activeSelf());
    Restart();
    EXPECT_EQ(User().CurrentEnergy, 25);
}

TEST_F(ChristmasGridTest, AboutThreeOpeningsInTenWithoutEnergyShowTheOffer) {
    // A fixed seed makes the sequence of draws, and with it the count below, the same in each run.
    engine::Random::Global().Seed(7);
    User().CurrentEnergy = 0;
    auto* grid = Open<ChristmasEvent>(kGrid);
    ASSERT_NE(grid, nullptr);
    // Opening the grid may already have brought up the offer, which would blur the first draw.
    gui->HideGUI(kEnergy);
    Frames(20);
    int offered = 0;
    for (int i = 0; i < 200; ++i) {
        // Calls the end of the showing directly, which repeats the draw without reopening the grid
        // 200 times.
        grid->OnEndShowing();
        GUIHandlerBase* h = gui->GetHandler<GUIHandlerBase>(kEnergy);
        // The popup has only just been asked for and may still be animating, so Showing counts as
        // well as Showed.
        if (h && (h->status == GUIStatus::Showing || h->status == GUIStatus::Showed)) {
            ++offered;
            gui->HideGUI(kEnergy);
            // Lets the hide finish, or the same popup could be counted again at the next draw.
            Frames(20);
        }
    }
    // Three in ten of 200 draws is 60. The limits of 40 and 80 lie about three standard deviations
    // of 6.5 away on either side.
    EXPECT_GT(offered, 40);
    EXPECT_LT(offered, 80);
    User().CurrentEnergy = 1;
    grid->OnEndShowing();
    Frames(20);
    EXPECT_FALSE(gui->IsShowed(kEnergy));
}

TEST_F(ChristmasGridTest, TheEnergyOfferGivesItsAmountAndCloses) {
    User().CurrentEnergy = 0;
    auto* offer = Open<OfferEnergyPopup>(kEnergy);
    ASSERT_NE(offer, nullptr);
    offer->OnFinishWatchedVideo(false, "no ad");
    Frames(20);
    EXPECT_EQ(User().CurrentEnergy, 0);
    // A failed video leaves the offer open, so the player can try again.
    EXPECT_TRUE(gui->IsShowed(kEnergy));
    offer->OnclickWtchVideo();
    Frames(120);
    // From 0 the maximum leaves room for the full amount, so nothing is cut off the 50.
    EXPECT_EQ(User().CurrentEnergy, 50);
    EXPECT_FALSE(gui->IsShowed(kEnergy));
    EXPECT_EQ(offer->value, 50) << "every grant starts from the designed amount";
}

}  // namespace
