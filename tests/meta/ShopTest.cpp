// The shop on a booted game: each card's lock state and unlock path with balances and the
// saved record, the pack paid with videos, the day's pack draw, purchases kept across a
// restart, and every tab drawn in English and Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Boot.h"
#include "data/config/GameConfigManager.h"
#include "data/player/DataClock.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Port.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEstimator.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/GameService.h"
#include "meta/home/ChoseFish.h"
#include "meta/shop/GUI_IAPItem.h"
#include "meta/shop/GUI_ItemCard.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopScreen.h"
#include "meta/tutorials/TutorialCoin.h"
#include "sdk/grants/IAPManager.h"
#include "support/BootFixture.h"
#include "support/ScreenTexts.h"

namespace {
constexpr int kShop = GUIName::GUI_ShopHandler;
constexpr int kHome = GUIName::GUI_ChoseFishHandler;

// Noon by default, so that the local date equals the UTC date for offsets from -12 to +11 hours.
DateTime Utc(int y, int mo, int d, int h = 12) { return DateTime(y, mo, d, h, 0, 0, DateTimeKind::Utc); }

// Tests either make single cards with Card, outside the shop, or open the real screen with
// OpenShop. They change balances through Record, the live player record, and use Saved to check
// what was written. Restart carries the stored data into a freshly booted game.
class ShopTest : public BootedGameTest {
protected:
    ShopTest() : BootedGameTest("shop") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        // The mode is a member so that a derived fixture can choose another platform in its
        // constructor, which runs before SetUp.
        ASSERT_TRUE(engine::Platform::Init(mode));
    }
    // The fixed clock and the last selected ids are static and outlive the booted game, so they
    // are reset here for the next test.
    void TearDown() override {
        DataClock::SetUtcNowForTests(std::nullopt);
        ChoseFish::lastSelectFishId.clear();
        ChoseFish::lastSelectBladeId.clear();
        ChoseFish::lastSelectTrailId.clear();
        BootedGameTest::TearDown();
        engine::Platform::Shutdown();
    }
    void BootToHome() {
        ReturningPlayer();
        ASSERT_TRUE(BootUntilHome(3000));
        // The newbie offer that greets the player at home, declined as the booted home tests do.
        Frames(30);
        CloseNewbieOffer();
        Frames(5);
    }
    // The save comes first, since what is not stored is lost with the unbooted game. The static
    // selections are cleared by hand because Unboot does not end the process, and leftovers could
    // pass for restored data.
    void Restart() {
        UserDataService::Instance()->Save(true);
        Unboot();
        ResetPorts();
        ChoseFish::lastSelectFishId.clear();
        ChoseFish::lastSelectBladeId.clear();
        ChoseFish::lastSelectTrailId.clear();
        Frames(2);
        BootToHome();
    }
    // Opens the shop from the home screen's door.
    ShopScreen* OpenShop(int tab) {
        auto* home = GUIManagerBase::instance()->GetGUI<ChoseFish>(kHome);
        // EXPECT with a null return, because ASSERT cannot be used in a function that returns a
        // value. Callers assert on the pointer.
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        home->OnClickOpenShop(tab);
        Frames(10);
        EXPECT_TRUE(GUIManagerBase::instance()->IsShowed(kShop));
        return GUIManagerBase::instance()->GetGUI<ShopScreen>(kShop);
    }
    // Looked up afresh at each call, so it follows the service across a Restart. A reference kept
    // from before would not.
    static ::UserData& Record() { return *UserDataService::Instance()->UserData(); }
    // The record as it was last written to the stored settings.
    static engine::json::Json Saved() {
        // Saving first makes the stored text match the live record. The "{}" default lets the
        // parse succeed when nothing is stored yet.
        UserDataService::Instance()->Save(true);
        return engine::json::Json::parse(PlayerPrefsHelper::GetString(UserDataService::USER_DATA_PREF, "{}"));
    }
    // Makes a card without the shop around it. The parent object is created by the first call and
    // shared by the later ones.
    GUI_ItemCard* Card(ItemKind kind, const std::string& id) {
        if (!parent) parent = engine::GameObject::Create("CardParent");
        GUI_ItemCard* card = GUI_ItemCard::Create(kind, &parent->transform());
        EXPECT_NE(card, nullptr);
        if (card) card->Init(id, 0, nullptr);
        return card;
    }
    static void WatchVideo(GUI_ItemCard* card) {
        card->OnClickWatchVideo();
        Frames(120);  // the ad stand-in answers after one second
    }
    // Must be set before SetUp runs, which starts the platform with it.
    engine::PlatformMode mode = engine::PlatformMode::Null;
    engine::GameObject* parent = nullptr;
};


