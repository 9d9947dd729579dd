// What each of the 50 products grants, through the real data service, and the offer clocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "SdkFixture.h"
#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "sdk/grants/IAPManager.h"

namespace {

// Purchases are made through IAPManager::BuyProduct and judged by what they leave in the player's
// record, the callbacks, the log and the stored settings. One table, kProducts, states the
// expected grant for each product; it is run against a made-up catalogue, an emptied one and the
// shipped one. The rest moves a fake clock through IAPManager::nowSource to check when offer
// countdowns start, how long they run and that they survive a restart. Catalogue, record and
// settings are shared singletons, so the table loops create a fresh record before each purchase.
enum class Expect { Coins, Diamonds, UnlockAndCoins, NoAdsAndUnlock, NoAdsOnly, XmasTicket, SuperXmas, MidAutumn,
                    ReviveCharm, RecordOnly, Undefined };

// What the grant does with the product's catalogue row: Needed (no row: the purchase fails
// and grants nothing), Unlocks (no row: the grant still runs and the unlock logs it), Unread.
// A product outside the grant table (Undefined) is only recorded as bought, and succeeds.
enum class Row { Needed, Unlocks, Unread };

// The two expectations are independent: grant says what changes in the record, row says what
// happens when the catalogue has no entry for the product.
struct ProductCase {
    const char* key;
    Expect grant;
    Row row;
};

constexpr Row N = Row::Needed, U = Row::Unlocks, X = Row::Unread;

// This table must stay in step with IAPManager::ProductKeys(): both are checked to hold 50 entries
// and each key here is looked up there. A new product therefore needs a row here and a change to
// both counts. A grant that reads its pack must not be marked X, because the shipped catalogue
// test skips the null check for X rows.
const ProductCase kProducts[] = {
    {"1000gold", Expect::Coins, N}, {"2000gold", Expect::Coins, N}, {"5000gold", Expect::Coins, N},
    {"offer1000gold", Expect::Coins, N}, {"origin2000gold", Expect::Coins, N}, {"origin5000gold", Expect::Coins, N},
    {"diamondsmall", Expect::Diamonds, N}, {"diamondmedium", Expect::Diamonds, N},
    {"diamondultra", Expect::Diamonds, N},
    {"noads", Expect::NoAdsAndUnlock, U}, {"megapack", Expect::NoAdsOnly, X},
    {"christmasticket", Expect::XmasTicket, U}, {"discountxmasticket", Expect::XmasTicket, U},
    {"superxmasticket", Expect::SuperXmas, U},
    {"hellochristmas", Expect::UnlockAndCoins, N}, {"discounthellochristmas", Expect::UnlockAndCoins, N},
    {"discountmidautumnticket", Expect::MidAutumn, U}, {"originmidautumnticket", Expect::MidAutumn, U},
    {"revivecharm", Expect::ReviveCharm, X}, {"offerboosterpack", Expect::RecordOnly, X},
    {"instantitem", Expect::Undefined, X}, {"snowmiracle", Expect::Undefined, X},
    {"welcomenewbie", Expect::UnlockAndCoins, N}, {"welcomenewbiediscount", Expect::UnlockAndCoins, N},
    {"thefirstrare", Expect::UnlockAndCoins, N}, {"armsofgod", Expect::UnlockAndCoins, N},
    {"deepbeast", Expect::UnlockAndCoins, N}, {"mightymarine", Expect::UnlockAndCoins, N},
    {"yinyangofthesea", Expect::UnlockAndCoins, N}, {"elemental", Expect::UnlockAndCoins, N},
    {"elementalrare", Expect::UnlockAndCoins, N}, {"newlegendary", Expect::UnlockAndCoins, N},
    {"festive", Expect::UnlockAndCoins, N}, {"gentman", Expect::UnlockAndCoins, N},
    {"snowqueenfish", Expect::UnlockAndCoins, N}, {"snowglobefish", Expect::UnlockAndCoins, N},
    {"sharkjiraofferorigin", Expect::UnlockAndCoins, N}, {"sharkjiraofferdiscount", Expect::UnlockAndCoins, N},
    {"cinderblade", Expect::UnlockAndCoins, N}, {"enchantedblade", Expect::UnlockAndCoins, N},
    {"enginesword", Expect::UnlockAndCoins, N}, {"frostbiteblade", Expect::UnlockAndCoins, N},
    {"moonsickleblade", Expect::UnlockAndCoins, N}, {"dragonbladeorigin", Expect::UnlockAndCoins, N},
    {"dragonbladediscount", Expect::UnlockAndCoins, N}, {"demonblademinigame", Expect::UnlockAndCoins, N},
    {"mjolnirblademinigame", Expect::UnlockAndCoins, N}, {"musclefishminigame", Expect::UnlockAndCoins, N},
    {"plasmablademinigame", Expect::UnlockAndCoins, N}, {"rivenblademinigame", Expect::UnlockAndCoins, N},
};

// Turns "noads" into "com.kelvane.noads". The prefix is 12 characters long, which is what
// substr(12) strips again further down.
std::string Id(const ProductCase& p) { return std::string("com.kelvane.") + p.key; }
// The six other kinds leave the fish, blade and trail lists alone, even when the product's pack
// names items. "megapack" is one: it sets the no-ads flag and unlocks nothing.
bool Unlocks(Expect e) {
    return e == Expect::UnlockAndCoins || e == Expect::NoAdsAndUnlock || e == Expect::XmasTicket ||
           e == Expect::SuperXmas || e == Expect::MidAutumn;
}

bool Has(const std::vector<std::string>& l, const std::string& id) { return std::find(l.begin(), l.end(), id) != l.end(); }

class ProductGrantTest : public SdkTest {
protected:
    // Every product gets a pack with 100 coins, 7 diamonds and one fish, blade and trail
    // named after it; "instantitem" and "snowmiracle" too, though nothing grants them.
    void SetUp() override {
        SdkTest::SetUp();
        auto& shop = GameConfigManager::Instance()->GameShopConfig;
        // The rows already there are dropped so that the amounts below are known exactly and no id
        // appears twice.
        shop.ListPackageIAP.clear();
        for (auto& p : kProducts) {
            PackageIAP pack;
            pack.PackageID = Id(p);
            pack.AddCoin = 100;
            pack.AddDiamond = 7;
            // The item ids carry the product's key, so a grant that read another product's row
            // would not satisfy the checks.
            pack.ListFishIDItem = {std::string("fish_") + p.key};
            pack.ListBladeIDItem = {std::string("blade_") + p.key};
            pack.ListTrailIDItem = {std::string("trail_") + p.key};
            shop.ListPackageIAP.push_back(pack);
        }
    }
};

TEST_F(ProductGrantTest, EveryProductKeyGrantsItsContents) {
    // Both sizes are asserted before the loop; together with the key lookup inside it they catch a
    // product added on one side alone.
    ASSERT_EQ(std::size(kProducts), 50u);
    ASSERT_EQ(IAPManager::ProductKeys().size(), 50u);
    auto* service = UserDataService::Instance();
    for (auto& p : kProducts) {
        SCOPED_TRACE(p.key);
        EXPECT_TRUE(Has(IAPManager::ProductKeys(), p.key));
        // A fresh record per product keeps balances and lists from adding up, so 100 coins means
        // this purchase and not a running total.
        service->CreateNewUserData();
        // The reference is taken after the new record is made, because it has to point at the
        // record that the purchase will change.
        UserData& u = *service->UserData();
        // Fragments already tracked matter to the super ticket alone: it sets the total to 3100
        // and the owned count to 3100 - 250 = 2850, as checked below.
        u.xmas.fragmentTrack = 250;
        const std::string id = Id(p);
        int done = 0, failed = 0;
        // The callback counts only when it names the product that was bought, so a wrong id leaves
        // done at 0. It has to run before BuyProduct returns, since no frame follows.
        IAPManager::Instance()->BuyProduct(id, [&](const std::string& got) { done += got == id; },
                                           [&](const std::string&, const std::string&) { ++failed; });

        bool unlocks = Unlocks(p.grant);
        bool coins = p.grant == Expect::Coins || p.grant == Expect::UnlockAndCoins;
        EXPECT_EQ(done, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_TRUE(Has(u.listIAPPurchared, id));
        // Each pack offers 100 coins and 7 diamonds, but the grant kind decides what is paid.
        // "noads" unlocks its items and pays neither, while "hellochristmas" unlocks its items and
        // pays the coins without the diamonds.
        EXPECT_EQ(u.CoinBalance, coins ? 100 : 0);
        EXPECT_EQ(u.DiamondBalance, p.grant == Expect::Diamonds ? 7 : 0);
        EXPECT_EQ(Has(u.listFishUnlocked, std::string("fish_") + p.key), unlocks);
        EXPECT_EQ(Has(u.listBladeUnlocked, std::string("blade_") + p.key), unlocks);
        EXPECT_EQ(Has(u.listTrailUnlocked, std::string("trail_") + p.key), unlocks);
        EXPECT_EQ(u.IsNoAds, p.grant == Expect::NoAdsAndUnlock || p.grant == Expect::NoAdsOnly);
        EXPECT_EQ(u.xmas.isBuyTicket, p.grant == Expect::XmasTicket);
        EXPECT_EQ(u.xmas.isBuyTicketVip, p.grant == Expect::SuperXmas);
        EXPECT_EQ(u.midAutumn.isBuyTicket, p.grant == Expect::MidAutumn);
        EXPECT_EQ(u.isGetRevideCharm, p.grant == Expect::ReviveCharm);
        // The super ticket finishes the whole Christmas track at once, whereas the ordinary ticket
        // sets just its own flag.
        if (p.grant == Expect::SuperXmas) {
            EXPECT_EQ(u.xmas.curLevel, 31);
            EXPECT_TRUE(u.xmas.isDoneProgression);
            EXPECT_EQ(u.xmas.fragmentTotal, 3100);
            EXPECT_EQ(u.xmas.fragmentOwned, 2850);
        }
        // Bought products are in the saved record at once.
        std::string saved = engine::Settings::Instance().GetString("USER_DATA_PREF");
        EXPECT_NE(saved.find(id), std::string::npos);
    }
}

TEST_F(ProductGrantTest, WithoutItsCatalogueRowOnlyAGrantThatNeedsOneFails) {
    auto* service = UserDataService::Instance();
    // With the catalogue emptied the three row kinds part ways. "1000gold" fails, is logged and is
    // not recorded; "noads" succeeds but is logged; "megapack" succeeds with nothing logged.
    GameConfigManager::Instance()->GameShopConfig.ListPackageIAP.clear();
    for (auto& p : kProducts) {
        SCOPED_TRACE(p.key);
        service->CreateNewUserData();
        const std::string id = Id(p);
        engine::log::Capture cap;
        int done = 0, failed = 0;
        IAPManager::Instance()->BuyProduct(id, [&](const std::string&) { ++done; },
                                           [&](const std::string&, const std::string&) { ++failed; });
        bool granted = p.row != Row::Needed;
        EXPECT_EQ(done, granted ? 1 : 0);
        EXPECT_EQ(failed, granted ? 0 : 1);
        // A failed purchase must stay out of the bought list, or the player would count as owning
        // something that was not granted.
        EXPECT_EQ(Has(service->UserData()->listIAPPurchared, id), granted);
        // Coins and diamonds come from the row, so without one there is no amount to pay, not even
        // for the grants that succeed.
        EXPECT_EQ(service->UserData()->CoinBalance, 0);
        EXPECT_EQ(service->UserData()->DiamondBalance, 0);
        // The line is expected for both kinds that look the row up, whether or not the purchase
        // then goes through.
        EXPECT_EQ(cap.Contains("Package " + id + " has no UnlockData"), p.row != Row::Unread);
    }
}

// The catalogue as shipped, after the start-up pack pass: no product fails or logs for a
// missing row, and each grants the coins, diamonds and catalogue items its row lists.
class ShippedCatalogueGrantTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        auto* config = GameConfigManager::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so the loop does not run on a
        // catalogue that failed to load.
        ASSERT_TRUE(config->LoadAssets());
        // This pass works on the loaded packs, so it has to come after LoadAssets.
        config->InitQmGameConfig();
    }
};

