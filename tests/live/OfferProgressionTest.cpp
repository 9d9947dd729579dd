// The ladder's item offer: prices by kind and rarity, the take buttons, the coin claim, and
// screenshots in English and Japanese.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "live/LiveBoot.h"
#include "live/offers/OfferProgressionPopup.h"
#include "meta/home/ChoseFish.h"
#include "meta/GuiBoot.h"
#include "sdk/SdkBoot.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"
#include "support/ScreenTexts.h"

namespace {

// Puts the ladder's item offer popup up through a real screen manager and a real player record,
// then checks what it shows and what it changes in that record. A test sets balances and the
// paying flag through User(), opens a step with Open, calls one of the popup's click handlers
// directly, and runs frames so that the popup can close. The popup reports back through two
// callbacks that count into finished and closed; the counts add up over all the offers opened in
// one test. The render variant reuses the same setup on an offscreen platform to save pictures.
constexpr int kOffer = GUIName::GUI_OfferProgressionHandler;

class OfferProgressionTest : public EngineTest {
protected:
    // The order matters. The data folder, settings and ports are emptied before the managers are
    // created and LoadNow runs, so the player record starts fresh. Old screen registrations are
    // dropped before the meta and live screens register, and Build comes last, once every screen
    // it may have to show is registered.
    void SetUp() override {
        EngineTest::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / ("skewersea_offer_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Device::SetDataFolder(dir);
        EmptySettings();
        ResetPorts();
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        GUIScreens::ClearRegistrations();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadNow();
        SdkBoot();
        RegisterMetaScreens();
        RegisterLiveScreens();
        gui = GUIScreens::Build();
    }
    // Listeners and screen registrations are shared by the whole process, so they are dropped here
    // or the next test would inherit them. The folder is removed last, after the final call on the
    // settings.
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        SdkReset();
        ResetPorts();
        engine::Settings::Instance().DeleteAll();
        std::filesystem::remove_all(dir);
    }
    // Hands out the live record, not a copy: what a test writes here is what the popup reads, with
    // no save in between. It needs the service that SetUp created and loaded.
    static UserData& User() { return *UserDataService::Instance()->userData; }
    OfferProgressionPopup* Popup() { return gui->GetGUI<OfferProgressionPopup>(kOffer); }
    // Opens the offer of a step and lets its title and price appear.
    OfferProgressionPopup* Open(const std::string& type, const std::string& id, int coins = 0) {
        OfferProgressionPopup::Data d;
        d.ProgressionInfo.CurrentTypeProgression = type;
        d.ProgressionInfo.CurrentIDProgression = id;
        d.ProgressionInfo.CurrentCoinProgression = coins;
        // Both callbacks only count, so a test can tell how an offer ended: taking the item must
        // raise finished and leave closed alone.
        d.ActionClose = [this] { ++closed; };
        d.ActionFinishWatchVideo = [this] { ++finished; };
        gui->ShowGUIQueue(kOffer, {d});
        Frames(30);
        return Popup();
    }
    // A missing element and a hidden one both answer false, and so does one whose parent is
    // hidden.
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    std::filesystem::path dir;
    GUIManagerBase* gui = nullptr;
    int closed = 0, finished = 0;
};

TEST_F(OfferProgressionTest, PayingPlayersSeeThePriceOfTheKindAndRarity) {
    struct Case {
        std::string type, id;
        int look, price;
    };
    // Each row gives a step and the look and price a paying player must see. The price is 0 for
    // the video and coin looks, where no check reads it.
    const std::vector<Case> cases = {
        {"fish", "swordy", OfferProgressionPopup::CoinPrice, 500},
        {"fish", "puffer", OfferProgressionPopup::CoinPrice, 1500},
        {"fish", "narwhal", OfferProgressionPopup::DiamondPrice, 500},
        {"blade", "ironsword", OfferProgressionPopup::CoinPrice, 250},
        {"blade", "cutlass", OfferProgressionPopup::CoinPrice, 1000},
        {"blade", "demon", OfferProgressionPopup::DiamondPrice, 500},
        {"trail", "skull", OfferProgressionPopup::CoinPrice, 1000},
        {"map", "skillreef", OfferProgressionPopup::VideoOffer, 0},
        {"coin", "coin", OfferProgressionPopup::CoinClaim, 0},
    };
    User().isPayUser = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.id);
        OfferProgressionPopup* p = Open(c.type, c.id, 200);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->vs, c.look);
        if (c.look == OfferProgressionPopup::CoinPrice) {
            EXPECT_EQ(p->coinNeedToUnlock, c.price);
            EXPECT_EQ(p->txtPriceCoin->text, std::to_string(c.price));
            EXPECT_TRUE(Active(p->btnBuyCoin.Get()));
        }
        if (c.look == OfferProgressionPopup::DiamondPrice) {
            EXPECT_EQ(p->diamondNeedToUnlock, c.price);
            // Both diamond rows cost 500, so the text is compared with a fixed string; a row with
            // another price would need this line changed.
            EXPECT_EQ(p->txtPriceDiamond->text, "500");
            EXPECT_TRUE(Active(p->btnBuyDiamond.Get()));
        }
        EXPECT_TRUE(Active(p->txtUnlocked.Get()));
        // Tests both directions: fish and coin steps must show a description, while blades, trails
        // and maps must not.
        EXPECT_EQ(Active(p->txtDescription.Get()), c.type == "fish" || c.type == "coin");
        // The Legend fish and blade get their large pictures.
        EXPECT_EQ(static_cast<bool>(p->fishGo.Get()), c.id == "narwhal");
        EXPECT_EQ(static_cast<bool>(p->bladeGo.Get()), c.id == "demon");
        gui->HideGUIQueue(kOffer);
        Frames(5);
    }
    // The same steps for a player who does not pay: every row must turn into a video offer, even
    // the coin step and the Legend items. The look and price columns are not used here.
    User().isPayUser = false;
    for (const Case& c : cases) {
        OfferProgressionPopup* p = Open(c.type, c.id, 200);
        EXPECT_EQ(p->vs, OfferProgressionPopup::VideoOffer) << c.id;
        EXPECT_TRUE(Active(p->btnClaim.Get())) << c.id;
        gui->HideGUIQueue(kOffer);
        Frames(5);
    }
}