// An English game shows no Chinese: home, every shop tab and Settings, with the default
// player name (a name the player typed is theirs to write as they like).
TEST_F(ShopTest, AnEnglishGameShowsNoChineseOnHomeShopOrSettings) {
    BootToHome();
    ASSERT_TRUE(LocalizationSettings::SelectLocale("en"));
    // The stored default name is itself Chinese, so home must show something else for it in an
    // English game.
    UserDataService::Instance()->UserData()->PlayerName = "玩家";
    GUIManagerBase* gui = GUIManagerBase::instance();
    // Home is hidden and shown again so that it is filled with the new language and name.
    gui->HideGUI(kHome);
    Frames(5);
    gui->ShowGUI(kHome);
    Frames(10);
    // CjkTexts lists the offending texts, so a failure prints them; an empty string means there
    // are none.
    EXPECT_EQ(CjkTexts(), "") << "home";
    for (int tab = 0; tab < 4; ++tab) {
        // The shop is entered from home, so each further tab needs home back on screen first.
        if (gui->IsShowed(kShop)) {
            gui->HideGUI(kShop);
            Frames(5);
            gui->ShowGUI(kHome);
            Frames(5);
        }
        ASSERT_NE(OpenShop(tab), nullptr);
        Frames(10);
        EXPECT_EQ(CjkTexts(), "") << "shop tab " << tab;
    }
    gui->ShowGUI(GUIName::GUI_SettingHandler);
    Frames(20);
    EXPECT_EQ(CjkTexts(), "") << "settings";
    // A name the player chose is theirs, in any script.
    UserDataService::Instance()->UserData()->PlayerName = "小鱼";
    // Only the default name is replaced for display; a typed one comes back unchanged.
    EXPECT_EQ(UserData::ShownPlayerName("小鱼"), "小鱼");
}

// The pack shelf has no preview board beside it: it stands in the middle of the screen, and
// a coin or diamond pack says under its icon what one claim gives.
TEST_F(ShopTest, ThePackShelfIsCentredAndItsCoinPacksShowWhatTheyGive) {
    BootToHome();
    ShopScreen* shop = OpenShop(2);
    ASSERT_NE(shop, nullptr);
    Frames(10);
    engine::ui::UISystem::Instance().UpdateLayout();
    // Gives the horizontal middle of a named object in screen pixels, from its laid out rectangle.
    auto centre = [&](const char* name) {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(shop->gameObject(), name);
        const engine::Rect r = engine::ui::RectTransform::Of(go)->GetScreenRect();
        return r.x + r.width / 2;
    };
    EXPECT_NEAR(centre("Panels"), engine::ui::Canvas::ScreenSize().x / 2, 2);
    int valued = 0;
    for (GUI_IAPItem* card : shop->gameObject()->GetComponentsInChildren<GUI_IAPItem>(false)) {
        engine::GameObject* gold = engine::ui::TemplateRefs::FindByName(card->gameObject(), "GoldValue");
        // Packs that give no coins or diamonds have no visible value label and are passed over.
        if (!gold || !gold->activeInHierarchy()) continue;
        const std::string shown = gold->GetComponentInChildren<engine::ui::Text>(true)->text;
        // The sign needs an amount behind it: "+500" passes, a lone "+" does not.
        EXPECT_TRUE(shown.size() > 1 && shown[0] == '+') << "a bare sign: '" << shown << "'";
        ++valued;
    }
    // Fails when the loop has skipped all the cards and so checked nothing.
    EXPECT_GT(valued, 0);
}

// The receipt of a pack lays its cards side by side: the welcome pack's fish, blade and
// trail (and its coins) each at its own place, none covering another, all on screen.
TEST_F(ShopTest, APackReceiptShowsEachCardAtItsOwnPlace) {
    BootToHome();
    ShopScreen* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    // Opens the receipt directly, without a purchase, because this test is about its layout.
    shop->OnUnlockPackageID("com.kelvane.welcomenewbie");
    Frames(10);
    engine::ui::UISystem::Instance().UpdateLayout();
    engine::GameObject* grid = shop->ItemParentGrid.Get();
    ASSERT_NE(grid, nullptr);
    std::vector<engine::Rect> cells;
    // Inactive children take up no place in the receipt and are not measured.
    for (engine::Transform* c : grid->transform().children())
        if (c->gameObject()->activeSelf()) cells.push_back(engine::ui::RectTransform::Of(c)->GetScreenRect());
    // Three is the least, as the pack's coins may add a cell.
    ASSERT_GE(cells.size(), 3u) << "marlin, trident and ink";
    const engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
    for (size_t a = 0; a < cells.size(); ++a) {
        const engine::Rect& r = cells[a];
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y) << "card " << a;
        // Starting at a + 1 compares each pair once: three cells give three comparisons.
        for (size_t b = a + 1; b < cells.size(); ++b) {
            const engine::Rect& o = cells[b];
            // The strict comparisons let neighbours share an edge. A cell from 0 to 100 and one
            // starting at 100 do not overlap, since 100 < 100 is false.
            const bool overlap = r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height;
            EXPECT_FALSE(overlap) << "cards " << a << " and " << b << " cover each other";
        }
    }
}

