// The store offers: the diamond exchange and its refusal, coin, diamond and newbie packs with
// the shop that follows, the no-ads offer leading to the bonus fish, the thank-you gift, the
// sharkjira trial over one real match, clicks from the home screen in a booted game, and every
// popup drawn in English and Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Port.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "engine/ui/TemplateRefs.h"
#include "game/flow/AutoplayRoad.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "game/ports/PopupSchedulePort.h"
#include "live/LiveBoot.h"
#include "live/offers/CoinPackOffer.h"
#include "live/offers/DiamondPackOffer.h"
#include "live/offers/FirstDiamondGift.h"
#include "live/offers/IAPNoAdsBonusPopup.h"
#include "live/offers/NoAdsOffer.h"
#include "live/offers/QmDiamondPackOffer.h"
#include "live/offers/SharkjiraOffer.h"
#include "live/offers/WellcomeNewbiePopup.h"
#include "meta/GuiBoot.h"
#include "meta/home/ChoseFish.h"
#include "sdk/SdkBoot.h"
#include "sdk/ads/AdsManager.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/HomeBoot.h"
#include "support/Managers.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {

constexpr int kShop = GUIName::GUI_ShopHandler;
constexpr int kLoadingAds = GUIName::GUI_LoadingAdsHandler;

// Builds the screens, the managers and the SDK layer without booting the game. Tests open a screen
// by its id, call the view's click handlers directly and read the result from the user data and
// from the screens then shown.
class StoreOffersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformConfig c;
        c.mode = engine::PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));
        dir = std::filesystem::temp_directory_path() / ("skewersea_store_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The folder is set before the managers exist, so that LoadNow below reads from this empty
        // folder and each test starts as a new player.
        engine::Device::SetDataFolder(dir);
        EmptySettings();
        ResetPorts();
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        GUIScreens::ClearRegistrations();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadNow();
        SdkBoot();
        RegisterMetaScreens();
        RegisterLiveScreens();
        // The hook runs after the standard screens are registered and before Build, which lets a
        // derived fixture put another view on an id already in use.
        RegisterMore();
        gui = GUIScreens::Build();
    }
    virtual void RegisterMore() {}
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        SdkReset();
        ResetPorts();
        engine::Settings::Instance().DeleteAll();
        engine::Platform::Shutdown();
        // The folder is removed last, when the managers and the SDK that could still use it are
        // down.
        std::filesystem::remove_all(dir);
    }
    // Valid only after LoadNow in SetUp, since it dereferences the loaded record. It returns the
    // live record, so a write here is what the screens see next.
    static UserData& User() { return *UserDataService::Instance()->userData; }
    // Shows the screen and lets half a second of frames pass before fetching the view, so the
    // caller finds it settled. The cast to V can fail, hence the null checks in the tests.
    template <class V>
    V* Open(int id, const GUIParams& params = {}) {
        gui->ShowGUI(id, params);
        Frames(30);
        return gui->GetGUI<V>(id);
    }
    static bool Owns(const std::string& id) {
        return UserDataService::Instance()->CheckPackagePurchared(id);
    }
    // A missing text gives a marker string, so the comparison fails with a readable value and
    // nothing null is dereferenced.
    static std::string Shown(const engine::Ref<engine::ui::Text>& t) { return t ? t->text : "<none>"; }

    std::filesystem::path dir;
    GUIManagerBase* gui = nullptr;
};

TEST_F(StoreOffersTest, ThePlusButtonShowsTheShortfallAndMinusHidesItAgain) {
    User().DiamondBalance = 120;
    auto* p = Open<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->btnCant->activeSelf());
    p->OnClickPlusDiamond();
    p->OnClickPlusDiamond();
    EXPECT_FALSE(p->btnCant->activeSelf());
    // Each step is 50 diamonds and each diamond is worth 15 coins. With 120 owned, steps to 50 and
    // 100 are covered; the third makes 150, shown as 2250 coins, and brings up the shortfall
    // cover.
    p->OnClickPlusDiamond();
    EXPECT_EQ(Shown(p->diamondText), "150");
    EXPECT_EQ(Shown(p->coinText), "2250");
    EXPECT_TRUE(p->btnCant->activeSelf());
    p->OnClickMinusDiamond();
    EXPECT_FALSE(p->btnCant->activeSelf());
    // The choice stands at 100 here, so the first two presses bring it to 0 and the other two must
    // leave it there and not go negative.
    for (int i = 0; i < 4; ++i) p->OnClickMinusDiamond();
    EXPECT_EQ(p->diamondNum, 0);
    EXPECT_EQ(p->coinNum, 0);
}