TEST_F(OfferProgressionTest, APriceTakesTheItemOrOpensThePackOffer) {
    User().isPayUser = true;
    // One coin short of the puffer's 1500, to test the edge: the click must open the coin packs
    // over the offer and neither finish the step nor close it.
    User().CoinBalance = 1499;
    OfferProgressionPopup* p = Open("fish", "puffer");
    p->OnClickCoinUnlock();
    Frames(20);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_CoinPackOfferHandler));
    EXPECT_TRUE(gui->IsShowed(kOffer));
    EXPECT_EQ(finished, 0);
    gui->HideGUI(GUIName::GUI_CoinPackOfferHandler);

    // The offer stayed open, so the same popup is clicked again. Exactly 1500 is enough and leaves
    // 0.
    User().CoinBalance = 1500;
    p->OnClickCoinUnlock();
    Frames(20);
    EXPECT_EQ(User().CoinBalance, 0);
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("puffer") ||
                std::count(User().listFishUnlocked.begin(), User().listFishUnlocked.end(), "puffer") == 1);
    EXPECT_EQ(User().FishIdSelected, "puffer");
    EXPECT_EQ(ChoseFish::lastSelectFishId, "puffer");
    EXPECT_FALSE(gui->IsShowed(kOffer));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 0);

    // The same edge in diamonds for a price of 500: 499 is refused, and 600 buys the blade and
    // leaves 100.
    User().DiamondBalance = 499;
    p = Open("blade", "demon");
    p->OnClickDiamondUnlock();
    Frames(20);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_DiamondPackOfferHandler));
    gui->HideGUI(GUIName::GUI_DiamondPackOfferHandler);
    User().DiamondBalance = 600;
    p->OnClickDiamondUnlock();
    Frames(20);
    EXPECT_EQ(User().DiamondBalance, 100);
    EXPECT_EQ(User().BladeIdSelected, "demon");
    // Reads the record back from the settings text, which shows that the selection was saved and
    // not just changed in memory.
    UserData stored;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(engine::Settings::Instance().GetString("USER_DATA_PREF", ""), stored));
    EXPECT_EQ(stored.BladeIdSelected, "demon");
}

TEST_F(OfferProgressionTest, TheVideoTakesTheItemAndAMapStepClosesWithTheMapUnlocked) {
    OfferProgressionPopup* p = Open("trail", "skull");
    p->OnClickAdsReward();
    Frames(20);
    EXPECT_NE(std::find(User().listTrailUnlocked.begin(), User().listTrailUnlocked.end(), "skull"),
              User().listTrailUnlocked.end());
    EXPECT_EQ(User().TrailIdSelected, "skull");
    EXPECT_FALSE(gui->IsShowed(kOffer));
    EXPECT_EQ(finished, 1);

    // A map step's video confirms the map the ladder unlocked and closes, as any item does.
    User().IsActiveMapOcean = false;
    p = Open("map", "skillreef");
    // Capturing starts after the offer is open, so the log check covers just the click and what
    // follows it.
    engine::log::Capture cap;
    p->OnClickAdsReward();
    Frames(20);
    EXPECT_FALSE(cap.Contains("Should not happen, type not found"));
    // A count of exactly one fails both when the map is missing and when it is listed twice.
    EXPECT_EQ(std::count(User().listMapUnlocked.begin(), User().listMapUnlocked.end(), "skillreef"), 1);
    EXPECT_TRUE(User().IsActiveMapOcean);
    EXPECT_FALSE(gui->IsShowed(kOffer));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(closed, 0);
}