// The expected panel follows from the item's unlock type and a player who owns nothing but the
// free items. Changing an item's unlock type in the config therefore also changes its row here.
TEST_F(ShopTest, EachUnlockTypeShowsItsLockPanel) {
    BootToHome();
    struct Row {
        ItemKind kind;
        const char* id;
        int panel;
    };
    const std::vector<Row> rows = {
        {ItemKind::Fish, "sharky", GUI_ItemCard::Selectable},     // free
        {ItemKind::Fish, "puffer", GUI_ItemCard::VideoLock},      // videos
        {ItemKind::Fish, "swordy", GUI_ItemCard::FragmentLock},   // ladder, not reached
        {ItemKind::Fish, "marlin", GUI_ItemCard::CoinLock},       // coins
        {ItemKind::Fish, "tuna", GUI_ItemCard::DiamondLock},      // diamonds
        {ItemKind::Fish, "narwhal", GUI_ItemCard::DiamondLock},   // pack item
        {ItemKind::Fish, "snowqueen", GUI_ItemCard::PlainLock},   // event
        {ItemKind::Blade, "ironsword", GUI_ItemCard::FragmentLock},  // ladder, not reached
        {ItemKind::Blade, "cutlass", GUI_ItemCard::VideoLock},
        {ItemKind::Blade, "trident", GUI_ItemCard::CoinLock},
        // The desktop build's channel makes every trail a one-video trail.
        {ItemKind::Trail, "spark", GUI_ItemCard::VideoLock},
        {ItemKind::Trail, "ink", GUI_ItemCard::VideoLock},
    };
    for (const Row& r : rows) {
        GUI_ItemCard* card = Card(r.kind, r.id);
        ASSERT_NE(card, nullptr) << r.id;
        EXPECT_EQ(card->ShownPanel(), r.panel) << r.id;
    }
    GUI_ItemCard* tuna = Card(ItemKind::Fish, "tuna");
    // The price on the card comes from the item's data, so these two texts also check that the
    // right field is filled for each currency.
    EXPECT_EQ(tuna->DiamondAmountUnlockText->text, "150");
    GUI_ItemCard* marlin = Card(ItemKind::Fish, "marlin");
    EXPECT_EQ(marlin->CoinAmountUnlock->text, "500");
}

// One coin short must change nothing at all, while the exact price must unlock the fish, select it
// and save both. The balance goes 499, still 499, then 500 - 500 = 0.
TEST_F(ShopTest, CoinUnlockNeedsTheWholePriceAndSelectsTheFish) {
    BootToHome();
    GUI_ItemCard* card = Card(ItemKind::Fish, "marlin");
    Record().CoinBalance = 499;
    EXPECT_FALSE(card->OnClickCoinUnlock());
    Frames(2);
    // A refused purchase must not take a part of the price.
    EXPECT_EQ(Record().CoinBalance, 499);
    EXPECT_FALSE(UserDataService::Instance()->IsFishUnlocked("marlin"));

    Record().CoinBalance = 500;
    EXPECT_TRUE(card->OnClickCoinUnlock());
    EXPECT_EQ(Record().CoinBalance, 0);
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("marlin"));
    EXPECT_EQ(Record().FishIdSelected, "marlin");
    // The same card must change its panel after the purchase, without being made again.
    EXPECT_EQ(card->ShownPanel(), GUI_ItemCard::Selectable);
    // Read from the stored text, so this fails if the purchase changed the record in memory alone.
    auto saved = Saved();
    EXPECT_EQ(saved["CoinBalance"], 0);
    EXPECT_EQ(saved["FishIdSelected"], "marlin");
    auto owned = saved["listFishUnlocked"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(owned.begin(), owned.end(), "marlin"), owned.end());
    // A second press spends nothing: the fish is owned.
    Record().CoinBalance = 800;
    EXPECT_FALSE(card->OnClickCoinUnlock());
    EXPECT_EQ(Record().CoinBalance, 800);
}

TEST_F(ShopTest, VideoBladeCountsEachVideoUntilItsRequiredNumber) {
    BootToHome();
    // The "1/3" and the three videos below rest on this config value, so a change to it stops the
    // test here.
    ASSERT_EQ(GameConfigManager::Instance()->FishDataConfig.GetBladeShopById("cutlass")->ShopData->ValueRequireUnlock, 3);
    GUI_ItemCard* card = Card(ItemKind::Blade, "cutlass");
    ASSERT_EQ(card->ShownPanel(), GUI_ItemCard::VideoLock);
    // Kept to show that a part-paid blade does not become the selected one.
    const std::string before = Record().BladeIdSelected;
    WatchVideo(card);
    EXPECT_EQ(card->TxtFishUnlockAdCount->text, "1/3");
    EXPECT_FALSE(UserDataService::Instance()->IsBladeUnlocked("cutlass"));
    EXPECT_EQ(Record().BladeIdSelected, before);
    WatchVideo(card);
    WatchVideo(card);
    EXPECT_TRUE(UserDataService::Instance()->IsBladeUnlocked("cutlass"));
    EXPECT_EQ(Record().BladeIdSelected, "cutlass");
    EXPECT_EQ(card->ShownPanel(), GUI_ItemCard::Selectable);
    auto saved = Saved()["listBladeUnlocked"].get<std::vector<std::string>>();
    // The saved list holds the id three times, as many as the videos watched. Code that reads this
    // list must expect repeats, and finding an id in it is not by itself proof of ownership.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "cutlass"), 3);
}

TEST_F(ShopTest, PassedLadderFishNeedsOneVideo) {
    BootToHome();
    // Until it is passed on the ladder this fish shows the fragment lock; passing it changes the
    // lock to a single video.
    UserDataService::Instance()->PassProgressFish("swordy");
    GUI_ItemCard* card = Card(ItemKind::Fish, "swordy");
    ASSERT_EQ(card->ShownPanel(), GUI_ItemCard::VideoLock);
    EXPECT_EQ(card->TxtFishUnlockAdCount->text, "0/1");
    WatchVideo(card);
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("swordy"));
    EXPECT_EQ(Record().FishIdSelected, "swordy");
}