TEST_F(ShippedCatalogueGrantTest, NoProductKeyFailsForAMissingRow) {
    auto* service = UserDataService::Instance();
    auto* config = GameConfigManager::Instance();
    const auto& catalogue = config->FishDataConfig;
    for (auto& p : kProducts) {
        SCOPED_TRACE(p.key);
        const std::string id = Id(p);
        const PackageIAP* pack = config->GameShopConfig.GetPackageIAP(id);
        // Reporting and moving on lists all products without a row in one run, and keeps a null
        // pack away from the code below. X rows may pass with a null pack, because the later uses
        // of pack are confined to grant kinds whose rows are marked N or U.
        if (p.row != Row::Unread && !pack) {
            ADD_FAILURE() << id << " has no catalogue row";
            continue;
        }
        service->CreateNewUserData();
        engine::log::Capture cap;
        int done = 0, failed = 0;
        IAPManager::Instance()->BuyProduct(id, [&](const std::string&) { ++done; },
                                           [&](const std::string&, const std::string&) { ++failed; });
        EXPECT_FALSE(cap.Contains("has no UnlockData"));
        EXPECT_EQ(done, 1);
        EXPECT_EQ(failed, 0);

        const UserData& u = *service->UserData();
        if (p.grant == Expect::Coins) {
            // Without this a row that lists 0 coins would pass the balance check below, since 0
            // granted equals 0 listed.
            EXPECT_GT(pack->AddCoin, 0);
        }
        if (p.grant == Expect::Diamonds) {
            EXPECT_GT(pack->AddDiamond, 0);
        }
        bool coins = p.grant == Expect::Coins || p.grant == Expect::UnlockAndCoins;
        EXPECT_EQ(u.CoinBalance, coins ? pack->AddCoin : 0);
        EXPECT_EQ(u.DiamondBalance, p.grant == Expect::Diamonds ? pack->AddDiamond : 0);
        if (!Unlocks(p.grant)) continue;
        if (p.grant == Expect::UnlockAndCoins) {
            // A pack sold for its items must list at least one, or the loops below would have
            // nothing to check. Tickets and "noads" are not held to this.
            EXPECT_FALSE(pack->ListFishIDItem.empty() && pack->ListBladeIDItem.empty() && pack->ListTrailIDItem.empty());
        }
        // Two separate demands: the id must exist in the shop catalogue, and the purchase must
        // have unlocked it. An id without a catalogue entry would give the player nothing to use.
        for (auto& f : pack->ListFishIDItem) {
            EXPECT_NE(catalogue.GetFishShopById(f), nullptr) << f;
            EXPECT_TRUE(service->IsFishUnlocked(f)) << f;
        }
        for (auto& b : pack->ListBladeIDItem) {
            EXPECT_NE(catalogue.GetBladeShopById(b), nullptr) << b;
            EXPECT_TRUE(service->IsBladeUnlocked(b)) << b;
        }
        for (auto& t : pack->ListTrailIDItem) {
            EXPECT_NE(catalogue.GetTrailShopById(t), nullptr) << t;
            EXPECT_TRUE(service->IsTrailUnlocked(t)) << t;
        }
    }
}

