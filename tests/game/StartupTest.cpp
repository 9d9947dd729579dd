// The start-up sequence, scene switches and match launches of the application flow.
#include <algorithm>

#include "data/config/GameConfigManager.h"
#include "data/config/RemoteConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Settings.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "game/match/ArenaSetup.h"
#include "engine/Device.h"
#include "Boot.h"
#include "sdk/SdkBoot.h"
#include "sdk/SdkService.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/desktop/DesktopSdk.h"
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "support/BootFixture.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"

using namespace engine;

namespace {
// A match controller whose set-up throws.
class FailingMatch : public Component, public MatchPort {
public:
    // Answers true so that a launch looking for a match finds this one and goes on to Init.
    bool HasMatch() override { return true; }
    // The text reaches the log behind the name of the launch step, where the test looks for it.
    void Init() override { throw std::runtime_error("no player"); }

protected:
    // The port follows the component's enabled state, so it holds no pointer to this object once
    // its scene is gone.
    void OnEnable() override { Port<MatchPort>::Provide(this); }
    void OnDisable() override { Port<MatchPort>::Withdraw(this); }
};

// SetUp does not start the game: a test calls Boot itself, which leaves room to write preferences
// or install an SDK configuration for the start-up to read.
class StartupTest : public BootedGameTest {
protected:
    StartupTest() : BootedGameTest("startup") {}
    // The leading colons pick the free function; without them the name would resolve to this
    // method.
    void Boot() { ::Boot(BootOptions{true}); }
    // Returns the whole event file as text. A file that does not exist gives an empty string,
    // which one test uses as proof that no start-up ran.
    std::string Statistics() const {
        std::ifstream f(dir / "statistics.jsonl");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // False when the start-up is still running after the limit, so a hang fails the test instead
    // of blocking it.
    bool RunStartup(int limit = 2000) { return FramesUntil(StartupFinished, limit); }
    static GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
};
}  // namespace

TEST_F(StartupTest, FreshInstallRunsTheWholeStartupIntoTheFirstTutorialMatch) {
    // Opened before Boot, since the line it looks for is logged during the start-up.
    log::Capture cap;
    Boot();
    ASSERT_TRUE(RunStartup());
    EXPECT_TRUE(cap.Contains("Gameservice: loading game success !!"));
    std::string stats = Statistics();
    auto loading = stats.find("app_loading_show"), home = stats.find("app_home_show");
    ASSERT_NE(loading, std::string::npos);
    ASSERT_NE(home, std::string::npos);
    // Events are compared by where they first occur in the file, so a smaller offset means an
    // earlier event.
    EXPECT_LT(loading, home);
    GameService* gs = GameService::Instance();
    EXPECT_FLOAT_EQ(gs->progressMax, 1.0f);
    // The end of the start-up does not yet mean that the match scene is active, hence the further
    // wait.
    ASSERT_TRUE(FramesUntil([] { return SceneManager::GetActiveScene()->name() == SceneName::GamePlay; }, 200));
    EXPECT_EQ(gs->GameplayMode, GameMode::Offline);
    // The start-up set the one remote record every module reads.
    ASSERT_NE(gs->FirebaseRemoteConfig, nullptr);
    // Compares addresses: the modules must share the one object, and an equal copy would not do.
    EXPECT_EQ(&CurrentRemoteConfig(), gs->FirebaseRemoteConfig.get());
    // The arena took the match's record at its start: a tutorial match, offline.
    ASSERT_TRUE(FramesUntil([] { return !GameService::Instance()->IsStartLoadGamePlay; }, 60));
    EXPECT_EQ(ArenaSetup::Current().GameplayMode, GameMode::Offline);
    EXPECT_FALSE(ArenaSetup::Current().IsFinishTutorial);
    // The match scene gets the map of the session added to it.
    auto* map = GameConfigManager::Instance()->FishDataConfig.GetMapById(gs->CurrentSession.MapId);
    ASSERT_NE(map, nullptr);
    std::string mapScene = map->AssetId;
    // The scene of a map goes by its AssetId and not by the id in the session, so the catalogue is
    // asked first.
    EXPECT_TRUE(FramesUntil([&] { return SceneManager::GetSceneByName(mapScene) != nullptr; }, 10));
    // The tutorial match counts as a played match as well.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("USER_PLAYED_COUNT"), 1);
    EXPECT_FALSE(gs->CurPoolList.empty());
    // Each pool name the session lists must exist by now.
    for (auto& name : gs->CurPoolList) EXPECT_TRUE(PoolManager::Instance().HasPool(name)) << name;
    // The tutorial match uses the first catalogue fish of the remote configuration's session.
    EXPECT_EQ(gs->CurrentSession.FishId, gs->FirebaseRemoteConfig->sessionTutorial.FishId.front());
}

TEST_F(StartupTest, FinishedTutorialsOpenTheHomeScreen) {
    // Both values go in before Boot, because the start-up reads them to choose between the
    // tutorial match and the home screen.
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
    Boot();
    ASSERT_TRUE(RunStartup());
    // Lets the loading screen finish hiding and the home screen finish showing.
    Frames(60);
    EXPECT_TRUE(Gui()->IsShowed(GUIName::GUI_ChoseFishHandler));
    EXPECT_FALSE(Gui()->IsShowed(GUIName::GUI_LoadingHandler));
    EXPECT_FALSE(GameService::Instance()->IsStartLoadGamePlay);
    // Opening the home screen launches no match, so the count stays where it was.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("USER_PLAYED_COUNT"), 10);
}

TEST_F(StartupTest, TheLoadingBarNeverGoesBackNorPassesItsCeilingAndEndsFull) {
    Boot();
    Frames(2);
    GameService* gs = GameService::Instance();
    float last = gs->progress;
    bool ok = true;
    // The frame limit ends the loop should the start-up never finish; the checks after it then
    // still run.
    for (int i = 0; i < 2000 && !gs->startupFinished; ++i) {
        Frame();
        // The ceiling is read afresh in each frame because it can change during the start-up. The
        // small tolerance absorbs float rounding.
        if (gs->progress + 1e-6f < last || gs->progress > gs->progressMax + 1e-6f) ok = false;
        // At most one full bar per second of frame time.
        if (gs->progress - last > Time::deltaTime() + 1e-5f) ok = false;
        // Stops at the first bad frame, so one failure with its numbers is reported and not one
        // for each later frame.
        if (!ok) {
            ADD_FAILURE() << "frame " << i << " progress " << gs->progress << " last " << last << " max "
                          << gs->progressMax;
            break;
        }
        last = gs->progress;
    }
    EXPECT_TRUE(ok);
    // The bar's speed is limited, so it may still be filling when the start-up reports its end.
    Frames(90);
    EXPECT_FLOAT_EQ(gs->progress, 1.0f);
}

TEST_F(StartupTest, TwoPlayRequestsInOneFrameStartOneLoad) {
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
    Boot();
    ASSERT_TRUE(RunStartup());
    GameService* gs = GameService::Instance();
    int loads = 0;
    // Kept in a variable so that the same delegate can be removed again. It refers to a local
    // counter and must not stay subscribed after the test.
    Delegate<void(Scene*, LoadSceneMode)> count([&](Scene* s, LoadSceneMode) {
        if (s->name() == SceneName::GamePlay) ++loads;
    });
    SceneManager::sceneLoaded += count;
    // No frame runs between the two requests, so the second arrives before the first load can have
    // ended.
    gs->PlayGame("me", "sharky", "woodsword", "atlantic");
    gs->PlayGame("me", "sharky", "woodsword", "atlantic");
    Frames(30);
    SceneManager::sceneLoaded -= count;
    EXPECT_EQ(loads, 1);
    // 10 plus one: the second request must not count a match either.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("USER_PLAYED_COUNT"), 11);
    EXPECT_EQ(ActiveScene(), SceneName::GamePlay);
}

TEST_F(StartupTest, APendingMiniGameOfTheLadderTakesThePlayButton) {
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
    Boot();
    ASSERT_TRUE(RunStartup());
    bool sawMiniGame = false;
    // The scene is registered under the part of the id before the underscore: "Minigame4_2" loads
    // "Minigame4".
    SceneManager::Register("Minigame4", [&](Scene&) { sawMiniGame = true; });
    auto* data = UserDataService::Instance();
    // The current mini game and the ladder's progress name the same id. In this state PlayGame
    // opens the mini game and leaves the map it was asked for.
    data->userData->CurMiniGame = "Minigame4_2";
    data->PassProgressMinigame("Minigame4_2");
    GameService::Instance()->PlayGame("me", "sharky", "woodsword", "atlantic");
    Frames(150);
    EXPECT_TRUE(sawMiniGame);
    EXPECT_EQ(ActiveScene(), "Minigame4");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("USER_PLAYED_COUNT"), 10);  // no match counted
}