// The price shown, the price checked and the price charged must be the same value. With a price of
// 20, a balance of 19 is refused untouched and 25 leaves 5.
TEST_F(ShopTest, DiamondTrailChargesThePriceItShows) {
    BootToHome();
    auto* t = GameConfigManager::Instance()->FishDataConfig.GetTrailShopById("rainbow");
    // Changed in the live config, because this channel otherwise turns trails into video trails.
    // It must come before the card is created, so that Init sees the new type and price.
    t->ShopData->UnlockType = TrailUnlockType::Diamond;
    t->ShopData->ValueRequireUnlock = 20;
    GUI_ItemCard* card = Card(ItemKind::Trail, "rainbow");
    ASSERT_EQ(card->ShownPanel(), GUI_ItemCard::DiamondLock);
    EXPECT_EQ(card->DiamondAmountUnlockText->text, "20");
    Record().DiamondBalance = 19;
    EXPECT_FALSE(card->OnClickDiamondUnlock());
    EXPECT_EQ(Record().DiamondBalance, 19);
    EXPECT_FALSE(UserDataService::Instance()->IsTrailUnlocked("rainbow"));
    Record().DiamondBalance = 25;
    EXPECT_TRUE(card->OnClickDiamondUnlock());
    EXPECT_EQ(Record().DiamondBalance, 5);
    EXPECT_TRUE(UserDataService::Instance()->IsTrailUnlocked("rainbow"));
    EXPECT_EQ(Record().TrailIdSelected, "rainbow");
    EXPECT_EQ(Saved()["DiamondBalance"], 5);
}

// Two videos are watched before the restart and one after it. The pack is granted on the third,
// which works only if the count was stored.
TEST_F(ShopTest, PackPaidWithVideosIsGrantedOnItsLastVideoEvenAfterARestart) {
    BootToHome();
    const std::string id = "com.kelvane.gentman";
    // A lambda because it is needed twice: it changes the config in memory, and the restarted game
    // has to be given the value again.
    auto setNeed = [&] { GameConfigManager::Instance()->GameShopConfig.GetPackageIAP(id)->AdCount = 3; };
    setNeed();
    int granted = 0, refreshed = 0;
    // Two callbacks tell the outcomes apart: the first runs when a video counts but more are
    // needed, the second when the pack is granted. The 120 frames leave time for the ad to answer.
    auto watch = [&] {
        ShopManager::Instance()->ShowPopupRewardAd(
            id, [&] { ++refreshed; }, [&](const std::string&) { ++granted; }, nullptr);
        Frames(120);
    };
    watch();
    watch();
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(UserDataService::Instance()->CheckPackagePurchared(id));
    // Progress is kept in one string as the pack id, a colon and the number of videos, here ":2"
    // and after the last one ":3".
    EXPECT_NE(Record().UserShopAdStr.find(id + ":2"), std::string::npos);

    Restart();
    setNeed();
    watch();
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(UserDataService::Instance()->CheckPackagePurchared(id));
    // The grant must deliver the pack's content as well as mark the pack as bought.
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("swordy"));
    EXPECT_NE(Saved()["UserShopAdStr"].get<std::string>().find(id + ":3"), std::string::npos);
}

TEST_F(ShopTest, DailyDrawSizeAndItsRepeatOnANewDayOnly) {
    // Set before booting, so that the start-up already counts as this day and the later check of
    // the same day finds nothing new.
    DataClock::SetUtcNowForTests(Utc(2026, 3, 10));
    BootToHome();
    ShopManager* shop = ShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    auto pack = [](const std::string& id) { return *GameConfigManager::Instance()->GameShopConfig.GetPackageIAP(id); };
    // Draws again at once, whatever the day, and returns the chosen ids joined by commas.
    auto draw = [&] {
        shop->InitActiveDailyPackage();
        return Record().DailyShopPackageIdStr;
    };
    // Counts ids by their commas: "a,b" has one comma and gives 2. The empty string is handled
    // apart, as it would otherwise count as 1.
    auto count = [](const std::string& s) { return s.empty() ? 0 : 1 + std::count(s.begin(), s.end(), ','); };

    // Fixed packs drawn one of each list.
    shop->fixPackageList = {pack("com.kelvane.thefirstrare"), pack("com.kelvane.deepbeast")};
    shop->fishPackageList = {pack("com.kelvane.snowglobefish")};
    shop->bladePackageList.clear();
    std::string s = draw();
    // One fixed pack and one fish pack; the empty blade list must add nothing, not even an empty
    // id.
    EXPECT_EQ(count(s), 2) << s;
    EXPECT_NE(s.find("snowglobefish"), std::string::npos);

    // Without fixed packs: both fish packs and two different blade packs.
    shop->fixPackageList.clear();
    shop->fishPackageList = {pack("com.kelvane.snowglobefish"), pack("com.kelvane.snowqueenfish")};
    shop->bladePackageList = {pack("com.kelvane.enginesword"), pack("com.kelvane.cinderblade"),
                              pack("com.kelvane.enchantedblade")};
    std::set<std::string> bladesSeen;
    // The clock stands still here; the loop just repeats the draw. With an even choice of two
    // blades out of three, forty draws make it practically certain that all three turn up.
    for (int day = 0; day < 40; ++day) {
        s = draw();
        ASSERT_EQ(count(s), 4) << s;
        // Cuts off the first two ids, the fish packs. From "f1,f2,b1,b2" the inner find gives the
        // first comma, the outer one the second, and "b1,b2" remains to be split at its comma.
        auto second = s.substr(s.find(',', s.find(',') + 1) + 1);
        auto blade1 = second.substr(0, second.find(',')), blade2 = second.substr(second.find(',') + 1);
        EXPECT_NE(blade1, blade2);
        bladesSeen.insert(blade1);
        bladesSeen.insert(blade2);
    }
    // Each blade pack must be reachable by the draw, not just the first two in the list.
    EXPECT_EQ(bladesSeen.size(), 3u);

    // The start-up draws only on a new local day.
    auto* data = UserDataService::Instance();
    // A marker no draw can produce, so any new draw shows as a change.
    Record().DailyShopPackageIdStr = "kept";
    data->TrySetNewDay();
    EXPECT_EQ(Record().DailyShopPackageIdStr, "kept");
    DataClock::SetUtcNowForTests(Utc(2026, 3, 11));
    data->TrySetNewDay();
    EXPECT_NE(Record().DailyShopPackageIdStr, "kept");
    // The package lists set above still apply, so the new day's draw again holds two fish and two
    // blade packs.
    EXPECT_EQ(count(Record().DailyShopPackageIdStr), 4);
}

