// The Mid-Autumn pass: each row's look by level, ticket and claim; claims that grant once and
// survive a restart; the first close's map unlock; the ticket with its blade; the end gift
// granting every Mid-Autumn item once; the welcome card's Go; the counter's run.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "live/midautumn/EndMidAutumn.h"
#include "live/midautumn/GUI_ItemMidAutumnEvent.h"
#include "live/midautumn/MidAutumnEvent.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "live/midautumn/WelcomeMidAntumn.h"
#include "meta/home/ChoseFish.h"
#include "SeasonalFixture.h"

namespace {
// Checks the Mid-Autumn pass and its popups against the player's saved event data. A test usually
// writes levels, tickets or fragments into the user data first and then opens the screen, because
// opening is when the rows' looks and the counter are worked out. It then calls the click handlers
// directly and reads the result from the user data, the unlock checks and the cells. A restart in
// the middle of a test shows what was really saved.
constexpr int kPass = GUIName::GUI_MidAutumnEventHandler;
constexpr int kTicket = GUIName::GUI_MidAutumnTicketPopupHandler;
using Look = GUI_ItemMidAutumnEvent::Look;

class MidAutumnPassTest : public SeasonalTest {
protected:
    MidAutumnEvent* OpenPass() { return Open<MidAutumnEvent>(kPass); }
    // Skips empty references and returns null when no row has the ID. The cell belongs to the pass
    // and stays usable while the pass is closed and opened again.
    static GUI_ItemMidAutumnEvent* Cell(MidAutumnEvent* pass, const std::string& id) {
        for (auto& c : pass->listGuiItem)
            if (c.Get() && c->ID == id) return c.Get();
        return nullptr;
    }
    // Counts entries instead of asking whether one exists, so an ID listed twice fails a test that
    // expects 1.
    static int Count(const std::vector<std::string>& list, const std::string& id) {
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    // Points into the loaded config, or is null for an unknown ID; callers must not keep it past a
    // change of that list.
    static const MidAutumnEventItemData* Row(const std::string& id) {
        for (const auto& r : GameConfigManager::Instance()->FishDataConfig.MidAutumnItemDatas)
            if (r.Id == id) return &r;
        return nullptr;
    }
};

TEST_F(MidAutumnPassTest, TheCatalogueHasAFreeAndAPremiumRowForEveryLevel) {
    const auto& rows = GameConfigManager::Instance()->FishDataConfig.MidAutumnItemDatas;
    // Both ends count: 16 levels with two sides each make 32 rows that must exist.
    for (int level = 0; level <= 15; ++level)
        for (auto side : {MidAutumnItemType::Free, MidAutumnItemType::Premium}) {
            auto it = std::find_if(rows.begin(), rows.end(), [&](const MidAutumnEventItemData& r) {
                return r.requireUnlock.level == level && r.TicketType == side;
            });
            ASSERT_NE(it, rows.end()) << level;
            const ItemType t = it->requireUnlock.ItemType;
            EXPECT_TRUE(t == ItemType::Fish || t == ItemType::Blade || t == ItemType::Trail || t == ItemType::Coin)
                << it->Id;
            if (side == MidAutumnItemType::Premium) {
                // A premium row must be tied to the event purchase and carry a next-unlock amount
                // other than zero.
                EXPECT_EQ(it->requireUnlock.UnlockBy, UnlockType::BuyAPIEvent) << it->Id;
                EXPECT_NE(it->requireUnlock.fragmentNextUnlock, 0) << it->Id;
            }
        }
    // Ties the config to the code: the lantern's value and the slider's maximum have to change
    // together.
    EXPECT_FLOAT_EQ(Row("starlantern")->requireUnlock.valueOwned, MidAutumnEvent::kSliderMax);
}

TEST_F(MidAutumnPassTest, EachRowsLookFollowsLevelTicketAndClaim) {
    struct Case {
        const char* id;
        int level;
        bool ticket;
        bool christmasTicket;
        bool claimed;
        Look look;
    };
    // Neighbouring cases differ in one condition. Puffer at level 0 stays locked without a ticket,
    // stays locked with only the Christmas one, and opens with the Mid-Autumn one. Cutlass has the
    // ticket but still waits for level 1.
    const Case cases[] = {
        {"midautumn_free_0", 0, false, false, false, Look::Claimable},
        {"midautumn_free_0", 0, false, false, true, Look::Owned},
        {"midautumn_free_1", 0, false, false, false, Look::Locked},
        {"midautumn_free_1", 1, false, false, false, Look::Claimable},
        {"puffer", 0, false, false, false, Look::Locked},
        {"puffer", 0, false, true, false, Look::Locked},
        {"puffer", 0, true, false, false, Look::Claimable},
        {"puffer", 0, true, false, true, Look::Owned},
        {"cutlass", 0, true, false, false, Look::Locked},
        {"cutlass", 1, true, false, false, Look::Claimable},
    };
    MidAutumnEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    for (const Case& c : cases) {
        // Closed before the data changes, so that the opening further down works out the look from
        // this case alone.
        Close(kPass);
        // Replaces the whole record, which also drops the lists and flags left by the case before.
        User().midAutumn = MidAutumnEventInfo{};
        User().xmas.isBuyTicket = User().xmas.isBuyTicketVip = c.christmasTicket;
        MidAutumnEventInfo& m = User().midAutumn;
        // Both levels are set alike so that the opening sees no level gained.
        m.curLevel = m.oldLevel = c.level;
        m.isBuyTicket = c.ticket;
        // A claimed row stands in both lists: the ones that may be claimed and the ones already
        // taken.
        if (c.claimed) {
            m.listCanUnlockItem.push_back(c.id);
            m.listUnlockedItem.push_back(c.id);
        }
        GUI_ItemMidAutumnEvent* cell = Cell(pass, c.id);
        ASSERT_NE(cell, nullptr) << c.id;
        // The same cell serves several cases and may already show the expected look. It is put
        // back to locked by hand, so a claimable or owned look can only come from the opening that
        // follows.
        cell->ReloadObject();
        for (auto* g : {cell->bgLock.Get(), cell->btnLock.Get()}) g->SetActive(true);
        for (auto* g : {cell->btnClaim.Get(), cell->btnOwned.Get()}) g->SetActive(false);
        pass = OpenPass();
        EXPECT_EQ(cell->Shown(), c.look) << c.id << " level " << c.level << " ticket " << c.ticket;
    }
}

TEST_F(MidAutumnPassTest, AClaimGrantsOnceWhateverTheClicks) {
    MidAutumnEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    GUI_ItemMidAutumnEvent* coins = Cell(pass, "midautumn_free_0");
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->Shown(), Look::Claimable);
    const int before = User().CoinBalance;
    // Two clicks in the same frame and a third two frames later. The row is worth 200 coins, so
    // granting on each click would add 600.
    coins->OnButtonClaimClicked();
    coins->OnButtonClaimClicked();
    Frames(2);
    coins->OnButtonClaimClicked();
    Frames(30);
    EXPECT_EQ(User().CoinBalance, before + 200);
    EXPECT_EQ(Count(User().midAutumn.listUnlockedItem, "midautumn_free_0"), 1);
    EXPECT_EQ(coins->Shown(), Look::Owned);
    // The ticket popup shows the reward.
    auto* popup = gui->GetGUI<MidAutumnTicketPopup>(kTicket);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gui->IsShowed(kTicket));
    EXPECT_TRUE(popup->reward->activeSelf());
    EXPECT_FALSE(popup->offer->activeSelf());
    EXPECT_TRUE(popup->coinImage->activeSelf());
    EXPECT_EQ(popup->decsItem->text, "+200");
    // A locked premium row refuses a claim that reaches it anyway.
    GUI_ItemMidAutumnEvent* fish = Cell(pass, "puffer");
    // Calls the handler directly, past the button a locked row does not offer, so the handler
    // itself has to check the ticket.
    fish->OnButtonClaimClicked();
    EXPECT_FALSE(Data().IsFishUnlocked("puffer"));
    EXPECT_EQ(Count(User().midAutumn.listUnlockedItem, "puffer"), 0);
}