TEST_F(OfferProgressionTest, ACoinStepGrantsItsCoinsOnce) {
    User().isPayUser = true;
    User().CoinBalance = 10;
    // A step worth nothing: the claim adds no coins and leaves the popup open, yet it still
    // reports the step as finished. That is why the popup is hidden by hand below.
    OfferProgressionPopup* p = Open("coin", "coin", 0);
    EXPECT_EQ(p->txtDescription->text, "+0");
    p->OnClickClaimCoin();
    EXPECT_EQ(User().CoinBalance, 10);
    EXPECT_TRUE(gui->IsShowed(kOffer));
    EXPECT_EQ(finished, 1);
    gui->HideGUIQueue(kOffer);
    Frames(5);

    // With a real amount the claim pays 300 on top of 10 and closes the popup itself.
    p = Open("coin", "coin", 300);
    p->OnClickClaimCoin();
    Frames(20);
    EXPECT_EQ(User().CoinBalance, 310);
    EXPECT_FALSE(gui->IsShowed(kOffer));
    EXPECT_EQ(finished, 2);

    // Players who do not pay take a coin step by video.
    User().isPayUser = false;
    p = Open("coin", "coin", 50);
    p->OnClickAdsReward();
    Frames(20);
    EXPECT_EQ(User().CoinBalance, 360);
    EXPECT_EQ(finished, 3);
}

TEST_F(OfferProgressionTest, AnUnknownKindOrNoDataDisablesTheClaim) {
    // Capturing must start before the offer opens, because the complaint about the kind is logged
    // during opening.
    engine::log::Capture cap;
    OfferProgressionPopup* p = Open("hat", "x");
    EXPECT_TRUE(cap.Contains("Undefine type:hat"));
    EXPECT_FALSE(p->btnClaim->interactable());
    gui->HideGUIQueue(kOffer);
    Frames(5);
    // A string stands where the popup expects its own data type; it must take this as no data and
    // disable the claim.
    gui->ShowGUIQueue(kOffer, {std::string("not the data")});
    Frames(5);
    EXPECT_TRUE(cap.Contains("data is null"));
    EXPECT_FALSE(Popup()->btnClaim->interactable());
    // The effect restarts every second of real time.
    float before = Popup()->cooldownEffect;
    Frames(30);
    // Only a change is checked, since the exact value depends on how much real time the frames
    // took.
    EXPECT_NE(Popup()->cooldownEffect, before);
}

// ---------------------------------------------------------------- screenshots

class OfferProgressionRenderTest : public OfferProgressionTest {
protected:
    void SetUp() override {
        engine::PlatformConfig c;
        c.mode = engine::PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        OfferProgressionTest::SetUp();
        ASSERT_TRUE(engine::Platform::Init(c));
    }
    // The platform stays up until the base teardown has taken the engine apart.
    void TearDown() override {
        OfferProgressionTest::TearDown();
        engine::Platform::Shutdown();
    }
};

TEST_F(OfferProgressionRenderTest, TheItemOfferInEnglishChineseAndJapanese) {
    User().isPayUser = true;
    for (std::string lang : {"en", "cn", "ja"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        OfferProgressionPopup* p = Open("fish", "puffer");
        ASSERT_NE(p, nullptr);
        // A text still equal to its key means that no translation was found. Checking for
        // inequality works in every language without fixing the wording.
        EXPECT_NE(p->txtUnlocked->text, "ID_GUI_PROGESSION_FISH_UNLOCKED");
        EXPECT_NE(p->txtDescription->text, "ID_FISH_DESC_puffer");
        EXPECT_TRUE(p->txtDescription->gameObject()->activeInHierarchy());
        EXPECT_TRUE(ShootScreen("offer_progression", {}, 1000));
        gui->HideGUIQueue(kOffer);
        Frames(5);
    }
    // The video look, with a Legend blade's large picture.
    User().isPayUser = false;
    ASSERT_TRUE(LocalizationSettings::SelectLocale("en"));
    ASSERT_NE(Open("blade", "demon"), nullptr);
    EXPECT_TRUE(ShootScreen("offer_progression_video", {}, 1000));
}

}  // namespace