TEST_F(StoreOffersTest, TheExchangeSpendsOnlyDiamondsThePlayerHas) {
    struct Case {
        int owned, steps;
        bool done;
    };
    // The rows sit on the edges: owning exactly the price (50 for one step) is accepted, one
    // diamond less (49) is refused, and confirming with no step chosen is refused even with 500
    // owned.
    const Case cases[] = {{120, 2, true}, {120, 3, false}, {0, 1, false}, {50, 1, true}, {49, 1, false}, {500, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " owned, " + std::to_string(c.steps) + " steps");
        // The balances are set anew for each row, while the exchange counter runs on through the
        // table and is therefore compared with its value before the row.
        User().DiamondBalance = c.owned;
        User().CoinBalance = 1000;
        const int exchanges = User().DiaChangeToCoinCount;
        auto* p = Open<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < c.steps; ++i) p->OnClickPlusDiamond();
        // Pressed from code, as if nothing covered the confirm button.
        EXPECT_EQ(p->OnClickConfirmChange(), c.done);
        // For 120 owned and two steps this is 100, leaving 20 diamonds and 1000 + 100 * 15 = 2500
        // coins. A refused row spends 0, so the same three checks prove that nothing moved.
        const int spent = c.done ? c.steps * 50 : 0;
        EXPECT_EQ(User().DiamondBalance, c.owned - spent);
        EXPECT_EQ(User().CoinBalance, 1000 + spent * 15);
        EXPECT_EQ(User().DiaChangeToCoinCount, exchanges + (c.done ? 1 : 0));
        if (c.done) {
            // A completed exchange clears the choice, so a second press would have nothing to
            // exchange.
            EXPECT_EQ(p->diamondNum, 0);
            EXPECT_EQ(Shown(p->coinText), "0");
        } else if (c.steps > 0) {
            EXPECT_TRUE(p->btnCant->activeSelf());
            EXPECT_EQ(p->diamondNum, c.steps * 50) << "the choice stays for the player to lower";
        }
        // The same screen is opened again for the next row and must start from zero: the refused
        // 150 of the second row may not carry over, because the third expects 50 after one step.
        gui->HideGUI(GUIName::GUI_CoinPackOfferHandler);
        Frames(30);
    }
}

TEST_F(StoreOffersTest, CurrencyPacksGrantThenCloseAndLandOnTheShopsPacksTab) {
    struct Case {
        int screen;
        const char* pack;
        int coins, diamonds;
    };
    const Case cases[] = {{GUIName::GUI_CoinPackOfferHandler, CoinPackOffer::kGoldBag, 2000, 0},
                          {GUIName::GUI_DiamondPackOfferHandler, DiamondPackOffer::kMedium, 0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        // The second row runs on the balance the first one left, so gains are measured as
        // differences.
        const int coins = User().CoinBalance, diamonds = User().DiamondBalance;
        int succeeded = 0;
        // The two screens have their own view and data types, so each needs its own branch,
        // although the call and the callback are the same.
        if (c.screen == GUIName::GUI_CoinPackOfferHandler) {
            CoinPackOffer::Data d;
            d.onSuccess = [&] { ++succeeded; };
            Open<CoinPackOffer>(c.screen, {d})->ShowShopAndBuyProduct(c.pack);
        } else {
            DiamondPackOffer::Data d;
            d.onSuccess = [&] { ++succeeded; };
            Open<DiamondPackOffer>(c.screen, {d})->ShowShopAndBuyProduct(c.pack);
        }
        // No frame has passed since the call, so the callback, the grant and the opening of the
        // shop must all have happened inside it. Only the closing of the offer waits for the
        // frames below.
        EXPECT_EQ(succeeded, 1);
        EXPECT_EQ(User().CoinBalance - coins, c.coins);
        EXPECT_EQ(User().DiamondBalance - diamonds, c.diamonds);
        EXPECT_TRUE(gui->IsShowed(kShop));
        EXPECT_TRUE(gui->IsShowed(c.screen)) << "closes 0.1 s after the grant";
        Frames(40);
        EXPECT_FALSE(gui->IsShowed(c.screen));
        EXPECT_FALSE(gui->IsShowed(kLoadingAds));
        // The shop is taken down so that finding it shown in the next round proves that round
        // opened it.
        gui->HideGUI(kShop);
        Frames(30);
    }
}

TEST_F(StoreOffersTest, ThePlainNewbieFormSellsTheStarterPackAndSendsThePlayerToTheShop) {
    // Opened without data, the popup takes its plain form: one buy button, no discount title.
    auto* p = Open<WellcomeNewbiePopup>(GUIName::GUI_WellcomeNewbiePopupHandler);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PackageIAP(), "com.kelvane.welcomenewbie");
    EXPECT_TRUE(p->btnBuy->gameObject()->activeSelf());
    EXPECT_FALSE(p->btnDiscountBuy->gameObject()->activeSelf());
    EXPECT_FALSE(p->txttitleDiscount->gameObject()->activeSelf());
    p->OnClickBuy();
    EXPECT_TRUE(Owns("com.kelvane.welcomenewbie"));
    // The pack also brings a fish, so owning the package and having the fish unlocked are checked
    // separately.
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("marlin"));
    Frames(30);
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_WellcomeNewbiePopupHandler));
    EXPECT_FALSE(gui->IsShowed(kLoadingAds));
    EXPECT_TRUE(gui->IsShowed(kShop));
}