TEST_F(ShopTest, BoughtItemsAreOwnedAndSelectableAfterARestart) {
    BootToHome();
    ShopScreen* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    // The grid is a recycling list, so the fish is brought into view before its card is asked for.
    ASSERT_TRUE(shop->FocusItem("marlin"));
    Frames(2);
    GUI_ItemCard* card = shop->CardFor("marlin");
    ASSERT_NE(card, nullptr);
    Record().CoinBalance = 600;
    ASSERT_TRUE(card->OnClickCoinUnlock());
    Frames(3);
    // The open screen keeps its own selected id, which must follow a purchase made on one of its
    // cards.
    EXPECT_EQ(shop->fishIdSelected, "marlin");
    shop->OnClickHome();
    Frames(5);
    EXPECT_TRUE(GUIManagerBase::instance()->IsShowed(kHome));

    Restart();
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("marlin"));
    EXPECT_EQ(Record().FishIdSelected, "marlin");
    // 600 coins less the price of 500, read back from the stored record.
    EXPECT_EQ(Record().CoinBalance, 100);
    auto* home = GUIManagerBase::instance()->GetGUI<ChoseFish>(kHome);
    // The home screen must start with the restored fish, not with the free one.
    EXPECT_EQ(home->txtFishName->text, "Marlin");
    // Select the free fish again, then the bought one: both are selectable.
    shop = OpenShop(0);
    ASSERT_TRUE(shop->FocusItem("sharky"));
    shop->CardFor("sharky")->OnClickSelected();
    EXPECT_EQ(Record().FishIdSelected, "sharky");
    ASSERT_TRUE(shop->FocusItem("marlin"));
    // The earlier card belonged to the game before the restart, so it is looked up again.
    GUI_ItemCard* again = shop->CardFor("marlin");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ShownPanel(), GUI_ItemCard::Selectable);
    again->OnClickSelected();
    EXPECT_EQ(Record().FishIdSelected, "marlin");
}

// The purchase itself grants the content, and the receipt shown afterwards is display alone.
// Opening the receipt any number of times must therefore add nothing.
TEST_F(ShopTest, MegaPackGrantsItsContentAtPurchaseOnlyOnce) {
    BootToHome();
    IAPManager::Instance()->BuyProduct("com.kelvane.megapack", nullptr);
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("narwhal"));
    EXPECT_TRUE(UserDataService::Instance()->IsTrailUnlocked("rainbow"));
    // The mega pack also marks packs it contains as bought, but not the coin pack checked next.
    EXPECT_TRUE(UserDataService::Instance()->CheckPackagePurchared("com.kelvane.gentman"));
    EXPECT_FALSE(UserDataService::Instance()->CheckPackagePurchared("com.kelvane.2000gold"));
    // A copy, so it keeps the state before the receipt. Comparing whole lists also catches an id
    // added a second time.
    const auto fishBefore = Record().listFishUnlocked;
    ShopScreen* shop = OpenShop(2);
    ASSERT_NE(shop, nullptr);
    shop->OnUnlockPackageID("com.kelvane.megapack");
    shop->OnUnlockPackageID("com.kelvane.megapack");
    EXPECT_EQ(Record().listFishUnlocked, fishBefore) << "the receipt grants nothing more";
    // Six seconds, to be past the five after which the receipt closes the shop.
    Frames(60 * 6);
    EXPECT_FALSE(GUIManagerBase::instance()->IsShowed(kShop)) << "the receipt closes the shop after 5 s";
}