// The instant unlock buys a product nothing grants and unlocks on its own after success.
TEST_F(ProductGrantTest, AProductOutsideTheGrantTableIsLoggedRecordedAndReportsSuccess) {
    auto* service = UserDataService::Instance();
    // The first two have a pack from SetUp and the third is in neither table nor catalogue. The
    // same result for all three shows that the pack plays no part.
    for (const char* id : {"com.kelvane.instantitem", "com.kelvane.snowmiracle", "com.kelvane.notinthestore"}) {
        SCOPED_TRACE(id);
        service->CreateNewUserData();
        engine::log::Capture cap;
        std::vector<std::string> done;
        int failed = 0;
        IAPManager::Instance()->BuyProduct(id, [&](const std::string& got) { done.push_back(got); },
                                           [&](const std::string&, const std::string&) { ++failed; });
        // Comparing the whole vector checks the id and that the callback ran exactly once.
        EXPECT_EQ(done, std::vector<std::string>{id});
        EXPECT_EQ(failed, 0);
        EXPECT_TRUE(cap.Contains(std::string("Need to define product ID ") + id));
        const UserData& u = *service->UserData();
        EXPECT_TRUE(Has(u.listIAPPurchared, id));
        EXPECT_EQ(u.CoinBalance, 0);
        EXPECT_FALSE(Has(u.listFishUnlocked, "fish_" + std::string(id).substr(12)));  // its pack is not read
        EXPECT_NE(engine::Settings::Instance().GetString("USER_DATA_PREF").find(id), std::string::npos);
    }
}