TEST_F(StoreOffersTest, TheDiscountFormSellsTheTwinAndClosingRunsTheCallbacksInOrder) {
    std::vector<std::string> calls;
    WellcomeNewbiePopup::Data d;
    d.IsDiscount = true;
    // Three callbacks report the close. Two travel in the data given to ShowGUI; the third,
    // ActionClose, is set on the view once it is open. One shared list records them, so the order
    // is tested as well as the calls.
    d.onCLose = [&] { calls.push_back("close"); };
    d._onCloseInHome = [&](bool closed) { calls.push_back(closed ? "home(true)" : "home(false)"); };
    auto* p = Open<WellcomeNewbiePopup>(GUIName::GUI_WellcomeNewbiePopupHandler, {d});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PackageIAP(), "com.kelvane.welcomenewbiediscount");
    EXPECT_FALSE(p->btnBuy->gameObject()->activeSelf());
    EXPECT_TRUE(p->btnDiscountBuy->gameObject()->activeSelf());
    p->ActionClose = [&] { calls.push_back("action"); };
    p->OnCloseClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "home(true)", "action"}));
    // A report for another product is not the popup's.
    gui->ShowGUI(kLoadingAds);
    // The loading screen is the witness: a report with a foreign product id has to leave it
    // standing.
    p->OnPurchasedSuccess("com.kelvane.1000gold");
    EXPECT_TRUE(gui->IsShowed(kLoadingAds));
}

TEST_F(StoreOffersTest, BuyingNoAdsClosesTheOfferAndPresentsTheBonusFishOnce) {
    PackageIAP* pack = GameConfigManager::Instance()->GameShopConfig.GetPackageIAP("com.kelvane.noads");
    ASSERT_NE(pack, nullptr);
    // The package belongs to the shared config and is edited in place, so its fish list is kept
    // here and put back at the end.
    const auto listed = pack->ListFishIDItem;
    pack->ListFishIDItem = {"puffer"};
    // Both offers sell the same package and must lead to the same bonus. Nothing in the loop
    // resets IsNoAds or ShowNoAdsBonus, and the second round still expects the bonus after its
    // purchase.
    for (int screen : {GUIName::GUI_IAPNoAdsConfirmHandler, GUIName::GUI_OnlineOfferPopupHandler}) {
        SCOPED_TRACE(screen);
        gui->ShowGUI(screen);
        Frames(30);
        EXPECT_FALSE(User().isClosePopupNoAds);
        if (screen == GUIName::GUI_IAPNoAdsConfirmHandler)
            gui->GetGUI<IAPNoAdsConfirmPopup>(screen)->OnClickBtnBuy();
        else
            gui->GetGUI<OnlineOfferPopup>(screen)->OnClickBtnBuy();
        EXPECT_TRUE(User().IsNoAds);
        EXPECT_FALSE(gui->IsShowed(kLoadingAds));
        // The two waits keep the order: first the offer has to go, then the bonus has to appear.
        ASSERT_TRUE(FramesUntil([&] { return !gui->IsShowed(screen); }, 60));
        ASSERT_TRUE(FramesUntil([&] { return gui->IsShowed(GUIName::GUI_IAPNoAdsBonusHandler); }, 60));
        auto* bonus = gui->GetGUI<IAPNoAdsBonusPopup>(GUIName::GUI_IAPNoAdsBonusHandler);
        EXPECT_EQ(bonus->fishID, "puffer");
        EXPECT_EQ(PlayerPrefsHelper::GetInt("ShowNoAdsBonus"), 1);
        // Equipping does two things, both checked: the fish becomes the selected one and the popup
        // closes.
        bonus->OnClickEquip();
        EXPECT_EQ(User().FishIdSelected, "puffer");
        Frames(30);
        EXPECT_FALSE(gui->IsShowed(GUIName::GUI_IAPNoAdsBonusHandler));
    }
    pack->ListFishIDItem = listed;
}