TEST_F(MidAutumnPassTest, AClaimedRowSurvivesARestartAndGrantsNothingAfterIt) {
    // Set before the opening, since puffer is a premium row of level 0 and needs only the ticket
    // to be claimable.
    User().midAutumn.isBuyTicket = true;
    MidAutumnEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Frames(2);
    GUI_ItemMidAutumnEvent* fish = Cell(pass, "puffer");
    ASSERT_EQ(fish->Shown(), Look::Claimable);
    fish->OnButtonClaimClicked();
    EXPECT_EQ(User().FishIdSelected, "puffer");
    EXPECT_EQ(ChoseFish::lastSelectFishId, "puffer");

    Restart();
    EXPECT_TRUE(Data().IsFishUnlocked("puffer"));
    EXPECT_EQ(Count(User().midAutumn.listUnlockedItem, "puffer"), 1);
    // A copy, not a reference, so the list after the second claim can be compared with it.
    const auto fishes = User().listFishUnlocked;
    // The cell is kept across the restart, and reopening makes it take its look from the reloaded
    // data.
    Close(kPass);
    pass = OpenPass();
    EXPECT_EQ(fish->Shown(), Look::Owned);
    fish->OnButtonClaimClicked();
    EXPECT_EQ(User().listFishUnlocked, fishes);
    EXPECT_EQ(Count(User().midAutumn.listUnlockedItem, "puffer"), 1);
}