TEST_F(ProductGrantTest, BuyingTwiceGrantsAgain) {
    auto* iap = IAPManager::Instance();
    // A null success callback is allowed, and the failure callback may be left out.
    iap->BuyProduct("com.kelvane.diamondsmall", nullptr);
    iap->BuyProduct("com.kelvane.diamondsmall", nullptr);
    // Two purchases of 7 diamonds give 14, while the bought list keeps the id once. The list
    // therefore tells whether a product was bought, not how many times.
    EXPECT_EQ(UserDataService::Instance()->UserData()->DiamondBalance, 14);
    EXPECT_EQ(UserDataService::Instance()->UserData()->listIAPPurchared.size(), 1u);
}

class OfferClockTest : public SdkTest {
protected:
    void TearDown() override {
        // The clock lambdas capture a local t0 by reference, so they must not outlive the test
        // body that holds it.
        IAPManager::nowSource = nullptr;
        // The reopen test keeps its database inside dataDir, so the settings are closed before the
        // base class tears down.
        engine::Settings::Instance().Close();
        SdkTest::TearDown();
    }
};

TEST_F(OfferClockTest, ClocksSurviveAReopenOfTheSettings) {
    auto db = dataDir / "settings.db";
    auto& settings = engine::Settings::Instance();
    ASSERT_TRUE(settings.Open(db));
    // The quarter second is deliberate: the start is stored as text, and dropping the fraction
    // would give 82799.75 seconds left instead of 82800.
    auto t0 = IAPManager::Clock::time_point(std::chrono::seconds(1798684200)) + std::chrono::microseconds(250000);
    IAPManager::nowSource = [&] { return t0; };
    const std::string gold = "com.kelvane.offer1000gold", xmas = "com.kelvane.discounthellochristmas";
    // An offer whose clock was not started is inactive, even though it has a known duration.
    EXPECT_FALSE(IAPManager::IsPackActived(gold));
    IAPManager::SetPackExpire(gold);
    IAPManager::SetPackExpire(xmas);

    settings.Close();  // the program ends
    // Start times are also cached in memory. Without this the checks below could be answered from
    // the cache and would prove nothing about the file.
    IAPManager::ClearExpireCache();
    ASSERT_TRUE(settings.Open(db));
    IAPManager::nowSource = [&] { return t0 + std::chrono::seconds(3600); };
    EXPECT_TRUE(IAPManager::IsPackActived(gold));
    EXPECT_TRUE(IAPManager::IsPackActived(xmas));
    // The gold offer runs 86400 s, so an hour in it has 82800 left; the Christmas offer runs
    // 259200 s and has 255600 left.
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack(gold), 86400.0 - 3600.0);
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack(xmas), 259200.0 - 3600.0);
    IAPManager::nowSource = [&] { return t0 + std::chrono::seconds(90000); };
    // Time left is not clamped at zero: 86400 - 90000 = -3600, so a caller has to expect negative
    // values after expiry.
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack(gold), -3600.0);
}