TEST_F(ShopTest, CoinTutorialLeadsToTheSailfishCardWhoseCoinPurchaseEndsIt) {
    BootToHome();
    // With no coins the purchase cannot happen before the test hands out the price.
    Record().CoinBalance = 0;
    auto* gui = GUIManagerBase::instance();
    gui->ShowGUI(GUIName::GUI_TutorialCoinHandler);
    Frames(5);
    auto* tutorial = gui->GetGUI<TutorialCoin>(GUIName::GUI_TutorialCoinHandler);
    ASSERT_NE(tutorial, nullptr);
    tutorial->OnClickBtnShop();
    Frames(30);
    ASSERT_TRUE(gui->IsShowed(kShop));
    ShopScreen* shop = gui->GetGUI<ShopScreen>(kShop);
    // FocusItem is deliberately not called: the tutorial has to have brought its fish into view.
    GUI_ItemCard* card = shop->CardFor(TutorialCoin::kFishId);
    ASSERT_NE(card, nullptr) << "the grid is scrolled to the tutorial's fish";
    EXPECT_EQ(card->gameObject()->name(), "sailfish");
    EXPECT_EQ(card->ShownPanel(), GUI_ItemCard::CoinLock);
    // The desktop channel's price table sets the coin price; the player has just that.
    Record().CoinBalance = std::stoi(card->CoinAmountUnlock->text);
    ASSERT_TRUE(card->OnClickCoinUnlock());
    EXPECT_EQ(Record().CoinBalance, 0);
    // The purchase is made on the shop's card, yet the tutorial must notice it and finish its
    // step.
    EXPECT_TRUE(tutorial->isDoneStep3);
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("sailfish"));
}

// Runs the same fixture on the offscreen platform, which draws real pixels to read and save. The
// constructor sets the mode in time for SetUp.
class ShopScreenshotTest : public ShopTest {
protected:
    ShopScreenshotTest() { mode = engine::PlatformMode::Offscreen; }
};

// What a card draws of its item, in screen pixels: the pixels that change when the picture
// is hidden, inside the card's box.
struct DrawnPicture {
    std::string id;
    engine::Rect card;
    // The bounds are inclusive, and right below left means that nothing was drawn, so a new value
    // starts out empty.
    int left = 0, right = -1, top = 0, bottom = -1;
    bool drawn() const { return right >= left && bottom >= top; }
};

// The drawn pictures of the cards wholly inside the grid's view.
std::vector<DrawnPicture> DrawnPictures(engine::ui::RecyclingList* grid) {
    engine::ui::UISystem::Instance().UpdateLayout();
    const engine::Rect view = engine::ui::RectTransform::Of(grid->gameObject())->GetScreenRect();
    std::vector<GUI_ItemCard*> cards;
    std::vector<DrawnPicture> out;
    for (GUI_ItemCard* card : grid->gameObject()->GetComponentsInChildren<GUI_ItemCard>(false)) {
        const engine::Rect r = engine::ui::RectTransform::Of(card->gameObject())->GetScreenRect();
        // A card cut by the edge of the grid would show a cut picture, and its middle would be
        // off.
        if (r.x < view.x || r.y < view.y || r.x + r.width > view.x + view.width || r.y + r.height > view.y + view.height)
            continue;
        cards.push_back(card);
        // Filled in step with the list of cards, from which the pictures are hidden and shown
        // again.
        out.push_back({card->Id, r});
    }
    // The frames are run before reading so that a picture just hidden or shown is drawn in its new
    // state.
    auto frame = [](std::vector<uint8_t>& px, int& w, int& h) {
        engine::Engine::Instance().RunFrames(2);
        return engine::Platform::renderer().ReadPixels(px, w, h);
    };
    std::vector<uint8_t> with, without;
    int w = 0, h = 0;
    if (!frame(with, w, h)) return {};
    for (GUI_ItemCard* card : cards) card->FishFullImg->SetActive(false);
    const bool read = frame(without, w, h);
    // Shown again before the result of the read is looked at, so a failed read does not leave the
    // shop without pictures.
    for (GUI_ItemCard* card : cards) card->FishFullImg->SetActive(true);
    engine::Engine::Instance().RunFrames(2);
    if (!read) return {};
    for (DrawnPicture& d : out) {
        // Left and top start at the far edges so that the first changed pixel sets them. With no
        // changed pixel, left stays at w while right stays at -1, and drawn() is false.
        d.left = w, d.top = h;
        // The card's box is clamped to the frame, so the index below stays within the pixel
        // buffer.
        for (int y = std::max(0, static_cast<int>(d.card.y)); y < std::min(h, static_cast<int>(d.card.y + d.card.height)); ++y)
            for (int x = std::max(0, static_cast<int>(d.card.x)); x < std::min(w, static_cast<int>(d.card.x + d.card.width));
                 ++x) {
                // Four bytes for each pixel, row after row: in a frame 100 wide, pixel (10, 2)
                // starts at (2 * 100 + 10) * 4 = 840. The fourth byte is not compared.
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
                const int change = std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                                   std::abs(with[i + 2] - without[i + 2]);
                // Faint differences do not count: changes of 3, 3 and 2 add up to 8 and are
                // ignored, 3, 3 and 3 are taken.
                if (change < 9) continue;
                d.left = std::min(d.left, x), d.right = std::max(d.right, x);
                d.top = std::min(d.top, y), d.bottom = std::max(d.bottom, y);
            }
    }
    return out;
}