TEST_F(StoreOffersTest, ABonusPopupWithoutAFishHidesItself) {
    gui->ShowGUI(GUIName::GUI_IAPNoAdsBonusHandler);
    Frames(30);
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_IAPNoAdsBonusHandler));
    // The mark stays unset when nothing was presented, so the bonus is not used up by an empty
    // popup.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("ShowNoAdsBonus"), 0);
}

TEST_F(StoreOffersTest, TheThankYouGiftAddsItsDiamondsOnce) {
    User().DiamondBalance = 10;
    auto* p = Open<FirstDiamondGift>(GUIName::GUI_FirstDiamondGiftHandler);
    ASSERT_NE(p, nullptr);
    p->OnClickClaimDiamond();
    p->OnClickClaimDiamond();
    // 10 owned plus one gift of 150 makes 160; a second claim that counted would give 310.
    EXPECT_EQ(User().DiamondBalance, 160);
}

TEST_F(StoreOffersTest, TheSharkPackByItsButtonLandsOnTheShopAndOnceShownTheHomeBannerStays) {
    EXPECT_FALSE(User().isShowPopupSharkjiraOffer);
    auto* p = Open<SharkjiraOffer>(GUIName::GUI_SharkjiraOfferHandler);
    ASSERT_NE(p, nullptr);
    // Opening the offer is enough to set this flag, with no click needed. The home banner test
    // below depends on the same flag.
    EXPECT_TRUE(User().isShowPopupSharkjiraOffer);
    // The trial button is offered here because no trial has been played yet.
    EXPECT_TRUE(p->ButtonAds->activeSelf());
    p->OnclickBuy();
    EXPECT_TRUE(Owns(SharkjiraOffer::kPack));
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("sharkjira"));
    EXPECT_TRUE(gui->IsShowed(kShop));
    Frames(40);
    // The shop opens at once, while the offer closes only after a delay, hence the frames in
    // between.
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_SharkjiraOfferHandler));
}

TEST_F(StoreOffersTest, TheHomeShowsTheSharkBannerOnceItsOfferWasSeenAndTheBonusFishOnce) {
    auto* home = Open<ChoseFish>(GUIName::GUI_ChoseFishHandler);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->sharkjiraBannerButton->activeSelf());
    // The banner needs two things at a refresh: the offer has been seen and its pack is not owned.
    // The flag covers the first; adding the pack to the purchase list further down takes the
    // second away.
    User().isShowPopupSharkjiraOffer = true;
    home->RefreshScreen();
    EXPECT_TRUE(home->sharkjiraBannerButton->activeSelf());
    Frames(2);
    ASSERT_TRUE(SaveTestScreenshot("home_sharkjira_banner_EN", 20000));
    User().listIAPPurchared.push_back(SharkjiraOffer::kPack);
    home->RefreshScreen();
    EXPECT_FALSE(home->sharkjiraBannerButton->activeSelf());

    PackageIAP* pack = GameConfigManager::Instance()->GameShopConfig.GetPackageIAP("com.kelvane.noads");
    const auto listed = pack->ListFishIDItem;
    // The ads are already off here, as for a player who bought earlier, so it is the home refresh
    // and not a purchase that has to present the fish.
    User().IsNoAds = true;
    home->RefreshScreen();
    Frames(30);
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_IAPNoAdsBonusHandler)) << "no bonus fish to present";
    // With a fish in the list the same refresh now opens the popup. The earlier refresh without
    // one must not have used up the single showing.
    pack->ListFishIDItem = {"puffer"};
    home->RefreshScreen();
    Frames(30);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_IAPNoAdsBonusHandler));
    gui->GetGUI<IAPNoAdsBonusPopup>(GUIName::GUI_IAPNoAdsBonusHandler)->OnClickClose();
    Frames(30);
    // Neither IsNoAds nor the fish list has changed since the last refresh, so only the record of
    // the first showing can keep the popup away.
    home->RefreshScreen();
    Frames(30);
    EXPECT_FALSE(gui->IsShowed(GUIName::GUI_IAPNoAdsBonusHandler)) << "presented once";
    pack->ListFishIDItem = listed;
}

