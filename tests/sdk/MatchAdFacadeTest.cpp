// The match ad facade: rewarded videos after a 1 s ad-loading screen, interstitials at once
// and the pacing gate of AdsInterval and AdsFirstShow.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "data/config/FirebaseConfig.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "sdk/ads/AdsManager.h"

namespace {

// Frames are stepped by hand while AdsManager is asked for ads, and the result is read from its
// callbacks, its counters, the screens shown and the music. A rewarded video takes game time to
// finish, whereas an interstitial finishes inside the call. The pacing rests on state kept in the
// manager: CooldownIntervalAds grows while StartCount is set and is compared with the remote
// limits before a full ad is shown.
class MatchAdFacadeTest : public SdkTest {};

TEST_F(MatchAdFacadeTest, RewardedVideoSucceedsAfterItsOneSecondLoadingScreen) {
    auto* ads = AdsManager::Instance();
    int calls = 0;
    bool ok = false;
    // The placeholder makes the later empty string meaningful: it must have been written by the
    // callback.
    std::string error = "unset";
    ads->ShowRewardVideoAds("Revive", [&](bool s, const std::string& e) {
        ++calls;
        ok = s;
        error = e;
    });
    EXPECT_EQ(screens.shown, std::vector<int>{GUIName::GUI_LoadingAdsHandler});
    EXPECT_FALSE(MusicPlaying());
    // Sixty frames make about one second here, so 50 frames are roughly 0.83 s. The 30 allowed
    // next reach about 1.33 s, which brackets the one-second wait.
    Frames(50);  // under a second of game time
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }, 30));
    EXPECT_TRUE(ok);
    EXPECT_EQ(error, "");
    EXPECT_EQ(screens.hidden, std::vector<int>{GUIName::GUI_LoadingAdsHandler});
    EXPECT_TRUE(MusicPlaying());
    // Two more seconds pass to show that the callback is not repeated.
    Frames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(MatchAdFacadeTest, RewardedVideoWithAdsSwitchedOffSucceedsAtOnce) {
    engine::Settings::Instance().SetInt("GameConfig_EnableAds", 0);
    std::string error;
    int calls = 0;
    AdsManager::Instance()->ShowRewardVideoAds("MiniGame_Skip", [&](bool s, const std::string& e) {
        // Success adds 1 and failure 100, so a total of 1 can only mean a single successful call.
        calls += s ? 1 : 100;
        error = e;
    });
    EXPECT_EQ(calls, 1);
    // The text is filled although the call succeeded, so callers must go by the bool and not by an
    // empty error.
    EXPECT_EQ(error, "EnableAds is False");
    EXPECT_TRUE(screens.shown.empty());
}

TEST_F(MatchAdFacadeTest, CooldownCountsWhileStartCountIsSetAndAnInterstitialResetsIt) {
    auto* ads = AdsManager::Instance();
    Frames(30);
    // Half a second passes without StartCount, and the counter has to stay at exactly 0.
    EXPECT_EQ(ads->CooldownIntervalAds, 0);
    ads->StartCount = true;
    Frames(60);
    EXPECT_NEAR(ads->CooldownIntervalAds, 1.0f, 0.05f);
    int finished = 0;
    ads->ShowInterstitialAds("", [&](bool s) { finished += s; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ads->CooldownIntervalAds, 0);
    EXPECT_EQ(ads->countAds, 1);
}

TEST_F(MatchAdFacadeTest, TheCooldownSurvivesASceneLoad) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    // The Ref can be tested after the load, which a raw pointer to a destroyed manager would not
    // allow.
    engine::Ref<AdsManager> ads(AdsManager::Instance());
    ads->StartCount = true;
    Frames(60);
    float before = ads->CooldownIntervalAds;
    EXPECT_GT(before, 0.9f);
    auto op = engine::SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 30));
    ASSERT_TRUE(ads);
    EXPECT_EQ(AdsManager::Instance(), ads.Get());
    // The value must exceed the one from before the load, so the counter went on running and did
    // not start over.
    EXPECT_GT(ads->CooldownIntervalAds, before);
    EXPECT_TRUE(ads->StartCount);
}

TEST_F(MatchAdFacadeTest, NoAdsPlayersStillFinishTheInterstitialWithoutStoppingTheMusic) {
    UserDataService::Instance()->UserData()->IsNoAds = true;
    auto* ads = AdsManager::Instance();
    ads->CooldownIntervalAds = 50;
    // The voice number is kept because a stop and restart would leave the music playing but under
    // a different voice.
    int voice = AudioController::Instance()->pMusic->voice();
    ASSERT_NE(voice, 0);
    int finished = 0;
    ads->ShowInterstitialAds("", [&](bool s) { finished += s; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(AudioController::Instance()->pMusic->voice(), voice);  // never stopped and restarted
    // No ad is counted, yet the cooldown drops from 50 to 0: the skipped ad still restarts the
    // pacing.
    EXPECT_EQ(ads->countAds, 0);
    EXPECT_EQ(ads->CooldownIntervalAds, 0);
}

struct GateCase {
    float cooldown;
    int played;
    bool due;
};

class InterstitialGateTest : public SdkTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGateTest, FollowsAdsIntervalAndAdsFirstShow) {
    fakes.flow.remote.AdsInterval = 30;
    fakes.flow.remote.AdsFirstShow = 3;
    fakes.ProvideFlow();
    auto* ads = AdsManager::Instance();
    // The cooldown is set directly, with StartCount untouched and no frames run, so it holds
    // exactly the case's value.
    ads->CooldownIntervalAds = GetParam().cooldown;
    EXPECT_EQ(ads->IsInterstitialDue(GetParam().played), GetParam().due);
    int closed = 0;
    ads->ShowFullAds(GetParam().played, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->countAds, GetParam().due ? 1 : 0);
    // A refused ad leaves the cooldown as it was, so waiting time is not lost, while the close
    // callback runs either way.
    EXPECT_EQ(ads->CooldownIntervalAds, GetParam().due ? 0 : GetParam().cooldown);
}

// The cooldown must exceed 30, so 31 passes and 30 does not; the games played must reach 3, so 3
// passes and 2 does not.
INSTANTIATE_TEST_SUITE_P(Gate, InterstitialGateTest,
                         ::testing::Values(GateCase{31, 3, true}, GateCase{30, 3, false}, GateCase{31, 2, false},
                                           GateCase{100, 10, true}, GateCase{0, 10, false}));

}  // namespace
