// The desktop SDK's behaviour file, channel services and the bridge's class loading.
#include <gtest/gtest.h>

#include <fstream>

#include "SdkFixture.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/PayManager.h"
#include "sdk/bridge/SdkSecrets.h"
#include "sdk/bridge/ToolManager.h"
#include "sdk/bridge/YtManager.h"
#include "sdk/desktop/SystemBrowser.h"

namespace {

// Settings text goes in at one end of the desktop SDK and the answers are read at the other:
// through the game-side managers, the installed config, or captured log lines. A configuration has
// to be installed, by DesktopSdk::Install or the Boot helper, before a manager is asked for the
// values it carries. The bridge tests instead swap the registered native classes and watch which
// target AndroidBridge settles on. The SDK, the class registry, the bridge and the browser
// launcher are process-wide state, so what one test leaves in them could reach the next.
class DesktopSdkTest : public SdkTest {
protected:
    void TearDown() override {
        // The launcher installed by the channel page test captures a local vector by reference, so
        // it has to be dropped before anything else could call it.
        SystemBrowser::launcher = nullptr;
        SdkTest::TearDown();
    }
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the caller loads it. Opening it truncates, which lets one test write several files in
    // turn.
    void Write(const std::string& text) { std::ofstream(dataDir / SdkConfig::kFileName) << text; }
};

TEST_F(DesktopSdkTest, WithoutAFileTheSdkAnswersItsDefaults) {
    SdkConfig c = SdkConfig::LoadFromDataFolder();
    EXPECT_EQ(c.channel, "common");
    EXPECT_FALSE(c.projectId.empty());
    EXPECT_EQ(c.remote.at("isShowMore"), "True");
    // A placement that nothing configures counts as a successful ad.
    EXPECT_EQ(c.OutcomeOf("shop_mfzs"), SdkConfig::AdOutcome::Success);
}

TEST_F(DesktopSdkTest, AFileThatDoesNotParseIsLoggedAndTheDefaultsKept) {
    // The text breaks off after a complete channel pair. The answer must still be "common", so
    // nothing read before the error may leak into the result.
    Write("{\"channel\": \"oppo\", ");
    engine::log::Capture cap;
    SdkConfig c = SdkConfig::LoadFromDataFolder();
    EXPECT_EQ(c.channel, "common");
    EXPECT_TRUE(cap.Contains("not a valid settings file"));
}

TEST_F(DesktopSdkTest, AFileSetsChannelSwitchesAndPlacementResults) {
    Write(R"({"channel":"vivo","remote":{"OpenCyclicAd":"True","extrawinTimer":"30"},
              "ads":{"readySeconds":0,"placements":{"box_mfzs":"notready","pass_mfzs":"failure"}}})");
    // Install without an argument takes its settings from the data folder, so the file has to be
    // written first.
    DesktopSdk::Instance().Install();
    SdkBoot();
    EXPECT_EQ(YtManager::GetChannel(), "vivo");
    EXPECT_EQ(YtManager::GetQmEmail(), SdkConfig{}.remote.at("Email"));  // unlisted switches keep their defaults
    // Starting at 0 shows that the 30 comes back through the reference parameter, converted from
    // the text "30" in the file.
    float interval = 0;
    EXPECT_TRUE(YtManager::CheckOpenCyclicCutScreenAd(interval));
    EXPECT_EQ(interval, 30);
    auto& sdk = DesktopSdk::Instance().config();
    EXPECT_EQ(sdk.OutcomeOf("box_mfzs"), SdkConfig::AdOutcome::NotReady);
    EXPECT_EQ(sdk.OutcomeOf("pass_mfzs"), SdkConfig::AdOutcome::Failure);
}

// Both values are text, as in the remote settings map; turning the timer into a number is the job
// of the call under test.
struct SwitchCase {
    const char* openCyclic;
    const char* timer;
    bool on;
};
class CyclicSwitchTest : public SdkTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CyclicSwitchTest, OnlyExactlyTrueWithAPositiveNumberTurnsTheTimedAdOn) {
    auto cfg = Config("common");
    cfg.remote["OpenCyclicAd"] = GetParam().openCyclic;
    cfg.remote["extrawinTimer"] = GetParam().timer;
    Boot(cfg);
    float interval = -1;
    EXPECT_EQ(YtManager::CheckOpenCyclicCutScreenAd(interval), GetParam().on);
}

// The cases that stay off break one condition at a time. "true" and "False" come with a valid 45,
// so the switch text alone decides, case included; "soon", "0" and the empty timer come with a
// valid "True", so the number alone decides.
INSTANTIATE_TEST_SUITE_P(Switches, CyclicSwitchTest,
                         ::testing::Values(SwitchCase{"True", "45.5", true}, SwitchCase{"true", "45", false},
                                           SwitchCase{"True", "soon", false}, SwitchCase{"True", "0", false},
                                           SwitchCase{"True", "", false}, SwitchCase{"False", "45", false}));