TEST_F(StoreOffersTest, EveryOfferDrawnInEnglishChineseAndJapanese) {
    struct Shot {
        int screen;
        const char* name;
    };
    const Shot shots[] = {{GUIName::GUI_WellcomeNewbiePopupHandler, "newbie_offer"},
                          {GUIName::GUI_CoinPackOfferHandler, "coin_pack_offer"},
                          {GUIName::GUI_DiamondPackOfferHandler, "diamond_pack_offer"},
                          {GUIName::GUI_FirstDiamondGiftHandler, "first_diamond_gift"},
                          {GUIName::GUI_IAPNoAdsConfirmHandler, "noads_offer"},
                          {GUIName::GUI_OnlineOfferPopupHandler, "online_offer"},
                          {GUIName::GUI_IAPNoAdsBonusHandler, "noads_bonus"},
                          {GUIName::GUI_SharkjiraOfferHandler, "sharkjira_offer"}};
    PackageIAP* pack = GameConfigManager::Instance()->GameShopConfig.GetPackageIAP("com.kelvane.noads");
    const auto listed = pack->ListFishIDItem;
    // The bonus popup hides itself when there is no fish to show, so the list has to be filled for
    // its picture.
    pack->ListFishIDItem = {"puffer"};
    // Below the price of two steps: the coin screen is drawn at 100 chosen with 60 owned, so its
    // picture includes the shortfall cover.
    User().DiamondBalance = 60;
    for (std::string lang : {"en", "cn", "ja"}) {
        // The language changes while no offer is shown, and each screen is then opened afresh in
        // it.
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        for (const Shot& s : shots) {
            SCOPED_TRACE(s.name);
            gui->ShowGUI(s.screen);
            Frames(30);
            ASSERT_TRUE(gui->IsShowed(s.screen));
            if (s.screen == GUIName::GUI_CoinPackOfferHandler) {
                auto* coins = gui->GetGUI<CoinPackOffer>(s.screen);
                coins->OnClickPlusDiamond();
                coins->OnClickPlusDiamond();
                Frames(2);
            }
            // A title or message and a price or button caption at least.
            EXPECT_GE(VisibleTextCount(gui->GetGUI<GUIBase>(s.screen)->gameObject()), 2);
            EXPECT_TRUE(ShootScreen(s.name));
            // Each screen is hidden before the next one is shown, so the text count and the
            // picture belong to one offer only.
            gui->HideGUI(s.screen);
            Frames(30);
        }
        // The discount form shares its screen id with the plain one and differs only by its data,
        // so it cannot be a row of the table above.
        WellcomeNewbiePopup::Data discount;
        discount.IsDiscount = true;
        gui->ShowGUI(GUIName::GUI_WellcomeNewbiePopupHandler, {discount});
        Frames(30);
        EXPECT_GE(VisibleTextCount(gui->GetGUI<GUIBase>(GUIName::GUI_WellcomeNewbiePopupHandler)->gameObject()), 2);
        EXPECT_TRUE(ShootScreen("newbie_offer_discount"));
        gui->HideGUI(GUIName::GUI_WellcomeNewbiePopupHandler);
        Frames(30);
    }
    pack->ListFishIDItem = listed;
}

class QmDiamondTest : public StoreOffersTest {
protected:
    // The China edition's view on screen 68.
    void RegisterMore() override {
        // Takes over an id that RegisterLiveScreens has already filled, so ShowGUI with the same
        // id now creates this view. It works because RegisterMore runs before Build.
        GUIScreens::RegisterView<QmDiamondPackOffer>(GUIName::GUI_DiamondPackOfferHandler, "QmDiamondPackOffer");
    }
};