TEST_F(ShopScreenshotTest, EveryTabInEnglishAndChinese) {
    BootToHome();
    Record().CoinBalance = 1250;
    Record().DiamondBalance = 40;
    GUIManagerBase* gui = GUIManagerBase::instance();
    const char* tabs[] = {"fish", "blades", "packs", "trails"};
    // English comes first on purpose: the pack is bought in that round and still owned in the
    // second one.
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        for (int tab = 0; tab < 4; ++tab) {
            // Going back through home opens the shop anew, filled in the language just selected.
            if (gui->IsShowed(kShop)) {
                gui->HideGUI(kShop);
                Frames(5);
                gui->ShowGUI(kHome);
                Frames(5);
            }
            ShopScreen* shop = OpenShop(tab);
            ASSERT_NE(shop, nullptr);
            Frames(20);
            // The thank-you gift of the first purchase (bought in the English round) is closed.
            for (int i = 0; i < 3 && gui->IsShowed(GUIName::GUI_FirstDiamondGiftHandler); ++i) {
                gui->HideGUIQueue(GUIName::GUI_FirstDiamondGiftHandler);
                Frames(30);
            }
            EXPECT_FALSE(gui->IsShowed(GUIName::GUI_FirstDiamondGiftHandler)) << "nothing over the shop";
            // The tab's own list, with its cards, and no other.
            for (int other = 0; other < 4; ++other)
                EXPECT_EQ(shop->listShop[other]->gameObject()->activeSelf(), other == tab) << tabs[tab];
            // The tab's list object can be active and yet empty, so its texts are counted as well.
            EXPECT_GT(shop->listShop[tab]->gameObject()->GetComponentsInChildren<engine::ui::Text>(false).size(), 3u)
                << tabs[tab] << " shows its cards";
            // Nothing is drawn over a card's picture but the picture itself.
            for (engine::ui::Button* b : shop->listShop[tab]->gameObject()->GetComponentsInChildren<engine::ui::Button>(false))
                if (b->gameObject()->name() == "btnLocked") {
                    EXPECT_TRUE(b->gameObject()->transform().children().empty()) << tabs[tab] << ": a bar above the picture";
                }
            EXPECT_TRUE(ShootScreen("shop_" + std::string(tabs[tab])));
            // Each card's fish, blade or trail is drawn in the middle of its card.
            if (tab != 2) {
                // The pack tab has no pictures of single items and is left out of this check.
                engine::ui::RecyclingList* grid = tab == 0 ? shop->fishShop.Get()
                                                  : tab == 1 ? shop->bladeShop.Get()
                                                             : shop->trailShop.Get();
                ASSERT_NE(grid, nullptr);
                const std::vector<DrawnPicture> pictures = DrawnPictures(grid);
                // A failed pixel read gives an empty list and ends up here instead of passing
                // unseen.
                EXPECT_GE(pictures.size(), 3u) << tabs[tab];
                for (const DrawnPicture& d : pictures) {
                    ASSERT_TRUE(d.drawn()) << d.id << " draws nothing";
                    // The right bound is inclusive, hence the + 1: pixels 10 to 19 cover 10 up to
                    // 20, with the middle at 15.
                    const float middle = (d.left + d.right + 1) / 2.0f;
                    EXPECT_NEAR(middle, d.card.x + d.card.width / 2, 4)
                        << tabs[tab] << " " << d.id << " drawn from " << d.left << " to " << d.right << " on a card from "
                        << d.card.x << " to " << d.card.x + d.card.width;
                }
            }
        }
        // The receipt of a bought pack: its fish, blade and trail each on a card of its own,
        // owned, with no price left on them.
        ShopScreen* shop = gui->GetGUI<ShopScreen>(kShop);
        // Bought once, while the receipt after it is opened in both languages.
        if (lang == "en") IAPManager::Instance()->BuyProduct("com.kelvane.thefirstrare", nullptr);
        shop->OnUnlockPackageID("com.kelvane.thefirstrare");
        Frames(10);
        // A first purchase also brings the thank-you gift; the picture is of the receipt under it.
        if (gui->IsShowed(GUIName::GUI_FirstDiamondGiftHandler)) {
            gui->HideGUIQueue(GUIName::GUI_FirstDiamondGiftHandler);
            Frames(30);
        }
        engine::GameObject* grid = shop->ItemParentGrid.Get();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->activeInHierarchy()) << "the receipt is open";
        // Tuna, cutlass and skull (and coins where the edition's packs carry them), each whole
        // on screen.
        engine::ui::UISystem::Instance().UpdateLayout();
        const engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
        int cards = 0;
        for (engine::Transform* c : grid->transform().children()) {
            if (!c->gameObject()->activeSelf()) continue;
            ++cards;
            // A coin cell carries no item card, so the owned check applies to the fish, blade and
            // trail.
            if (auto* card = c->gameObject()->GetComponent<GUI_ItemCard>()) {
                EXPECT_EQ(card->ShownPanel(), GUI_ItemCard::Selectable) << c->gameObject()->name() << " is owned";
            }
            const engine::Rect r = engine::ui::RectTransform::Of(c)->GetScreenRect();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y)
                << c->gameObject()->name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        EXPECT_GE(cards, 3) << "tuna, cutlass and skull";
        EXPECT_TRUE(ShootScreen("shop_receipt"));
    }
}
}  // namespace

