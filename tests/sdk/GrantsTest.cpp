// What each of the 50 products grants, through the real data service, and the offer clocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "SdkFixture.h"
#include "data/config/GameConfigManager.h"
#include "engine/Settings.h"
#include "sdk/grants/IAPManager.h"

namespace {

enum class Expect { Coins, Diamonds, UnlockAndCoins, NoAdsAndUnlock, NoAdsOnly, XmasTicket, SuperXmas, MidAutumn,
                    ReviveCharm, RecordOnly, Undefined };

struct ProductCase {
    const char* key;
    Expect grant;
};

const ProductCase kProducts[] = {
    {"1000gold", Expect::Coins}, {"2000gold", Expect::Coins}, {"5000gold", Expect::Coins},
    {"offer1000gold", Expect::Coins}, {"origin2000gold", Expect::Coins}, {"origin5000gold", Expect::Coins},
    {"diamondsmall", Expect::Diamonds}, {"diamondmedium", Expect::Diamonds}, {"diamondultra", Expect::Diamonds},
    {"noads", Expect::NoAdsAndUnlock}, {"megapack", Expect::NoAdsOnly},
    {"christmasticket", Expect::XmasTicket}, {"discountxmasticket", Expect::XmasTicket},
    {"superxmasticket", Expect::SuperXmas},
    {"hellochristmas", Expect::UnlockAndCoins}, {"discounthellochristmas", Expect::UnlockAndCoins},
    {"discountmidautumnticket", Expect::MidAutumn}, {"originmidautumnticket", Expect::MidAutumn},
    {"revivecharm", Expect::ReviveCharm}, {"offerboosterpack", Expect::RecordOnly},
    {"instantitem", Expect::Undefined}, {"snowmiracle", Expect::Undefined},
    {"welcomenewbie", Expect::UnlockAndCoins}, {"welcomenewbiediscount", Expect::UnlockAndCoins},
    {"thefirstrare", Expect::UnlockAndCoins}, {"armsofgod", Expect::UnlockAndCoins},
    {"deepbeast", Expect::UnlockAndCoins}, {"mightymarine", Expect::UnlockAndCoins},
    {"yinyangofthesea", Expect::UnlockAndCoins}, {"elemental", Expect::UnlockAndCoins},
    {"elementalrare", Expect::UnlockAndCoins}, {"newlegendary", Expect::UnlockAndCoins},
    {"festive", Expect::UnlockAndCoins}, {"gentman", Expect::UnlockAndCoins},
    {"snowqueenfish", Expect::UnlockAndCoins}, {"snowglobefish", Expect::UnlockAndCoins},
    {"sharkjiraofferorigin", Expect::UnlockAndCoins}, {"sharkjiraofferdiscount", Expect::UnlockAndCoins},
    {"cinderblade", Expect::UnlockAndCoins}, {"enchantedblade", Expect::UnlockAndCoins},
    {"enginesword", Expect::UnlockAndCoins}, {"frostbiteblade", Expect::UnlockAndCoins},
    {"moonsickleblade", Expect::UnlockAndCoins}, {"dragonbladeorigin", Expect::UnlockAndCoins},
    {"dragonbladediscount", Expect::UnlockAndCoins}, {"demonblademinigame", Expect::UnlockAndCoins},
    {"mjolnirblademinigame", Expect::UnlockAndCoins}, {"musclefishminigame", Expect::UnlockAndCoins},
    {"plasmablademinigame", Expect::UnlockAndCoins}, {"rivenblademinigame", Expect::UnlockAndCoins},
};

bool Has(const std::vector<std::string>& l, const std::string& id) { return std::find(l.begin(), l.end(), id) != l.end(); }

class ProductGrantTest : public SdkTest {
protected:
    // Every product gets a pack with 100 coins, 7 diamonds and one fish, blade and trail
    // named after it; "instantitem" and "snowmiracle" too, though nothing grants them.
    void SetUp() override {
        SdkTest::SetUp();
        auto& shop = GameConfigManager::Instance()->GameShopConfig;
        shop.ListPackageIAP.clear();
        for (auto& p : kProducts) {
            PackageIAP pack;
            pack.PackageID = std::string("com.kelvane.") + p.key;
            pack.AddCoin = 100;
            pack.AddDiamond = 7;
            pack.ListFishIDItem = {std::string("fish_") + p.key};
            pack.ListBladeIDItem = {std::string("blade_") + p.key};
            pack.ListTrailIDItem = {std::string("trail_") + p.key};
            shop.ListPackageIAP.push_back(pack);
        }
    }
};

TEST_F(ProductGrantTest, EveryProductKeyGrantsItsContents) {
    ASSERT_EQ(std::size(kProducts), 50u);
    ASSERT_EQ(IAPManager::ProductKeys().size(), 50u);
    auto* service = UserDataService::Instance();
    for (auto& p : kProducts) {
        SCOPED_TRACE(p.key);
        EXPECT_TRUE(Has(IAPManager::ProductKeys(), p.key));
        service->CreateNewUserData();
        UserData& u = *service->UserData();
        u.xmas.fragmentTrack = 250;
        const std::string id = std::string("com.kelvane.") + p.key;
        int done = 0, failed = 0;
        IAPManager::Instance()->BuyProduct(id, [&](const std::string& got) { done += got == id; },
                                           [&](const std::string&, const std::string&) { ++failed; });

        bool unlocks = p.grant == Expect::UnlockAndCoins || p.grant == Expect::NoAdsAndUnlock ||
                       p.grant == Expect::XmasTicket || p.grant == Expect::SuperXmas || p.grant == Expect::MidAutumn;
        bool coins = p.grant == Expect::Coins || p.grant == Expect::UnlockAndCoins;
        bool defined = p.grant != Expect::Undefined;
        EXPECT_EQ(done, defined ? 1 : 0);
        EXPECT_EQ(failed, defined ? 0 : 1);
        EXPECT_EQ(Has(u.listIAPPurchared, id), defined);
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
        if (p.grant == Expect::SuperXmas) {
            EXPECT_EQ(u.xmas.curLevel, 31);
            EXPECT_TRUE(u.xmas.isDoneProgression);
            EXPECT_EQ(u.xmas.fragmentTotal, 3100);
            EXPECT_EQ(u.xmas.fragmentOwned, 2850);
        }
        // Granted products are in the saved record at once.
        if (defined) {
            std::string saved = engine::Settings::Instance().GetString("USER_DATA_PREF");
            EXPECT_NE(saved.find(id), std::string::npos);
        }
    }
}

TEST_F(ProductGrantTest, ACoinPackWithoutCatalogueRecordFailsAndGrantsNothing) {
    auto& list = GameConfigManager::Instance()->GameShopConfig.ListPackageIAP;
    std::erase_if(list, [](const PackageIAP& p) { return p.PackageID == "com.kelvane.5000gold"; });
    int done = 0, failed = 0;
    IAPManager::Instance()->BuyProduct("com.kelvane.5000gold", [&](const std::string&) { ++done; },
                                       [&](const std::string&, const std::string&) { ++failed; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(UserDataService::Instance()->UserData()->CoinBalance, 0);
    EXPECT_TRUE(UserDataService::Instance()->UserData()->listIAPPurchared.empty());
}

TEST_F(ProductGrantTest, BuyingTwiceGrantsAgain) {
    auto* iap = IAPManager::Instance();
    iap->BuyProduct("com.kelvane.diamondsmall", nullptr);
    iap->BuyProduct("com.kelvane.diamondsmall", nullptr);
    EXPECT_EQ(UserDataService::Instance()->UserData()->DiamondBalance, 14);
    EXPECT_EQ(UserDataService::Instance()->UserData()->listIAPPurchared.size(), 1u);
}

class OfferClockTest : public SdkTest {
protected:
    void TearDown() override {
        IAPManager::nowSource = nullptr;
        engine::Settings::Instance().Close();
        SdkTest::TearDown();
    }
};

TEST_F(OfferClockTest, ClocksSurviveAReopenOfTheSettings) {
    auto db = dataDir / "settings.db";
    auto& settings = engine::Settings::Instance();
    ASSERT_TRUE(settings.Open(db));
    auto t0 = IAPManager::Clock::time_point(std::chrono::seconds(1798684200)) + std::chrono::microseconds(250000);
    IAPManager::nowSource = [&] { return t0; };
    const std::string gold = "com.kelvane.offer1000gold", xmas = "com.kelvane.discounthellochristmas";
    EXPECT_FALSE(IAPManager::IsPackActived(gold));
    IAPManager::SetPackExpire(gold);
    IAPManager::SetPackExpire(xmas);

    settings.Close();  // the program ends
    IAPManager::ClearExpireCache();
    ASSERT_TRUE(settings.Open(db));
    IAPManager::nowSource = [&] { return t0 + std::chrono::seconds(3600); };
    EXPECT_TRUE(IAPManager::IsPackActived(gold));
    EXPECT_TRUE(IAPManager::IsPackActived(xmas));
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack(gold), 86400.0 - 3600.0);
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack(xmas), 259200.0 - 3600.0);
    IAPManager::nowSource = [&] { return t0 + std::chrono::seconds(90000); };
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack(gold), -3600.0);
}