TEST_F(QmDiamondTest, ThreeVideosADayEachGiveFiftyDiamondsAndANewDayStartsAgain) {
    User().DiamondBalance = 0;
    auto* p = Open<QmDiamondPackOffer>(GUIName::GUI_DiamondPackOfferHandler);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Shown(p->adCountTxt), "0/3");
    // Four clicks against a limit of three: 3 * 50 = 150 diamonds, and the last click must change
    // neither the balance nor the count.
    for (int i = 0; i < 4; ++i) {
        p->OnBtnAdBuyClick();  // the common channel rewards at once
        Frames(2);
    }
    EXPECT_EQ(User().DiamondBalance, 150) << "the fourth video of the day gives nothing";
    EXPECT_EQ(User().DiamondAdCount, 3);
    EXPECT_EQ(Shown(p->adCountTxt), "3/3");
    // At the limit the button is both covered and switched off, and both have to be undone on the
    // new day.
    EXPECT_TRUE(p->mask->activeSelf());
    EXPECT_FALSE(p->btnAd->interactable());
    EXPECT_FALSE(gui->IsShowed(kLoadingAds));
    // The reset changes the stored count only; the open screen shows it after UpdateUI.
    UserDataService::Instance()->ResetDiamondAdCount_NewDay();
    p->UpdateUI();
    EXPECT_EQ(Shown(p->adCountTxt), "0/3");
    EXPECT_FALSE(p->mask->activeSelf());
    EXPECT_TRUE(p->btnAd->interactable());
    // The counter has to read the same in each language while the screen stays open, so a change
    // of locale may not overwrite the text that UpdateUI filled in.
    for (std::string lang : {"en", "cn", "ja"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        Frames(5);
        EXPECT_EQ(Shown(p->adCountTxt), "0/3");
        EXPECT_TRUE(ShootScreen("qm_diamond_offer"));
    }
}

// Unlike the fixtures above, this one boots the game to its home screen, because the trial runs
// through a video, a match and the result screen.
class SharkTrialTest : public BootedHomeTest {
protected:
    SharkTrialTest() : BootedHomeTest("sharktrial") {}
};

TEST_F(SharkTrialTest, TheTryButtonPlaysOneMatchAsSharkjiraThenTheOwnFishComesBack) {
    ASSERT_TRUE(BootToHome());
    ASSERT_TRUE(engine::Port<PopupSchedulePort>::Provided()) << "the post-match popups end the trial";
    // Replay sends an offline player home instead of into the match.
    engine::Settings::Instance().SetInt("engine.network_reachable", 1);
    UserData* u = UserDataService::Instance()->UserData();
    // The fish to come back to. It differs from the trial fish, and the trial fish is checked to
    // be locked, so a match played as sharkjira can only come from the trial.
    u->FishIdSelected = "sharky";
    ASSERT_FALSE(UserDataService::Instance()->IsFishUnlocked("sharkjira"));
    GUIManagerBase* g = GUIManagerBase::instance();
    g->ShowGUI(GUIName::GUI_SharkjiraOfferHandler);
    Frames(30);
    auto* offer = g->GetGUI<SharkjiraOffer>(GUIName::GUI_SharkjiraOfferHandler);
    ASSERT_NE(offer, nullptr);
    offer->OnClickTry();  // a rewarded video, then the match
    ASSERT_TRUE(MatchPlaying());
    // The session holds the fish actually played. The player's own choice is set aside in
    // cur_FishIdSelected, from which it can be restored.
    EXPECT_EQ(GameService::Instance()->CurrentSession.FishId, "sharkjira");
    EXPECT_TRUE(u->isEnableTrialSharkjira);
    EXPECT_EQ(u->cur_FishIdSelected, "sharky");

    // A tiny match time ends the match almost at once, so the result screen is reached without
    // playing it out.
    GamePlayManager::Live()->SetTimeWin(0.001f);
    ASSERT_TRUE(FramesUntil([&] { return u->isFinishTrialSharkjira; }, 4000)) << "the result screen ends the trial";
    EXPECT_EQ(u->FishIdSelected, "sharky");
    EXPECT_TRUE(u->isFinishTrialSharkjira);
    // The trial lends the fish and does not unlock it.
    EXPECT_FALSE(UserDataService::Instance()->IsFishUnlocked("sharkjira"));
    // The offer comes back by itself after the match, so this wait needs no call to show it.
    ASSERT_TRUE(FramesUntil([&] { return g->IsShowed(GUIName::GUI_SharkjiraOfferHandler); }, 2000));
    // The pointer from the first showing is used again, so this relies on the manager keeping one
    // view object per screen.
    EXPECT_FALSE(offer->ButtonAds->activeSelf()) << "no second trial";

    // The next match is the player's own fish again.
    g->HideGUIQueue(GUIName::GUI_SharkjiraOfferHandler);
    GameService::Instance()->Replay();
    ASSERT_TRUE(MatchPlaying());
    // Selection and session are separate values, so the restored fish is proven only by a second
    // match that starts with it.
    EXPECT_EQ(GameService::Instance()->CurrentSession.FishId, "sharky");
}