TEST_F(OfferClockTest, ACorruptStoredStartCountsFromNowAndAnUnknownProductHasNoClock) {
    auto t0 = IAPManager::Clock::time_point(std::chrono::seconds(1798684200));
    IAPManager::nowSource = [&] { return t0; };
    engine::Settings::Instance().SetString("IAP_Expire_com.kelvane.offer1000gold", "yesterday-ish");
    // Text that cannot be read as a time is treated as a start at the current moment, which gives
    // the full 86400 seconds.
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack("com.kelvane.offer1000gold"), 86400.0);
    // This stored start is well formed, so it is the lack of a duration for the product that makes
    // it inactive with 0 seconds left.
    engine::Settings::Instance().SetString("IAP_Expire_com.kelvane.noads", IAPManager::FormatTime(t0));
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.noads"));
    EXPECT_EQ(IAPManager::GetTimeLeftPack("com.kelvane.noads"), 0);
}

TEST_F(OfferClockTest, StartUpRulesStartEachClockOnceAndNeverRestartIt) {
    auto t0 = IAPManager::Clock::time_point(std::chrono::seconds(1798684200));
    IAPManager::nowSource = [&] { return t0; };
    auto* u = UserDataService::Instance()->UserData();
    // Neither rule is met yet, so this call must leave both offers without a clock.
    IAPManager::CheckOfferClocks();
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.offer1000gold"));
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.discounthellochristmas"));
    // Passing the "atlantic" map starts the gold offer; the event level on the next line starts
    // the Christmas one.
    u->listMapPassProgression.push_back("atlantic");
    u->CurrentLvChrismasEventProgression = 10;  // the remote DiscountHelloChristmas default
    IAPManager::CheckOfferClocks();
    // The third check comes 100 s after the start. A restarted clock would show the full 86400,
    // while an untouched one shows 86400 - 100 = 86300.
    IAPManager::nowSource = [&] { return t0 + std::chrono::seconds(100); };
    IAPManager::CheckOfferClocks();
    // With the cache cleared the values come from the settings, so the stored start is shown to be
    // untouched too.
    IAPManager::ClearExpireCache();
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack("com.kelvane.offer1000gold"), 86300.0);
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack("com.kelvane.discounthellochristmas"), 259100.0);
}

// The store facade exists from the start-up's first frame; its clocks wait for the record.
TEST_F(OfferClockTest, TheFacadeStartsTheClocksOnceTheSavedRecordIsLoaded) {
    auto t0 = IAPManager::Clock::time_point(std::chrono::seconds(1798684200));
    IAPManager::nowSource = [&] { return t0; };
    auto* service = UserDataService::Instance();
    // Dropping the record recreates the moment in start-up when the facade is alive but the save
    // is not loaded. The frames below must then pass without touching it.
    service->userData.reset();
    ASSERT_NE(IAPManager::Instance(), nullptr);
    Frames(3);
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.offer1000gold"));
    // The map is added to the record before any frame runs, so the facade first sees a record that
    // already meets the gold rule.
    service->CreateNewUserData()->listMapPassProgression.push_back("atlantic");
    Frames(2);
    EXPECT_TRUE(IAPManager::IsPackActived("com.kelvane.offer1000gold"));
    // The Christmas level was not raised, so the two rules are shown to act separately.
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.discounthellochristmas"));
    EXPECT_EQ(engine::Settings::Instance().GetString("IAP_Expire_com.kelvane.offer1000gold"), IAPManager::FormatTime(t0));
}

}  // namespace