// The receipts of the mega pack and of the no-ads pack name them in the player's language,
// each cell at its own place on screen, none covering another.
TEST_F(ShopScreenshotTest, TheMegaAndNoAdsReceiptsNameTheirPacksInEnglishAndChinese) {
    BootToHome();
    GUIManagerBase* gui = GUIManagerBase::instance();
    // The cells member is a lower limit that holds even if the pack's config were emptied; the
    // exact number is worked out from the config further down.
    struct Case {
        const char* pack;
        const char* cell;
        const char* key;
        const char* shot;
        size_t cells;
    };
    // The mega pack's cell with its fish, blade and trail at least; the no-ads cell.
    const Case cases[] = {{"com.kelvane.megapack", "GUI_Receive_MegaPack", "ID_GUI_SHOP_RECEIPT_MEGA", "shop_receipt_mega", 4},
                          {"com.kelvane.noads", "NoAdsItem", "ID_GUI_SHOP_RECEIPT_NOADS", "shop_receipt_noads", 1}};
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        for (const Case& c : cases) {
            // The receipt of the case before belongs to the open shop, so the shop is closed and
            // entered again from home.
            if (gui->IsShowed(kShop)) {
                gui->HideGUI(kShop);
                Frames(5);
                gui->ShowGUI(kHome);
                Frames(5);
            }
            ShopScreen* shop = OpenShop(2);
            ASSERT_NE(shop, nullptr);
            // Bought once, as the store does before the receipt.
            if (lang == "en") IAPManager::Instance()->BuyProduct(c.pack, nullptr);
            shop->OnUnlockPackageID(c.pack);
            Frames(10);
            // The gifts a purchase brings (the thank-you gift, the festival's end gift) are
            // closed: the picture is of the receipt alone.
            auto others = [&] {
                // Collects the ids of all shown screens but the shop. As text it serves both as
                // the loop's condition and as the message when one stays open.
                std::string shown;
                for (size_t id = 0; id < gui->listHandler.size(); ++id)
                    if (static_cast<int>(id) != kShop && gui->IsShowed(static_cast<int>(id))) shown += std::to_string(id) + " ";
                return shown;
            };
            // Closing one gift can make room for the next, so it is tried up to four times and
            // stops as soon as the shop stands alone.
            for (int i = 0; i < 4 && !others().empty(); ++i) {
                gui->CloseAll(kShop);
                Frames(30);
            }
            EXPECT_EQ(others(), "") << "screens over the receipt of " << c.pack;
            engine::GameObject* grid = shop->ItemParentGrid.Get();
            ASSERT_NE(grid, nullptr);
            ASSERT_TRUE(grid->activeInHierarchy()) << c.pack;
            engine::ui::UISystem::Instance().UpdateLayout();
            // The table name is spelled this way on purpose of matching: the lookup goes by this
            // exact string.
            const std::string expected = LocalizationSettings::GetLocalizedString("Localizatiion", c.key);
            // An empty text or the bare key means that the translation was not found. Without this
            // check a caption showing the raw key would compare equal and pass.
            ASSERT_FALSE(expected.empty() || expected == c.key) << c.key << " in " << lang;
            std::vector<std::pair<std::string, engine::Rect>> cells;
            engine::ui::Text* caption = nullptr;
            for (engine::Transform* t : grid->transform().children()) {
                if (!t->gameObject()->activeSelf()) continue;
                // The name is kept with the rectangle so that a failure can say which cells
                // collide.
                cells.emplace_back(t->gameObject()->name(), engine::ui::RectTransform::Of(t)->GetScreenRect());
                if (t->gameObject()->name() == c.cell) caption = t->gameObject()->GetComponentInChildren<engine::ui::Text>(false);
            }
            // Besides its own cell, a card for each fish, blade and trail of the pack and a cell for
            // its coins and for its diamonds.
            const PackageIAP* pack = GameConfigManager::Instance()->GameShopConfig.GetPackageIAP(c.pack);
            ASSERT_NE(pack, nullptr);
            // The comparisons add 1 or 0. A pack without items, coins or diamonds gives just its
            // own cell, and coins add one cell whatever their amount.
            const size_t expectedCells = 1 + pack->ListFishIDItem.size() + pack->ListBladeIDItem.size() +
                                         pack->ListTrailIDItem.size() + (pack->AddCoin > 0) + (pack->AddDiamond > 0);
            EXPECT_EQ(cells.size(), expectedCells) << c.pack;
            EXPECT_GE(cells.size(), c.cells) << c.pack;
            ASSERT_NE(caption, nullptr) << c.cell << " in the receipt of " << c.pack;
            EXPECT_EQ(caption->text, expected) << c.cell;
            // Equal text alone could have been set once for one language; the key shows that the
            // caption is bound to the translation.
            EXPECT_EQ(caption->key, c.key) << "the caption follows the language";
            // Checks that the name is really on screen, not merely held by a text object in the
            // grid.
            EXPECT_TRUE(ShowsText(expected)) << expected;
            const engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
            for (size_t a = 0; a < cells.size(); ++a) {
                const engine::Rect& r = cells[a].second;
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y)
                    << c.pack << ": " << cells[a].first << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
                for (size_t b = a + 1; b < cells.size(); ++b) {
                    const engine::Rect& o = cells[b].second;
                    // Strict comparisons again, so cells that share an edge do not count as
                    // covering each other.
                    EXPECT_FALSE(r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height)
                        << c.pack << ": " << cells[a].first << " covers " << cells[b].first;
                }
            }
            EXPECT_TRUE(ShootScreen(c.shot));
        }
    }
}