// Goes through real clicks at the position of an element, where the tests above call the handlers
// directly. What covers a button therefore matters here.
class StoreOffersPlayTest : public BootedHomeTest {
protected:
    StoreOffersPlayTest() : BootedHomeTest("storeoffers") {}
    // Clicks the named element of a shown screen and lets the click land.
    static bool Press(int screen, const std::string& element) {
        GUIManagerBase* g = GUIManagerBase::instance();
        GUIBase* view = g ? g->GetGUI<GUIBase>(screen) : nullptr;
        // Finding nothing, because the screen has no view or the element cannot be pressed, makes
        // Press return false. True means only that the click was sent, not that the element
        // received it: a cover on top may take it.
        engine::GameObject* target =
            view ? AutoplayRoad::FindPressable(view->gameObject(), std::vector<std::string>{element}) : nullptr;
        if (!target) return false;
        AutoplayRoad::PressAt(target);
        Frames(30);
        return true;
    }
};

TEST_F(StoreOffersPlayTest, FromHomeAPlayerSwitchesAdsOffAndExchangesDiamondsByClicking) {
    ASSERT_TRUE(BootToHome());
    GUIManagerBase* g = GUIManagerBase::instance();
    UserData* u = UserDataService::Instance()->UserData();
    // The banner is put up first, so that its disappearance after the purchase can be seen.
    AdsManager::Instance()->ShowBannerAds();
    ASSERT_TRUE(AdsManager::Instance()->IsBannerShown());

    ASSERT_TRUE(Press(GUIName::GUI_ChoseFishHandler, "iap_NoAds"));
    ASSERT_TRUE(g->IsShowed(GUIName::GUI_IAPNoAdsConfirmHandler));
    ASSERT_TRUE(Press(GUIName::GUI_IAPNoAdsConfirmHandler, "btnBuy"));
    EXPECT_TRUE(u->IsNoAds);
    EXPECT_FALSE(AdsManager::Instance()->IsBannerShown());
    EXPECT_FALSE(g->IsShowed(GUIName::GUI_IAPNoAdsConfirmHandler));
    // Removing the current banner is not enough; a later request to show one must be refused too.
    AdsManager::Instance()->ShowBannerAds();
    EXPECT_FALSE(AdsManager::Instance()->IsBannerShown());
    // The home screen is refreshed by hand here, and the no-ads button must then be gone.
    g->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)->RefreshScreen();
    EXPECT_FALSE(g->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)->iap_NoAds->activeSelf());

    u->DiamondBalance = 100;
    const int coins = u->CoinBalance;
    // The home schedule greets the player with the newbie pack meanwhile.
    if (g->IsShowed(GUIName::GUI_WellcomeNewbiePopupHandler)) {
        ASSERT_TRUE(Press(GUIName::GUI_WellcomeNewbiePopupHandler, "btnClose"));
    }
    ASSERT_TRUE(Press(GUIName::GUI_ChoseFishHandler, "btnCoinPlus"));
    ASSERT_TRUE(g->IsShowed(GUIName::GUI_CoinPackOfferHandler));
    // One step: 50 of the 100 diamonds are exchanged for 50 * 15 = 750 coins.
    ASSERT_TRUE(Press(GUIName::GUI_CoinPackOfferHandler, "btnPlusDiamond"));
    ASSERT_TRUE(Press(GUIName::GUI_CoinPackOfferHandler, "btnConfirmChange"));
    EXPECT_EQ(u->DiamondBalance, 50);
    EXPECT_EQ(u->CoinBalance - coins, 750);
    // Three more steps than owned: the shortfall covers the confirm button.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(GUIName::GUI_CoinPackOfferHandler, "btnPlusDiamond"));
    // The press itself still succeeds, because the button is found and clicked; the unchanged
    // balances below show that the cover kept the click from it.
    ASSERT_TRUE(Press(GUIName::GUI_CoinPackOfferHandler, "btnConfirmChange"));
    EXPECT_EQ(u->DiamondBalance, 50);
    EXPECT_EQ(u->CoinBalance - coins, 750);
}

}  // namespace