TEST_F(MidAutumnPassTest, ReopeningKeepsAClaimableRowListedOnce) {
    // Each opening looks for rows that have become claimable; the free one must be listed by the
    // first and left alone by the other three. Puffer has no ticket and is not listed at all.
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(OpenPass(), nullptr);
        Close(kPass);
    }
    EXPECT_EQ(Count(User().midAutumn.listCanUnlockItem, "midautumn_free_0"), 1);
    EXPECT_EQ(Count(User().midAutumn.listCanUnlockItem, "puffer"), 0);
}

TEST_F(MidAutumnPassTest, TheFirstCloseUnlocksTheMapAndOpensTheOceanFromHome) {
    // The home screen has to be up under the pass, because the ocean map is opened only on the way
    // back to a listed screen.
    gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    MidAutumnEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    pass->OnClickClose();
    Frames(20);
    EXPECT_TRUE(Data().IsMapUnlocked("midautumn"));
    EXPECT_TRUE(User().midAutumn.isShowMap);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_MapOceanHandler));
    // Hidden so that the last check can only fail if the second close opens the map again.
    gui->HideGUI(GUIName::GUI_MapOceanHandler);
    Frames(20);
    pass = OpenPass();
    pass->OnClickClose();
    Frames(20);
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_MapOceanHandler));
}

TEST_F(MidAutumnPassTest, AFirstCloseWithNoListedScreenStillUnlocksTheMap) {
    // Opened with no home screen beneath it: the map is still unlocked and the flag still set, but
    // the ocean does not appear.
    MidAutumnEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    pass->OnClickClose();
    Frames(20);
    EXPECT_TRUE(Data().IsMapUnlocked("midautumn"));
    EXPECT_TRUE(User().midAutumn.isShowMap);
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_MapOceanHandler));
    // Shows that the flag was saved and not just set in memory.
    Restart();
    EXPECT_TRUE(User().midAutumn.isShowMap);
}