TEST_F(DesktopSdkTest, ChannelPagesOpenInTheBrowserWhenConfiguredElseAreLogged) {
    std::vector<std::string> opened;
    // Stands in for the real browser: it records the address and returns true without starting
    // anything.
    SystemBrowser::launcher = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    auto cfg = Config("oppo");
    // Three page states are in play: a web address that opens, a script address that is refused,
    // and a user agreement left unset, which is logged.
    cfg.pages.privacyPolicy = "https://example.org/privacy";
    cfg.pages.moreGames = "javascript:alert(1)";
    Boot(cfg);
    engine::log::Capture cap;
    YtManager::OpenPrivacyPolicy();
    YtManager::OpenUserAgreement();
    YtManager::OpenMore();
    PayManager::Instance()->OpenExitGame();
    // Comparing the whole list also proves that the unset page, the script address and
    // OpenExitGame did not reach the launcher.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(cap.Contains("user agreement (no page configured)"));
    EXPECT_TRUE(cap.Contains("refusing to open"));
    EXPECT_FALSE(PayManager::Instance()->IsSupportExit());
}

TEST(SystemBrowserTest, OnlyPlainWebAddressesAreOpenable) {
    EXPECT_TRUE(SystemBrowser::IsOpenableUrl("https://example.org/a?b=c"));
    EXPECT_TRUE(SystemBrowser::IsOpenableUrl("HTTP://example.org"));
    EXPECT_FALSE(SystemBrowser::IsOpenableUrl("file:///etc/passwd"));
    EXPECT_FALSE(SystemBrowser::IsOpenableUrl("https://example.org/ --new-window"));
    EXPECT_FALSE(SystemBrowser::IsOpenableUrl("https://"));
    EXPECT_FALSE(SystemBrowser::IsOpenableUrl("-https://x"));
}

class PauseProbe : public engine::Component {
public:
    int pauses = 0;

protected:
    // Adding the bool counts pauses and ignores resumes: true adds 1, false adds 0.
    void OnApplicationPause(bool p) override { pauses += p; }
};

TEST_F(DesktopSdkTest, ApplicationExitPausesThenQuits) {
    Boot(Config("common"));
    auto* probe = engine::GameObject::Create("probe")->AddComponent<PauseProbe>();
    // No frame runs between this call and the checks, so the pause message and the quit request
    // must both be out when it returns.
    ToolManager::Instance()->ApplicationExit();
    EXPECT_EQ(probe->pauses, 1);
    EXPECT_TRUE(engine::Engine::Instance().IsQuitting());
}

TEST_F(DesktopSdkTest, PublisherIdsAndAddressesComeFromSettingsAndAreNeverLogged) {
    // The capture opens before Boot so that the start-up lines are searched as well.
    engine::log::Capture cap;
    Boot(Config("common"));
    EXPECT_TRUE(DesktopSdk::Instance().HasGameSystemUrl());
    for (auto& secret : {SdkSecrets::GameSystemUrl(), SdkSecrets::AppId(), SdkSecrets::TestProjectId()})
        EXPECT_FALSE(cap.Contains(secret)) << secret;
    EXPECT_EQ(YtManager::Instance->AppID, SdkSecrets::AppId());
    // The id was already read above, so getting 777 now shows that it is looked up in the settings
    // on each call and not remembered from the first.
    engine::Settings::Instance().SetString(SdkSecrets::kTestProjectIdKey, "777");
    EXPECT_EQ(SdkSecrets::TestProjectId(), "777");
}

TEST_F(DesktopSdkTest, TheTestProjectGetsRewardsWithoutAds) {
    auto cfg = Config("oppo");
    // A project id equal to the configured test id is what selects the path without ads.
    cfg.projectId = SdkSecrets::TestProjectId();
    Boot(cfg);
    int success = 0;
    // The reward arrives inside this call: success is 1 with no frame run, and no ad panel is
    // showing.
    QmAdsManager::Instance()->ShowRewardedVideoAd("gift_mfzs", [&] { ++success; });
    EXPECT_EQ(success, 1);
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
}

TEST_F(DesktopSdkTest, ASecondInitCreatesNothing) {
    Boot(Config("common"));
    // Both start-up entry points are repeated after Boot has already run them to completion; a
    // second object named "YtManager" would raise the count below to 2.
    YtManager::Init();
    SdkBoot();
    int managers = 0;
    engine::GameObject::ForEachInLoadedScenes(true, [&](engine::GameObject* go) {
        managers += go->name() == "YtManager";
        return false;
    });
    EXPECT_EQ(managers, 1);
}

// ---- the bridge's class loading

class BridgeLoadTest : public SdkTest {};

TEST_F(BridgeLoadTest, ThePrimaryClassIsUsedWithoutWarnings) {
    Boot(Config("common"));
    engine::log::Capture cap;
    // The reset separates two installs with different channels. Answering "oppo" shows that the
    // bridge speaks to the second one and not to the "common" left by Boot.
    SdkReset();
    DesktopSdk::Instance().Install(Config("oppo"));
    EXPECT_EQ(AndroidBridge::Instance().CallFun<std::string>("getChannel"), "oppo");
    EXPECT_FALSE(cap.Contains("can't find"));
}