TEST_F(StartupTest, HomeFromAMatchLoadsMainAndOpensTheHomeScreen) {
    // With no preferences set the start-up leads into the tutorial match by itself, so the test
    // has a match to leave without calling PlayGame.
    Boot();
    ASSERT_TRUE(RunStartup());
    ASSERT_TRUE(FramesUntil([] { return SceneManager::GetActiveScene()->name() == SceneName::GamePlay; }, 200));
    GameService::Instance()->Home();
    ASSERT_TRUE(FramesUntil([] { return SceneManager::GetActiveScene()->name() == SceneName::Main; }, 30));
    Frames(60);  // the show animation
    EXPECT_TRUE(Gui()->IsShowed(GUIName::GUI_ChoseFishHandler));
}

TEST_F(StartupTest, AFailingLaunchStepIsLoggedWithItsNameAndGoesHome) {
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
    Boot();
    ASSERT_TRUE(RunStartup());
    // Opened after the start-up, so the lines it holds come from the launch under test.
    log::Capture cap;
    // A match scene whose controller fails its set-up.
    SceneManager::Register(SceneName::GamePlay,
                           [](Scene&) { GameObject::Create("GamePlay")->AddComponent<FailingMatch>(); });
    GameService::Instance()->PlayGame("me", "sharky", "woodsword", "atlantic");
    ASSERT_TRUE(FramesUntil([] { return SceneManager::GetActiveScene()->name() == SceneName::Main; }, 120));
    EXPECT_TRUE(cap.Contains("init_gameplay:: no player"));
    // A failed launch has to clear the loading flag as well, or the game would go on counting as
    // loading.
    EXPECT_FALSE(GameService::Instance()->IsStartLoadGamePlay);
}

