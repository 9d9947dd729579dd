// The native ad manager's per-placement callbacks, start messages and native areas.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "sdk/ads/ADManager.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/YtManager.h"

namespace {

// Drives ad requests through the booted SDK and checks what reaches the caller's callbacks. Where
// a test must choose the result itself, it calls SilentSdk after Boot and hands a message to
// VideoCallBack; otherwise it runs frames and lets the desktop SDK answer. The last tests open no
// ad and check how values are read from parameters, remote config and text.
class ADManagerTest : public SdkTest {
protected:
    // Defines openAd as a handler that does nothing, so a request stays pending until the test
    // itself passes a result to VideoCallBack.
    void SilentSdk() {
        engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass)->Def(
            "openAd", [](const engine::NativeArgs&) { return engine::NativeValue{}; });
    }
};

TEST_F(ADManagerTest, TwoRequestsBeforeTheResultBothRunOnIt) {
    Boot(Config("oppo"));
    SilentSdk();
    auto* ads = ADManager::Instance();
    std::vector<std::string> got;
    ads->OpenAd("double_mfzs", [&](ADResult r, const ADParam*) { got.push_back(std::string("a") + ADResultName(r)); });
    ads->OpenAd("double_mfzs", [&](ADResult r, const ADParam*) { got.push_back(std::string("b") + ADResultName(r)); });
    // One result answers both pending requests, in the order they were made, and adResult 0
    // arrives as Success.
    ads->VideoCallBack(R"({"adName":"double_mfzs","adResult":0,"ecpm":12})");
    EXPECT_EQ(got, (std::vector<std::string>{"aSuccess", "bSuccess"}));
    // The first result used up both callbacks, so a repeat for the same placement adds nothing and
    // the count stays at 2.
    ads->VideoCallBack(R"({"adName":"double_mfzs","adResult":0})");
    EXPECT_EQ(got.size(), 2u);
    EXPECT_FALSE(Paused());
}

TEST_F(ADManagerTest, NotReadyAnswersAtOnceWithoutTouchingTheSound) {
    auto cfg = Config("oppo");
    cfg.ads.readySeconds = 1000;
    Boot(cfg);
    // Starts as Success so that NotReady can only have come from the callback. No frame runs in
    // between, so the answer must come inside OpenAd.
    ADResult got = ADResult::Success;
    ADManager::Instance()->OpenAd("shop_mfzs", [&](ADResult r, const ADParam*) { got = r; });
    EXPECT_EQ(got, ADResult::NotReady);
    EXPECT_FALSE(Paused());
}

TEST_F(ADManagerTest, AResultOfMoreThanFivePartsIsIgnored) {
    Boot(Config("oppo"));
    SilentSdk();
    int calls = 0;
    ADManager::Instance()->OpenAd("box_mfzs", [&](ADResult, const ADParam*) { ++calls; });
    // Six parts split by '#', one over the limit. The request stays pending and the game stays
    // paused.
    ADManager::Instance()->VideoCallBack("a#b#c#d#e#f");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Paused());
    // The dropped message did not use up the callback: a well-formed result still reaches it,
    // once.
    ADManager::Instance()->VideoCallBack(R"({"adName":"box_mfzs","adResult":1})");
    EXPECT_EQ(calls, 1);
}

TEST_F(ADManagerTest, TheStartMessageReachesTheStartCallback) {
    Boot(Config("oppo"));
    bool started = false;
    std::string where;
    ADManager::Instance()->OpenAd(
        "gift_mfzs", [](ADResult, const ADParam*) {},
        [&](bool s, const std::string& p) {
            started = s;
            where = p;
        });
    // SilentSdk is not used here, so the start message comes from the desktop SDK while these
    // frames run.
    Frames(2);
    EXPECT_TRUE(started);
    EXPECT_EQ(where, "gift_mfzs");
}

TEST_F(ADManagerTest, AWaitingNativeAreaOpensOnceReadyAndCanBeCancelled) {
    auto cfg = Config("oppo");
    // With a delay of 2 the area is not ready at the call, so the request has to wait first.
    cfg.ads.readySeconds = 2;
    Boot(cfg);
    auto* ads = ADManager::Instance();
    ads->OpenYsAdWhenReady(nullptr, "push_main");
    EXPECT_TRUE(ads->IsWaitingForReady("push_main"));
    ads->OpenYsAdWhenReady(nullptr, "push_main");  // refused while waiting
    ASSERT_TRUE(FramesUntil([&] { return DesktopSdk::Instance().OpenNativeAreas().count("push_main") > 0; }, 300));
    EXPECT_FALSE(ads->IsWaitingForReady("push_main"));
    ads->CloseAd("push_main");
    EXPECT_EQ(DesktopSdk::Instance().OpenNativeAreas().count("push_main"), 0u);

    // The second half needs a fresh SDK with a delay too long to run out, and fetches the manager
    // again after the reset.
    SdkReset();
    cfg.ads.readySeconds = 1000;
    Boot(cfg);
    ads = ADManager::Instance();
    ads->OpenYsAdWhenReady(nullptr, "push_main");
    // Closing a placement that is still waiting drops the wait itself, though no area was opened.
    ads->CloseAd("push_main");
    EXPECT_FALSE(ads->IsWaitingForReady("push_main"));
}

TEST_F(ADManagerTest, ParamAccessorsMapOutOfRangeValues) {
    ADParam p;
    for (int code : {2, -5, -1}) {
        p.adResult = code;
        EXPECT_EQ(p.GetResult(), ADResult::NotReady);
    }
    // A reward status of 5 reads as 0, while 3 passes through unchanged.
    p.rewardStatus = 5;
    EXPECT_EQ(p.GetRewardStatus(), 0);
    p.rewardStatus = 3;
    EXPECT_EQ(p.GetRewardStatus(), 3);
    Error e;
    e.errCode = "1";
    e.err_code = "2";
    // When both spellings are filled, err_code wins over errCode.
    EXPECT_EQ(e.GetErrCode(), "2");
}

TEST_F(ADManagerTest, RemoteGameConfigFillsAuditStateDeveloperSwitchAndServer) {
    auto cfg = Config("common");
    // Three comma-separated fields in fixed order: audit state 1, developer switch 0, then the
    // server address.
    cfg.gameConfig["sfsz"] = "1,0,10.0.0.7";
    Boot(cfg);
    auto* yt = YtManager::Instance.Get();
    ASSERT_NE(yt, nullptr);
    bool done = false;
    yt->SDKConfigInit([&] { done = true; });
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(yt->AuditState(), 1);
    EXPECT_EQ(yt->OpenGM(), 0);
    EXPECT_EQ(yt->GameServerIP(), "10.0.0.7");
    yt->SetYtConfig(2, "");
    // Text that is not a number in slot 0 turns the audit state from 1 to 0 and leaves the server
    // address alone.
    yt->SetYtConfig(0, "x");
    EXPECT_EQ(yt->GameServerIP(), "10.0.0.7");
    EXPECT_EQ(yt->AuditState(), 0);
}

TEST_F(ADManagerTest, EmojiAndLoginAnswers) {
    EXPECT_TRUE(YtManager::TryGetEmoji("ok \u2705"));
    EXPECT_FALSE(YtManager::TryGetEmoji("Player123"));
    EXPECT_EQ(YtManager::GetLoginId(R"({"body":{"player":{"loginId":"abc"}}})"), "abc");
    // A missing player and text that is not JSON both give an empty id instead of an exception.
    EXPECT_EQ(YtManager::GetLoginId(R"({"body":{}})"), "");
    EXPECT_EQ(YtManager::GetLoginId("not json"), "");
}

}  // namespace