TEST_F(OfferClockTest, ACorruptStoredStartCountsFromNowAndAnUnknownProductHasNoClock) {
    auto t0 = IAPManager::Clock::time_point(std::chrono::seconds(1798684200));
    IAPManager::nowSource = [&] { return t0; };
    engine::Settings::Instance().SetString("IAP_Expire_com.kelvane.offer1000gold", "yesterday-ish");
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack("com.kelvane.offer1000gold"), 86400.0);
    engine::Settings::Instance().SetString("IAP_Expire_com.kelvane.noads", IAPManager::FormatTime(t0));
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.noads"));
    EXPECT_EQ(IAPManager::GetTimeLeftPack("com.kelvane.noads"), 0);
}

TEST_F(OfferClockTest, StartUpRulesStartEachClockOnceAndNeverRestartIt) {
    auto t0 = IAPManager::Clock::time_point(std::chrono::seconds(1798684200));
    IAPManager::nowSource = [&] { return t0; };
    auto* u = UserDataService::Instance()->UserData();
    IAPManager::CheckOfferClocks();
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.offer1000gold"));
    EXPECT_FALSE(IAPManager::IsPackActived("com.kelvane.discounthellochristmas"));
    u->listMapPassProgression.push_back("atlantic");
    u->CurrentLvChrismasEventProgression = 10;  // the remote DiscountHelloChristmas default
    IAPManager::CheckOfferClocks();
    IAPManager::nowSource = [&] { return t0 + std::chrono::seconds(100); };
    IAPManager::CheckOfferClocks();
    IAPManager::ClearExpireCache();
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack("com.kelvane.offer1000gold"), 86300.0);
    EXPECT_DOUBLE_EQ(IAPManager::GetTimeLeftPack("com.kelvane.discounthellochristmas"), 259100.0);
}

}  // namespace