TEST_F(BridgeLoadTest, TheFallbackClassIsTriedThenTheActivity) {
    auto& reg = engine::NativeClassRegistry::Instance();
    // Emptying the registry removes the primary class, so the lookup has to move on to the
    // fallback.
    reg.Clear();
    reg.Register(AndroidBridge::kFallbackClass).Def("getChannel", [](const engine::NativeArgs&) {
        return engine::NativeValue{std::string("fallback")};
    });
    auto activity = std::make_shared<engine::NativeObject>("activity");
    activity->Def("getChannel", [](const engine::NativeArgs&) { return engine::NativeValue{std::string("activity")}; });
    // The activity is available from the start and answers the same method, so getting "fallback"
    // proves that the class is preferred to it.
    reg.SetCurrentActivity(activity);
    {
        engine::log::Capture cap;
        EXPECT_EQ(AndroidBridge::Instance().CallFun<std::string>("getChannel"), "fallback");
        EXPECT_EQ(cap.Count("can't find"), 1u);
    }
    // The bridge has already settled on the fallback class, so it is reset to make the next
    // Instance() search again.
    SdkReset();
    reg.Clear();
    // The activity is set again after the clear, because an emptied registry has no current
    // activity; the next test depends on that.
    reg.SetCurrentActivity(activity);
    engine::log::Capture cap;
    EXPECT_EQ(AndroidBridge::Instance().CallFun<std::string>("getChannel"), "activity");
    auto lines = cap.Lines();
    // One line is logged for each class that was tried, the primary and the fallback, before the
    // activity is used.
    ASSERT_EQ(cap.Count("can't find"), 2u);
    EXPECT_TRUE(cap.Contains("can't find 'com.tarnell.game.AndroidBridge'"));
    EXPECT_TRUE(cap.Contains("can't find 'androidx.appcompat.app.nat.vm.AB'"));
}

TEST_F(BridgeLoadTest, WithoutAnActivityEveryUseFails) {
    engine::NativeClassRegistry::Instance().Clear();
    // The second round shows that a failed creation leaves no half-made bridge behind: asking
    // again throws again.
    for (int i = 0; i < 2; ++i) {
        try {
            AndroidBridge::Instance();
            FAIL() << "the bridge was made";
        } catch (const engine::NativeError& e) {
            // The text is compared letter by letter, spelling included, so rewording the message
            // breaks this check.
            EXPECT_STREQ(e.what(), "AndroidManger curActivity is null !");
        }
    }
    // The game's managers log the failure and answer the defaults.
    EXPECT_EQ(CoreManager::Create()->GetChannel(), "");
}

TEST_F(BridgeLoadTest, ASecondManagerComponentIsReportedAndADestroyedManagerIsNotRemade) {
    DesktopSdk::Instance().Install(Config("common"));
    auto* a = engine::GameObject::Create("A")->AddComponent<CoreManager>();
    engine::GameObject::Create("B")->AddComponent<CoreManager>();
    {
        engine::log::Capture cap;
        // With two components alive, Instance() reports the clash, settles on the first one made
        // and creates no object of its own.
        EXPECT_EQ(CoreManager::Instance(), a);
        EXPECT_TRUE(cap.Contains("More than 1!"));
        EXPECT_EQ(engine::GameObject::Find("CoreManager"), nullptr);  // nothing made
    }
    engine::DestroyImmediate(a->gameObject());
    // The component on B is still alive, yet Instance() neither falls back to it nor builds a new
    // one once the chosen manager is destroyed.
    EXPECT_EQ(CoreManager::Instance(), nullptr);
}

}  // namespace

TEST_F(DesktopSdkTest, ADeepOrMisspeltFileIsReportedByName) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> logged;
        const char* channel;
    };
    // The brackets balance, so depth alone spoils the first text: 20,000 levels against a limit of
    // 128, and the "oppo" behind them is lost. An unknown key costs only itself, so the second
    // text still yields "oppo" and "chanel" does not override it.
    std::vector<Case> cases = {
        {"nested 20,000 deep",
         "{\"remote\":" + std::string(20000, '[') + std::string(20000, ']') + ",\"channel\":\"oppo\"}",
         {"nested deeper than 128", "not a valid settings file"},
         "common"},
        {"misspelt keys", R"({"channel":"oppo","chanel":"vivo","ads":{"readySecond":1}})",
         {"unknown key 'chanel' in SdkConfig; ignored", "unknown key 'readySecond' in SdkAdBehaviour; ignored"},
         "oppo"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        // A new capture per round keeps the lines of the first case from satisfying the second.
        engine::log::Capture cap;
        SdkConfig cfg = SdkConfig::LoadFromDataFolder();
        EXPECT_EQ(cfg.channel, c.channel) << c.name;
        // The log has to carry the full path of the file, so a player can tell which file to
        // correct.
        EXPECT_TRUE(cap.Contains((dataDir / SdkConfig::kFileName).string())) << c.name;
        for (const auto& l : c.logged) EXPECT_TRUE(cap.Contains(l)) << c.name << ": " << l;
    }
}