TEST_F(StartupTest, AnUnknownSceneEndsItsLoadAndSendsThePlayerHome) {
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
    Boot();
    ASSERT_TRUE(RunStartup());
    log::Capture cap;
    GameService::Instance()->PlayMiniGame("Minigame77_1");
    // Waits for the log line and not for a scene: Main is active both before and after the failed
    // load, so it cannot mark the end of it.
    ASSERT_TRUE(FramesUntil([&] { return cap.Contains("Minigame77"); }, 200));
    Frames(60);
    EXPECT_EQ(ActiveScene(), SceneName::Main);
    EXPECT_TRUE(Gui()->IsShowed(GUIName::GUI_ChoseFishHandler));
}


// The SDK facades sit on a kept object: the developer flags the start-up cleared and the ad
// clock are still the start-up's after two match launches.
TEST_F(StartupTest, ASecondMatchLaunchStillShowsACutScreenAdOnAChannelWithAds) {
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
    // Installed before Boot, which has to find the channel and the ad timings in place. With
    // readySeconds at 0 an ad is ready without a wait.
    SdkConfig sdk;
    sdk.channel = "oppo";
    sdk.ads.readySeconds = 0;
    sdk.ads.showSeconds = 0.5f;
    DesktopSdk::Instance().Install(sdk);
    Boot();
    ASSERT_TRUE(RunStartup());
    // A Ref tests false once its object is destroyed, so asserting it again after the launches
    // shows that the same object lived through the scene loads.
    Ref<QmGmManager> flags(QmGmManager::Instance());
    ASSERT_TRUE(flags);
    EXPECT_FALSE(flags->IgnoreNoRewardAd);
    GameService* gs = GameService::Instance();
    for (int launch = 0; launch < 2; ++launch) {
        gs->PlayGame("me", "sharky", "woodsword", "atlantic");
        // Waits for the scene and for the end of the launch. A second PlayGame during the first
        // launch would be dropped, and the count below would be 11 instead of 12.
        ASSERT_TRUE(FramesUntil([&] { return !gs->IsStartLoadGamePlay && ActiveScene() == SceneName::GamePlay; }, 300));
        Frames(5);
    }
    EXPECT_EQ(PlayerPrefsHelper::GetInt("USER_PLAYED_COUNT"), 12);
    ASSERT_TRUE(flags);
    EXPECT_EQ(QmGmManager::Instance(), flags.Get());
    EXPECT_FALSE(QmGmManager::Instance()->IgnoreNoRewardAd);
    // Makes sure that the ad found two lines on comes from this request and not from a launch.
    EXPECT_EQ(DesktopSdk::Instance().ShowingAd(), nullptr);
    QmAdsManager::Instance()->ShowCutScreenAdDelay("level_win", false, 0);
    EXPECT_NE(DesktopSdk::Instance().ShowingAd(), nullptr);
}

