// Owning no-ads stops the banner, the interstitials and the cut-screen ads of the ad layer
// for good, also a cut-screen ad already waiting for its delay; rewarded videos still play.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/desktop/DesktopAdPanel.h"
#include "sdk/grants/IAPManager.h"

namespace {

// The same ad requests are made before and after buying the no-ads product, and the outcomes are
// compared. Purchases go through IAPManager, which marks the player's record; AdsManager answers
// for banners and interstitials, and QmAdsManager for cut-screen ads and rewarded videos. What
// reaches the player is read from the SDK's showing ad, so frames have to run before a delayed
// request can be judged.
class NoAdsAdLayerTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Boot(Config("oppo"));
        // With this switch off, the purchase is what differs between the two looks.
        QmGmManager::Instance()->IgnoreNoRewardAd = false;
    }
    static void BuyNoAds() { IAPManager::Instance()->BuyProduct("com.kelvane.noads", nullptr); }
    // Whether a cut-screen ad request reaches the SDK's full-screen panel.
    bool CutScreenOpens() {
        QmAdsManager::Instance()->ShowCutScreenAdDelay("level_win", true, 0.2f);
        // The delay of 0.2 s is about 12 frames, so 60 leave ample room for the panel to open.
        bool opened = FramesUntil([] { return DesktopSdk::Instance().ShowingAd() != nullptr; }, 60);
        // An opened ad is given time to close, so the next look cannot mistake it for a new one.
        // If none opened, this returns at once.
        FramesUntil([] { return DesktopSdk::Instance().ShowingAd() == nullptr; }, 120);
        return opened;
    }
};

TEST_F(NoAdsAdLayerTest, BannersInterstitialsAndCutScreensStopOnceNoAdsIsBought) {
    struct Seen {
        bool banner, cutScreen;
        int interstitials;
    };
    auto look = [this] {
        AdsManager* ads = AdsManager::Instance();
        // Hiding first makes the banner state the result of the request that follows and not a
        // leftover.
        ads->HideBannerAds();
        ads->ShowBannerAds();
        const int before = ads->countAds;
        int finished = 0;
        ads->ShowInterstitialAds("", [&](bool) { ++finished; });
        EXPECT_EQ(finished, 1) << "the caller always goes on";
        // Braced initialisers are evaluated from left to right, so the banner is read before the
        // cut-screen request runs any frames.
        return Seen{ads->IsBannerShown(), CutScreenOpens(), ads->countAds - before};
    };
    const Seen before = look();
    EXPECT_TRUE(before.banner);
    EXPECT_TRUE(before.cutScreen);
    EXPECT_EQ(before.interstitials, 1);

    // A banner must be up at the moment of purchase, or the check that it is taken down would
    // prove nothing.
    AdsManager::Instance()->ShowBannerAds();
    BuyNoAds();
    EXPECT_TRUE(UserDataService::Instance()->UserData()->IsNoAds);
    EXPECT_FALSE(AdsManager::Instance()->IsBannerShown()) << "the purchase takes the banner down";
    // Looking twice shows that a refused request does not bring the ads back.
    for (int i = 0; i < 2; ++i) {
        const Seen after = look();
        EXPECT_FALSE(after.banner);
        EXPECT_FALSE(after.cutScreen);
        EXPECT_EQ(after.interstitials, 0);
    }
}

TEST_F(NoAdsAdLayerTest, ACutScreenAdWaitingForItsDelayIsDroppedByThePurchase) {
    QmAdsManager::Instance()->ShowCutScreenAdDelay("level_fail", true, 0.5f);
    // Five of about 30 frames of delay pass, so the purchase lands while the ad is still waiting;
    // the 90 frames after it run well past the moment it was due.
    Frames(5);
    BuyNoAds();
    Frames(90);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
}

TEST_F(NoAdsAdLayerTest, RewardedVideosStillPlayForNoAdsOwners) {
    BuyNoAds();
    int rewarded = 0;
    QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++rewarded; });
    // The panel has to open first and the reward follows later, so owners watch the video and are
    // not paid on request.
    ASSERT_TRUE(FramesUntil([] { return DesktopSdk::Instance().ShowingAd() != nullptr; }, 60));
    ASSERT_TRUE(FramesUntil([&] { return rewarded == 1; }, 200));
}

}  // namespace
