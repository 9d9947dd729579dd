// The web bridge's local form and the dormant A/B test manager.
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "framework/services/ABTestManagerBase.h"
#include "framework/services/WebCommunication.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

class WebBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<WebCommunication>();
        // Stored settings are shared with other tests, so they are wiped before and after; a
        // leftover key would look like data saved here.
        engine::Settings::Instance().DeleteAll();
    }
    void TearDown() override {
        engine::Settings::Instance().DeleteAll();
        EngineTest::TearDown();
    }
};

TEST_F(WebBridgeTest, CacheReadsNumbersStrictly) {
    auto* web = WebCommunication::Instance();
    web->SetPlayerPrefString("k", "3.5");
    // "3.5" is not a whole number, so the integer read gives the default 7 and not a truncated 3.
    EXPECT_EQ(web->GetPlayerPrefInt("k", 7), 7);
    EXPECT_FLOAT_EQ(web->GetPlayerPrefFloat("k", 1), 3.5f);
    web->SetPlayerPrefInt("n", 12);
    EXPECT_EQ(web->GetPlayerPrefInt("n", 0), 12);
    web->SetPlayerPrefString("e", "");
    // A stored empty text reads as the default, though the key still counts as present.
    // HasPlayerPrefKey is what tells the two apart.
    EXPECT_EQ(web->GetPlayerPrefString("e", "def"), "def");
    EXPECT_TRUE(web->HasPlayerPrefKey("e"));
    web->DeletePlayerPrefKey("e");
    EXPECT_FALSE(web->HasPlayerPrefKey("e"));
}

TEST_F(WebBridgeTest, LocalHostKeepsTheTextsInStoredSettings) {
    auto* web = WebCommunication::Instance();
    web->SetPlayerPrefInt("coins", 5);
    web->SetUserData(R"({"Level":3})");
    web->SaveAllData();
    EXPECT_EQ(engine::Settings::Instance().GetString("JSLibWriteUserData"), R"({"Level":3})");
    // With the local host the coroutine finishes within StartCoroutine, so no frame is needed
    // before the checks.
    web->StartCoroutine(web->LoadData());
    EXPECT_TRUE(web->IsLoadDataCompleted());
    EXPECT_EQ(web->GetUserData(), R"({"Level":3})");
    EXPECT_EQ(web->GetPlayerPrefInt("coins", 0), 5);
    web->OnStringCacheResponse(R"({"a":1})");  // not all text values: ignored
    EXPECT_FALSE(web->HasPlayerPrefKey("a"));
    web->ClearAllData();
    EXPECT_FALSE(engine::Settings::Instance().HasKey("JSLibWriteUserData"));
    EXPECT_EQ(web->GetFacebookName(), "FbInst Editor");
    // -1 means the callback has not run. Reading 0 afterwards shows that it ran during the call
    // and was given false.
    int invited = -1;
    web->InviteFriend([&](bool ok) { invited = ok; });
    EXPECT_EQ(invited, 0);
}

TEST_F(WebBridgeTest, SilentHostEndsAfterFourRequestsAndAboutTwentySeconds) {
    auto* web = WebCommunication::Instance();
    web->hostSilentForTests = true;
    auto h = web->StartCoroutine(web->LoadData());
    int frames = 0;
    // Stops after 30 seconds' worth of frames, so a load that hangs fails the checks below and
    // does not block the run.
    while (h.IsRunning() && frames < 60 * 30) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(web->requestCountForTests, 4);
    // Four requests in 20 seconds come to about five seconds apiece before the load gives up. The
    // user data then stays empty.
    EXPECT_NEAR(frames / 60.0, 20.0, 0.2);
    EXPECT_TRUE(web->GetUserData().empty());
}

TEST(ABTestTest, WeightedPickTakesTheLastIndexWhosePrefixIsAtMostTheDraw) {
    // The prefix of an index is the sum of the weights before it. For {80, 10, 10} these are 0, 80
    // and 90, so 85 picks index 1. For {5, 0, 5} they are 0, 5 and 5, so a draw of 5 picks index 2
    // and the zero weight in the middle is passed over.
    struct Case {
        std::vector<int> w;
        int r;
        int want;
    } cases[] = {{{80, 10, 10}, 85, 1}, {{80, 10, 10}, 79, 0}, {{80, 10, 10}, 95, 2}, {{0, 5}, 0, 1}, {{5, 0, 5}, 5, 2}};
    for (const auto& c : cases) EXPECT_EQ(ABTestManagerBase::WeightedPick(c.w, c.r), c.want);
}

TEST_F(WebBridgeTest, StoppedStoredTestLeavesNoCurrentTest) {
    auto* go = engine::GameObject::Create("ab");
    auto* ab = go->AddComponent<ABTestManagerBase>();
    ABTestModel t;
    t.abName = "shop";
    t.state = "STOP";
    engine::Settings::Instance().SetInt("CHECK_NEW_USER_FOR_AB_TEST", 1);
    // The stopped test is stored as the current one before Initialize, so Initialize has to
    // discard it and not merely find nothing.
    engine::Settings::Instance().SetString("ABTEST_CURRENT", engine::json::ToJson(t));
    ab->Initialize(std::vector<ABTestModel>{t}, true);
    EXPECT_FALSE(ab->curABTestModel.has_value());
    EXPECT_EQ(ab->GetABTestOption("shop"), -1);
    ABTestModel bogus;
    bogus.state = "WHAT";
    // State text that is not recognised counts as STOP, so a malformed test does not run.
    EXPECT_EQ(bogus.GetState(), ABTestState::STOP);
}
