// Every pack offer popup and the receipt drawn offscreen over the home screen of a booted
// game, in English and Japanese; each template builds with all its elements.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/GameService.h"
#include "live/offers/BuyIAPSuccessPopup.h"
#include "live/offers/QmWellcomeNewbiePopup.h"
#include "meta/home/ChoseFish.h"
#include "ChinaNewbieView.h"
#include "OfferGameFixture.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {
// Boots the game offscreen to its home screen, then passes a list of offer screens and two
// receipts one by one through Shoot, which opens, checks, saves and hides each. The language is
// the test's parameter, so every language gets a boot of its own. It is selected before the first
// popup opens and stays the same for the whole run.
GUIManagerBase* Gui() { return GUIManagerBase::instance(); }

class PackOffersScreenshotTest : public OfferGameTest, public ::testing::WithParamInterface<const char*> {
protected:
    PackOffersScreenshotTest() : OfferGameTest("offerpacks_shots", engine::PlatformMode::Offscreen) {}
    void Shoot(int screen, const GUIParams& params, const std::string& name) {
        // Capturing starts before the screen is shown, so complaints logged while its template is
        // built are caught by the check below.
        engine::log::Capture cap;
        Gui()->ShowGUI(screen, params);
        Frames(16);  // past the show animation
        // A failure here leaves Shoot but not the test, so the remaining screens are still tried.
        ASSERT_TRUE(Gui()->IsShowed(screen)) << name;
        EXPECT_NE(Gui()->GetGUI<GUIBase>(screen), nullptr) << name;
        EXPECT_FALSE(cap.Contains("template '")) << name;
        // A title and a price or button caption at least.
        EXPECT_GE(VisibleTextCount(Gui()->GetGUI<GUIBase>(screen)->gameObject()), 2) << name;
        EXPECT_TRUE(ShootScreen(name));
        Gui()->HideGUI(screen);
        Frames(2);
    }
};

TEST_P(PackOffersScreenshotTest, EveryPackPopupAndTheReceipt) {
    // The player is set up before the boot, since startup reads that state on its way to home.
    ReturningPlayer();
    ASSERT_TRUE(BootUntil([] { return StartupFinished() && HomeShown(); }, 3000));
    const std::vector<std::pair<int, const char*>> popups = {
        {GUIName::GUI_DeepBeastPopupHandler, "deepbeast"},
        {GUIName::GUI_ArmsOfGodPopupHandler, "armsofgod"},
        {GUIName::GUI_SnowMiraclePopupHandler, "snowmiracle"},
        {GUIName::GUI_YinYangPopupHandler, "yinyang"},
        {GUIName::GUI_MightyMarinePopupHandler, "mightymarine"},
        {GUIName::GUI_ReviveCharmPopupHandler, "revivecharm"},
        {GUIName::GUI_TheFirstRarePopupHandler, "thefirstrare"},
        {GUIName::GUI_OfferLengendPackHandler, "newlegendary"},
        {GUIName::GUI_MegaPopupHandler, "megapack"},
        {GUIName::GUI_RareElementalPopupHandler, "elementalrare"},
        {GUIName::GUI_LegendElementalPopupHandler, "elemental"},
    };
    // The receipt screen is drawn twice with different data: once for a whole pack named by its
    // product id, and once for a single item named by kind and id.
    BuyIAPSuccessPopup::Data pack;
    pack.isClaimIAPPackage = true;
    pack.productIAP_ID = "com.kelvane.discounthellochristmas";
    BuyIAPSuccessPopup::Data fish;
    fish.isClaimItem = true;
    fish.itemType = ItemType::Fish;
    fish.itemID = "narwhal";
    // The China edition's newbie pack on the newbie offer's screen.
    UseChinaNewbieView(*Gui());
    Frames(2);
    const std::string lang = GetParam();
    ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
    for (const auto& [screen, name] : popups) Shoot(screen, {}, std::string("pack_") + name);
    Shoot(GUIName::GUI_BuyIAPSuccessPopupHandler, {pack}, "receipt_pack");
    Shoot(GUIName::GUI_BuyIAPSuccessPopupHandler, {fish}, "receipt_item");
    Shoot(GUIName::GUI_WellcomeNewbiePopupHandler, {}, "pack_qmnewbie");
}

// Each value runs the whole test again in that language, Chinese included.
INSTANTIATE_TEST_SUITE_P(EnglishChineseAndJapanese, PackOffersScreenshotTest, ::testing::Values("en", "cn", "ja"));
}  // namespace