TEST_F(MidAutumnPassTest, TheTicketGivesTheStarLanternAndHidesTheTicketButton) {
    MidAutumnEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->btnBuyTicket->activeSelf());
    pass->OnClickBuyTicket();
    Frames(30);
    auto* popup = gui->GetGUI<MidAutumnTicketPopup>(kTicket);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->offer->activeSelf());
    EXPECT_FALSE(popup->discountButton->activeSelf());
    popup->OnclickBuy();
    Frames(2);
    EXPECT_TRUE(User().midAutumn.isBuyTicket);
    // The purchase is recorded under the full-price ticket's ID, apart from the event's own ticket
    // flag.
    EXPECT_TRUE(Data().CheckPackagePurchared(MidAutumnTicketPopup::kOriginTicket));
    EXPECT_TRUE(Data().IsBladeUnlocked("starlantern"));
    EXPECT_EQ(User().BladeIdSelected, "starlantern");
    EXPECT_EQ(ChoseFish::lastSelectBladeId, "starlantern");
    EXPECT_TRUE(popup->owner->activeSelf());
    EXPECT_FALSE(popup->offer->activeSelf());
    EXPECT_FALSE(pass->btnBuyTicket->activeSelf());
    // The premium row of the level opens within a frame.
    Frames(2);
    EXPECT_EQ(Cell(pass, "puffer")->Shown(), Look::Claimable);
    // A second purchase is not made.
    const auto bought = User().listIAPPurchared;
    popup->OnclickBuy();
    EXPECT_EQ(User().listIAPPurchared, bought);
    // Every later opening keeps the ticket button hidden.
    popup->OnClickClose();
    Close(kPass);
    // Switched on by hand, so that finding it hidden afterwards proves the opening hides it.
    pass->btnBuyTicket->SetActive(true);
    pass = OpenPass();
    EXPECT_FALSE(pass->btnBuyTicket->activeSelf());
}

TEST_F(MidAutumnPassTest, WithTheDiscountFlagThePopupSellsTheDiscountTicket) {
    // Has to be set before the popup opens, which is when it chooses the ticket to sell.
    User().midAutumn.isCanGetDiscountTicket = true;
    auto* popup = Open<MidAutumnTicketPopup>(kTicket);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->discountButton->activeSelf());
    EXPECT_FALSE(popup->priceOriginText->gameObject()->activeSelf());
    popup->OnclickBuy();
    // Only the discount ticket's ID is recorded, yet the ticket flag is the same as after a
    // full-price purchase.
    EXPECT_TRUE(Data().CheckPackagePurchared(MidAutumnTicketPopup::kDiscountTicket));
    EXPECT_FALSE(Data().CheckPackagePurchared(MidAutumnTicketPopup::kOriginTicket));
    EXPECT_TRUE(User().midAutumn.isBuyTicket);
}

