// The screen ad facade over the desktop SDK: rewards at once on "common", the ad panel with
// muted sound on other channels, and the "no ad" message for failed or missing ads.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "sdk/ads/ADManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"
#include "engine/Scene.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/desktop/DesktopAdPanel.h"

namespace {

// Ad requests go in through the facades and run on the simulated SDK, while each test counts
// callbacks and watches the listener pause, the ad on show and the popups recorded by the fixture.
// The channel and the scripted ad behaviour reach the SDK through Boot, so a test finishes its
// config first and requests ads afterwards. Checks made right after a request see what the call
// did by itself; checks after some frames see what the running ad did. Several tests run extra
// frames at the end so that a late or repeated callback would still be counted.
constexpr int kLoadingAds = GUIName::GUI_LoadingAdsHandler;

class ScreenAdFacadeTest : public SdkTest {
protected:
    int readyAsked = 0;
    // Puts a counting wrapper around the bridge's isAdReady and passes the call on, so readiness
    // answers stay as they were. The old handler has to be fetched before Def, because the wrapper
    // needs it to forward to.
    void CountReadiness() {
        auto cls = engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass);
        auto original = cls->Find("isAdReady");
        cls->Def("isAdReady", [this, original](const engine::NativeArgs& a) {
            ++readyAsked;
            return original(a);
        });
    }
};

TEST_F(ScreenAdFacadeTest, CommonChannelGrantsBeforeTheCallReturnsWithoutAskingTheSdk) {
    Boot(Config("common"));
    CountReadiness();
    int success = 0, failure = 0;
    QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++success; }, [&] { ++failure; });
    // Checked before any frame has run, so the reward must have been granted inside the call
    // itself.
    EXPECT_EQ(success, 1);
    EXPECT_EQ(readyAsked, 0);
    // A reward granted a second time from a later frame would show up here.
    Frames(3);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 0);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
    EXPECT_TRUE(screens.popups.empty());
}

TEST_F(ScreenAdFacadeTest, OtherChannelShowsTheAdPanelMutedAndRewardsOnceWhenItCloses) {
    Boot(Config("oppo"));
    CountReadiness();
    int success = 0, failure = 0;
    QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++success; }, [&] { ++failure; });

    EXPECT_GT(readyAsked, 0);
    // No frame has run since the request: sound is already muted and the panel exists, but the
    // reward is still owed.
    EXPECT_TRUE(Paused());
    ASSERT_NE(DesktopSdk::Instance().ShowingAd(), nullptr);
    EXPECT_NE(engine::GameObject::Find(DesktopAdPanel::kObjectName), nullptr);
    EXPECT_EQ(success, 0);

    // The fixture sets ads to half a second; 120 frames is only a ceiling, and the wait stops as
    // soon as the reward arrives.
    ASSERT_TRUE(FramesUntil([&] { return success > 0; }, 120));
    EXPECT_FALSE(Paused());
    // Keeps running well past the close, so a second reward or a late failure would break the
    // counts below.
    Frames(60);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 0);
    EXPECT_TRUE(screens.popups.empty());
    EXPECT_EQ(engine::GameObject::Find(DesktopAdPanel::kObjectName), nullptr);
}

TEST_F(ScreenAdFacadeTest, TheCloseButtonEndsTheAdEarlyWithoutItsReward) {
    auto cfg = Config("vivo");
    // Far longer than the ten frames waited below, so only the button can explain the ad going
    // away. Set before Boot, which hands the config to the SDK.
    cfg.ads.showSeconds = 100;
    Boot(cfg);
    int success = 0;
    QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++success; });
    // The button's rectangle is read next and needs a layout pass first.
    Frame();  // laid out
    auto* close = engine::GameObject::Find("btnClose");
    ASSERT_NE(close, nullptr);
    engine::Rect r = engine::ui::RectTransform::Of(close)->GetScreenRect();
    // The centre of the button: a rectangle at x 100 with width 40 would be pressed at x 120.
    engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    auto& ui = engine::ui::UISystem::Instance();
    // A click takes both events, the press and the release, at the same point.
    ui.InjectPointer({engine::ui::PointerInput::Kind::Down, at, 0, 0, {}});
    ui.InjectPointer({engine::ui::PointerInput::Kind::Up, at, 0, 0, {}});
    ASSERT_TRUE(FramesUntil([&] { return DesktopSdk::Instance().ShowingAd() == nullptr; }, 10));
    Frames(5);
    EXPECT_EQ(success, 0);
    EXPECT_FALSE(Paused());
}

