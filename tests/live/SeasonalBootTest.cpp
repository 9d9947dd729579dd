// In a booted game: the home screen's Mid-Autumn banner opens the pass, a free row is
// claimed, the first close opens the ocean map with the event map unlocked; the home's
// Christmas button opens the older grid, which offers energy for a video when empty.
#include "data/player/UserDataService.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TemplateRefs.h"
#include "game/flow/AutoplayRoad.h"
#include "live/midautumn/GUI_ItemMidAutumnEvent.h"
#include "live/midautumn/MidAutumnEvent.h"
#include "live/xmas/ChristmasEvent.h"
#include "meta/home/ChoseFish.h"
#include "support/HomeBoot.h"

namespace {
// Starts the game up to the home screen and follows two event buttons from there, so the wiring
// between home, event screens, popups and the player's record is tested together. A test boots
// first, presses a home button by its name, and then works on the screen that opened. Rewards are
// checked against the live record instead of fixed totals where the starting balance is not set by
// the test.
class SeasonalBootTest : public BootedHomeTest {
protected:
    SeasonalBootTest() : BootedHomeTest("seasonal") {}
    static GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
    // A fatal assertion in a helper returns from the helper alone, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    static void PressHome(const char* button) {
        auto* home = Gui()->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler);
        ASSERT_NE(home, nullptr);
        AutoplayRoad::PressAt(engine::ui::TemplateRefs::FindByName(home->gameObject(), button));
        Frames(40);
    }
};
}  // namespace

TEST_F(SeasonalBootTest, TheHomeBannerOpensThePassWhoseFirstCloseOpensTheOceanMap) {
    ASSERT_TRUE(BootToHome());
    UserData& u = *UserDataService::Instance()->userData;
    ASSERT_NO_FATAL_FAILURE(PressHome("btnMidAutumn"));
    ASSERT_TRUE(Gui()->IsShowed(GUIName::GUI_MidAutumnEventHandler));
    auto* pass = Gui()->GetGUI<MidAutumnEvent>(GUIName::GUI_MidAutumnEventHandler);
    GUI_ItemMidAutumnEvent* row = nullptr;
    // List entries can be empty, so each is checked before its ID is read. The row is found by ID
    // and so does not depend on its place in the list.
    for (auto& c : pass->listGuiItem)
        if (c.Get() && c->ID == "midautumn_free_0") row = c.Get();
    ASSERT_NE(row, nullptr);
    // Read before the claim because the starting balance is not fixed; the claim must add exactly
    // the row's own bonus.
    const int coins = u.CoinBalance;
    AutoplayRoad::PressAt(row->btnClaim.Get());
    Frames(40);
    EXPECT_EQ(u.CoinBalance, coins + row->bonusCoin);
    EXPECT_TRUE(Gui()->IsShowed(GUIName::GUI_MidAutumnTicketPopupHandler));
    // The claim brought up the ticket popup; it is put away before the pass itself is closed.
    Gui()->HideGUI(GUIName::GUI_MidAutumnTicketPopupHandler);
    Frames(30);
    pass->OnClickClose();
    Frames(40);
    EXPECT_TRUE(UserDataService::Instance()->IsMapUnlocked("midautumn"));
    EXPECT_TRUE(Gui()->IsShowed(GUIName::GUI_MapOceanHandler));
}

TEST_F(SeasonalBootTest, TheHomeChristmasButtonOpensTheGridWhichOffersEnergyWhenEmpty) {
    ASSERT_TRUE(BootToHome());
    UserData& u = *UserDataService::Instance()->userData;
    // Emptied before the grid opens, so that it opens in its no-energy state.
    u.CurrentEnergy = 0;
    ASSERT_NO_FATAL_FAILURE(PressHome("btnChristmas"));
    ASSERT_TRUE(Gui()->IsShowed(GUIName::GUI_ChristmasEventHandler));
    auto* grid = Gui()->GetGUI<ChristmasEvent>(GUIName::GUI_ChristmasEventHandler);
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(grid->christmasView->visibleCount(), 0);
    // The energy offer is put away first, so the press below is meant for the grid's own button.
    Gui()->HideGUI(GUIName::GUI_OfferEnergyHandler);
    Frames(30);
    AutoplayRoad::PressAt(grid->btnBuyEnergy.Get());
    Frames(150);
    // Energy began at zero, so the total equals one video's worth; a second grant would fail. With
    // energy back, the button is gone.
    EXPECT_EQ(u.CurrentEnergy, ChristmasEvent::kVideoEnergy);
    EXPECT_FALSE(grid->btnBuyEnergy->activeSelf());
}