TEST_F(MidAutumnPassTest, TheEndGiftGrantsEveryMidAutumnItemOnce) {
    // One of the gift's fish is owned beforehand, to show that the gift copes with it and still
    // lists it.
    Data().UnlockFish("puffer");
    // The expected lists follow the order of the config's rows, and the comparisons with the
    // gift's lists below check that order too.
    std::vector<std::string> fish, blades, trails;
    for (const auto& r : GameConfigManager::Instance()->FishDataConfig.MidAutumnItemDatas) {
        if (r.requireUnlock.ItemType == ItemType::Fish) fish.push_back(r.Id);
        if (r.requireUnlock.ItemType == ItemType::Blade) blades.push_back(r.Id);
        if (r.requireUnlock.ItemType == ItemType::Trail) trails.push_back(r.Id);
    }
    ASSERT_FALSE(fish.empty());
    const int coins = User().CoinBalance;
    const std::string selected = User().FishIdSelected;
    auto* gift = Open<EndMidAutumn>(GUIName::GUI_EndMidAutumnHandler);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(User().CoinBalance, coins + 4400);
    // Unlike a claim on a single row, which also selects the fish it grants.
    EXPECT_EQ(User().FishIdSelected, selected) << "nothing is selected";
    for (const auto& id : fish) EXPECT_TRUE(Data().IsFishUnlocked(id)) << id;
    for (const auto& id : blades) EXPECT_TRUE(Data().IsBladeUnlocked(id)) << id;
    for (const auto& id : trails) EXPECT_TRUE(Data().IsTrailUnlocked(id)) << id;
    const auto owned = User().listFishUnlocked;
    EXPECT_EQ(gift->fishList, fish);
    EXPECT_EQ(gift->bladeList, blades);
    EXPECT_EQ(gift->trailList, trails);
    // One card for each fish, blade and trail, plus one that comes from none of the three lists.
    EXPECT_EQ(static_cast<int>(gift->content->transform().children().size()),
              static_cast<int>(fish.size() + blades.size() + trails.size() + 1));
    // The cards appear when the box opens and spread out to a spacing of 100.
    EXPECT_FALSE(gift->content->activeSelf());
    gift->OpenGiftBox();
    EXPECT_TRUE(gift->content->activeSelf());
    Frames(10);
    EXPECT_FLOAT_EQ(gift->content->GetComponent<engine::ui::GridLayoutGroup>()->spacing.x, 100);
    EXPECT_EQ(gift->countItemParentGrid, 0);

    // Saved with its flag: neither a second showing nor a restart gives it again.
    gift->OnClickClose();
    Frames(20);
    ASSERT_NE(Open<EndMidAutumn>(GUIName::GUI_EndMidAutumnHandler), nullptr);
    EXPECT_EQ(User().CoinBalance, coins + 4400);
    EXPECT_EQ(User().listFishUnlocked, owned);
    // The lists are neither emptied nor doubled by the second showing, although nothing is
    // granted.
    EXPECT_EQ(gift->fishList, fish);
    Restart();
    EXPECT_EQ(User().CoinBalance, coins + 4400);
    EXPECT_TRUE(User().midAutumn.isShowGiftEndMidAutumn);
}

TEST_F(MidAutumnPassTest, TheWelcomeCardsGoOpensThePass) {
    // Goes through the queue, so the card is given some frames to appear before it is fetched.
    gui->ShowGUIQueue(GUIName::GUI_WelcomeMidAntumnHandler);
    Frames(30);
    auto* card = gui->GetGUI<WelcomeMidAntumn>(GUIName::GUI_WelcomeMidAntumnHandler);
    ASSERT_NE(card, nullptr);
    card->OnClickGo();
    Frames(30);
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_WelcomeMidAntumnHandler));
    EXPECT_TRUE(gui->IsShowed(kPass));
}

TEST_F(MidAutumnPassTest, NewFragmentsInTheSameLevelAreCountedOnceAtSpeedOne) {
    MidAutumnEventInfo& m = User().midAutumn;
    // The player has 60 fragments, but the counter was last run up to 20, so this opening has 40
    // to count.
    m.fragmentTotal = 60;
    m.fragmentTrackOwned = 40;
    m.fragmentTrackProgression = 20;
    m.fragmentTrackTotal = 20;
    MidAutumnEvent* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    // The target moves to the new total at once on opening, while the number on screen is still
    // running towards it.
    EXPECT_EQ(m.fragmentTrackTotal, 60);
    // About one second for the run at speed one, with half a second to spare.
    Frames(60 + 30);
    EXPECT_EQ(pass->TrackText(), "60");
    EXPECT_FLOAT_EQ(m.fragmentTrackProgression, 60);
    EXPECT_FLOAT_EQ(m.fragmentTrack, 60);
    // The slider shows a fraction: 60 fragments read as 0.6.
    EXPECT_FLOAT_EQ(pass->curSlider->value(), 0.6f);
    // Opening again without new fragments counts nothing.
    Close(kPass);
    pass = OpenPass();
    // Too short for a full run, so a recount from a lower number would still be under way and the
    // text would not be 60.
    Frames(10);
    EXPECT_EQ(pass->TrackText(), "60");
}

}  // namespace