// One scripted outcome: name becomes the test's suffix, result is the placement's configured
// behaviour, and panelShown says whether an ad is on show when the request returns. A "failure" ad
// opens and then fails, while a "notready" one never opens.
struct FailCase {
    const char* name;
    const char* result;
    bool panelShown;
};

class ScreenAdFailureTest : public SdkTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ScreenAdFailureTest, HidesTheLoadingScreenAndShowsTheNoAdMessageInsteadOfTheCallersAction) {
    auto cfg = Config("xiaomi");
    // Overrides the outcome for this one placement, and must precede Boot to take effect.
    cfg.ads.placements["shop_mfzs"] = GetParam().result;
    Boot(cfg);
    int success = 0, failure = 0;
    QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++success; }, [&] { ++failure; });
    // Read before any frame runs, since a failing ad closes again later.
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd() != nullptr, GetParam().panelShown);
    ASSERT_TRUE(FramesUntil([&] { return !screens.popups.empty(); }, 120));
    // Leaves time for a duplicate popup, which the exact size check below would catch.
    Frames(5);
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0].first, "ID_GUI_COMMON_WARNING_TITLE");
    EXPECT_EQ(screens.popups[0].second, "ID_GUI_COMMON_NOAD_MESSAGE");
    // Counts the entries instead of looking for one, so hiding the loading screen twice fails as
    // well.
    EXPECT_EQ(std::count(screens.hidden.begin(), screens.hidden.end(), kLoadingAds), 1);
    EXPECT_EQ(success, 0);
    // On this path the popup replaces the caller's failure callback. ShowAd differs: AdReplyTest
    // expects its failure callback to run.
    EXPECT_EQ(failure, 0);
    EXPECT_FALSE(Paused());
}