TEST_F(StartupTest, PanelActionsWithoutTheGameServiceDoNothing) {
    // A local object, so it has to be withdrawn from the port before the test returns.
    SdkService sdk;  // the SDK layer as the composition root provides it
    Port<SdkPort>::Provide(&sdk);
    // The precondition of the test, asked through TryInstance so that asking does not create the
    // service.
    ASSERT_EQ(GameService::TryInstance(), nullptr);
    std::string scene = ActiveScene();
    // Get returns an object that can be called even though no game service provides the port.
    GameServicePort& flow = Port<GameServicePort>::Get();
    flow.Home();
    flow.SetIsFinishTutorial(true);
    flow.PlayMiniGame("Minigame1_1");
    Port<SdkPort>::Get().HideBannerAds();
    // Gives a scene load or an object creation that was put off to a later frame time to show
    // itself.
    Frames(120);
    // Searches the live objects, so the check cannot itself bring a service into being.
    EXPECT_EQ(GameObject::FindObjectOfType<GameService>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<AdsManager>(), nullptr);
    EXPECT_EQ(ActiveScene(), scene);
    // The call with true above must have stored nothing.
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("IsFinishTutorial"));
    EXPECT_EQ(Statistics(), "");  // no second start-up
    Port<SdkPort>::Withdraw(&sdk);
}

// The online doors follow the SDK's remote switch AB_PvP2: on with the stand-in's defaults
// (rooms are served on loopback), off when sdk.json turns it off.
TEST_F(StartupTest, TheStandInsRemoteSwitchTurnsTheOnlineDoorsOnByDefault) {
    // Passing a default configuration sets the switches from code, whatever the data folder holds.
    DesktopSdk::Instance().Install(SdkConfig{});
    Boot();
    ASSERT_TRUE(RunStartup());
    ASSERT_NE(GameService::Instance()->FirebaseRemoteConfig, nullptr);
    EXPECT_TRUE(GameService::Instance()->FirebaseRemoteConfig->AB_PvP2);
}

TEST_F(StartupTest, SdkJsonCanTurnTheOnlineDoorsOff) {
    // The temporary stream closes at the end of this statement, so the file is complete when
    // Install reads it on the next line.
    std::ofstream(dir / "sdk.json") << R"({"remote":{"AB_PvP2":"False"}})";
    DesktopSdk::Instance().Install();
    EXPECT_EQ(SdkConfig::LoadFromDataFolder().remote.at("isShowMore"), "True") << "the other switches keep theirs";
    Boot();
    ASSERT_TRUE(RunStartup());
    ASSERT_NE(GameService::Instance()->FirebaseRemoteConfig, nullptr);
    // The file holds the text "False"; it has to arrive in the record as a boolean.
    EXPECT_FALSE(GameService::Instance()->FirebaseRemoteConfig->AB_PvP2);
}