INSTANTIATE_TEST_SUITE_P(Results, ScreenAdFailureTest,
                         ::testing::Values(FailCase{"failure", "failure", true}, FailCase{"notready", "notready", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Malformed answers of the SDK end the waiting ad as a failure instead of passing or crashing.
struct ReplyCase {
    const char* name;
    // Raw text posted as the SDK's answer, exactly as it stands.
    const char* reply;
};

class AdReplyTest : public SdkTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(AdReplyTest, AMalformedResultFailsTheWaitingAdAndRestoresTheSound) {
    Boot(Config("oppo"));
    // The SDK opens the ad but its answer is the one under test.
    engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass)->Def("openAd", [](const engine::NativeArgs&) {
        return engine::NativeValue{};
    });
    int success = 0, failure = 0;
    // The placement matches the adName in the replies, so those that parse do refer to the waiting
    // ad.
    QmAdsManager::Instance()->ShowAd("level_win", [&] { ++success; }, [&] { ++failure; });
    // Sound is muted even though openAd was replaced by a stub, so the muting does not depend on
    // an ad really appearing.
    ASSERT_TRUE(Paused());
    engine::log::Capture cap;
    engine::NativeMessages::Post("ADManager", "VideoCallBack", GetParam().reply);
    Frames(2);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(failure, 1);
    EXPECT_FALSE(Paused());
    // The finished request must leave no callback registered under its name.
    EXPECT_FALSE(ADManager::Instance()->HasCallBack("level_win"));
}

// The first reply lacks its closing brace, so not even the ad's name can be read from it, yet the
// waiting ad must still fail. The others name the ad but carry no result, a text result, or the
// number -5.
INSTANTIATE_TEST_SUITE_P(
    Replies, AdReplyTest,
    ::testing::Values(ReplyCase{"NotJson", "{\"adName\":\"level_win\",\"adResult\":0"},
                      ReplyCase{"MissingResult", "{\"adName\":\"level_win\"}"},
                      ReplyCase{"ResultNotANumber", "{\"adName\":\"level_win\",\"adResult\":\"zero\"}"},
                      ReplyCase{"NotReadyCode", "{\"adName\":\"level_win\",\"adResult\":-5}"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ScreenAdFacadeTest, CutScreenRequestsDoNothingWhileIgnoreNoRewardAdIsSet) {
    Boot(Config("oppo"));
    QmGmManager::Instance()->IgnoreNoRewardAd = true;
    int ran = 0;
    // One delayed and one immediate request; success and failure share a counter, so any callback
    // at all is noticed.
    QmAdsManager::Instance()->ShowCutScreenAdDelay("level_win", true, 1, [&] { ++ran; }, [&] { ++ran; });
    QmAdsManager::Instance()->ShowCutScreenAdDelay("level_win", false, 0, [&] { ++ran; }, [&] { ++ran; });
    // Outlasts the one-second delay, which the tests below see elapse within 90 frames.
    Frames(120);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
}

TEST_F(ScreenAdFacadeTest, ADelayedCutScreenAdOpensAfterItsRealTimeDelayAndCanBeStopped) {
    Boot(Config("oppo"));
    QmGmManager::Instance()->IgnoreNoRewardAd = false;
    auto* qm = QmAdsManager::Instance();
    qm->ShowCutScreenAdDelay("level_win", true, 1, nullptr, nullptr);
    Frames(30);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
    ASSERT_TRUE(FramesUntil([] { return DesktopSdk::Instance().ShowingAd() != nullptr; }, 60));
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd()->placement(), "level_win");
    // The first ad must be gone before the second request, or the last check could not tell the
    // two apart.
    ASSERT_TRUE(FramesUntil([] { return DesktopSdk::Instance().ShowingAd() == nullptr; }, 120));

    qm->ShowCutScreenAdDelay("level_fail", true, 1, nullptr, nullptr);
    // Stopped before any frame runs, so the delay is cancelled while still pending.
    qm->StopCutScreenAdDelay();
    Frames(120);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
}

// The request belongs to the kept facade, not to the screen that made it.
TEST_F(ScreenAdFacadeTest, ADelayedCutScreenAdSurvivesTheScreenThatAskedAndASceneLoad) {
    Boot(Config("oppo"));
    QmGmManager::Instance()->IgnoreNoRewardAd = false;
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    // The Ref tests false once its object is destroyed, which is how the screen's end is confirmed
    // below.
    engine::Ref<engine::GameObject> screen(engine::GameObject::Create("EndGameV2"));
    QmAdsManager::Instance()->ShowCutScreenAdDelay("level_win", true, 1, nullptr, nullptr);
    engine::DestroyImmediate(screen.Get());
    auto op = engine::SceneManager::LoadSceneAsync("Next");
    // The load has to finish while the delay is still running, so that the ad opens in the new
    // scene.
    ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 30));
    EXPECT_FALSE(screen);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
    ASSERT_TRUE(FramesUntil([] { return DesktopSdk::Instance().ShowingAd() != nullptr; }, 90));
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd()->placement(), "level_win");
}

TEST_F(ScreenAdFacadeTest, TheStartUpMakesEveryFacadeOnceOnOneKeptObject) {
    // Found before Boot because the fixture's SetUp has already created the facades.
    engine::GameObject* kept = engine::GameObject::Find(kSdkFacadesObject);
    ASSERT_NE(kept, nullptr);
    Boot(Config("oppo"));
    // Creating them again must change nothing: same object, and still a single QmGmManager.
    SdkCreateFacades();
    EXPECT_EQ(engine::GameObject::Find(kSdkFacadesObject), kept);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<QmGmManager>().size(), 1u);
    EXPECT_EQ(QmGmManager::Instance()->gameObject(), kept);
    EXPECT_EQ(QmAdsManager::Instance()->gameObject(), kept);
    EXPECT_EQ(AdsManager::Instance()->gameObject(), kept);
    EXPECT_EQ(ATTService::Instance()->gameObject(), kept);
    EXPECT_EQ(IAPManager::Instance()->gameObject(), kept);
    EXPECT_EQ(kept->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

}  // namespace

namespace {

// Screens go through the screen manager and sound through the audio controller; neither
// needs to exist for an ad to run its course.
TEST_F(SdkTest, ARewardedVideoRunsItsCourseWithoutScreensOrAudio) {
    RemoveScreens();
    // Both removals come after SetUp built these objects and before Boot, so start-up runs without
    // them too. Paused still works because it reads the listener's state without an instance.
    engine::DestroyImmediate(AudioController::Instance()->gameObject());
    Boot(Config("oppo"));
    int success = 0;
    QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++success; });
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(FramesUntil([&] { return success > 0; }, 120));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(success, 1);
}

}  // namespace
