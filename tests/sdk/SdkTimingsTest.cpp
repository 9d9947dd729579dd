// sdk.json timings and channel at their extremes: the ad panel's countdown, negative timings,
// a channel of a million characters, a timed-ad interval far below a frame.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>

#include "SdkFixture.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "engine/ui/Text.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/china/QmGameModule.h"
#include "sdk/desktop/DesktopAdPanel.h"

namespace {

// Extreme settings go in either as sdk.json text, which the loader reads and corrects, or as a
// config handed straight to Boot. The loader test checks both the corrected values and the log
// lines explaining them. The remaining tests check that odd values do no harm further on, in the
// panel's countdown and in the China module's timed ads. Remote values must be set before Boot,
// and the module is started by Init after it.
class SdkTimingsTest : public SdkTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load. Each write replaces the previous file.
    void Write(const std::string& text) { std::ofstream(dataDir / SdkConfig::kFileName) << text; }
    // Gives the text on screen, or a bracketed note saying which object was missing, so a failed
    // comparison explains itself.
    static std::string Countdown() {
        auto* panel = engine::GameObject::Find(DesktopAdPanel::kObjectName);
        if (!panel) return "(no panel)";
        for (auto* t : panel->GetComponentsInChildren<engine::ui::Text>())
            if (t->gameObject()->name() == "Countdown") return t->text;
        return "(no countdown)";
    }
};

TEST_F(SdkTimingsTest, TheCountdownShowsWholeSecondsForAnyLength) {
    struct Case {
        float left;
        int shown;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Fractions round up: 1.2 shows 2 and 0.01 shows 1, so 0 appears only when no time is left.
    // 2147483648 is one above INT_MAX and cannot be converted to int, hence the clamp; negative
    // values and NaN give 0.
    for (const Case& c : {Case{3e9f, INT_MAX}, Case{2147483648.0f, INT_MAX}, Case{inf, INT_MAX}, Case{1e38f, INT_MAX},
                          Case{2.0f, 2}, Case{1.2f, 2}, Case{0.01f, 1}, Case{0, 0}, Case{-1, 0}, Case{-inf, 0},
                          Case{std::nanf(""), 0}})
        EXPECT_EQ(DesktopAdPanel::CountdownSeconds(c.left), c.shown) << c.left;
}

TEST_F(SdkTimingsTest, AnAdOfThreeBillionSecondsCountsDownFromTheLargestWholeNumber) {
    auto cfg = Config("oppo");
    cfg.ads.showSeconds = 3e9f;
    Boot(cfg);
    bool closed = false;
    DesktopAdPanel::Open("shop_mfzs", cfg.ads.showSeconds, [&](bool) { closed = true; });
    Frames(3);
    // Three frames take almost nothing off 3e9, which stays above INT_MAX, so the clamped number
    // is still shown.
    EXPECT_EQ(Countdown(), std::to_string(INT_MAX));
    EXPECT_FALSE(closed);
}

TEST_F(SdkTimingsTest, NegativeTimingsAndAnOverlongChannelAreLoggedAndReplaced) {
    struct Case {
        const char* name;
        std::string text;
        float ready, show;
        std::string channel;
        std::vector<std::string> logged;
    };
    const std::string longChannel(1'000'000, 'x');
    // Where the text leaves a timing out, 2 for ready and 4 for show are expected. A channel of
    // exactly 64 characters is kept, so the limit is inclusive.
    const std::vector<Case> cases = {
        {"negative show", R"({"ads":{"showSeconds":-1}})", 2, 0, "common", {"ads.showSeconds is -1, below 0; set to 0"}},
        {"negative ready", R"({"ads":{"readySeconds":-5,"showSeconds":3}})", 0, 3, "common",
         {"ads.readySeconds is -5, below 0; set to 0"}},
        {"long channel", R"({"channel":")" + longChannel + R"("})", 2, 4, "common",
         {"channel is 1000000 characters long, more than 64; using 'common'"}},
        {"channel at the limit", R"({"channel":")" + std::string(64, 'c') + R"("})", 2, 4, std::string(64, 'c'), {}},
        {"in range", R"({"channel":"vivo","ads":{"readySeconds":0,"showSeconds":3e9}})", 0, 3e9f, "vivo", {}},
    };
    for (const auto& c : cases) {
        Write(c.text);
        // A new capture for each case, so a message from an earlier one cannot satisfy the checks.
        engine::log::Capture cap;
        SdkConfig cfg = SdkConfig::LoadFromDataFolder();
        EXPECT_EQ(cfg.ads.readySeconds, c.ready) << c.name;
        EXPECT_EQ(cfg.ads.showSeconds, c.show) << c.name;
        EXPECT_EQ(cfg.channel, c.channel) << c.name;
        for (const auto& l : c.logged) {
            EXPECT_TRUE(cap.Contains(l)) << c.name << ": " << l;
            EXPECT_TRUE(cap.Contains((dataDir / SdkConfig::kFileName).string())) << c.name;
        }
        if (c.logged.empty()) {
            EXPECT_FALSE(cap.Contains("below 0")) << c.name;
        }
        for (const auto& line : cap.Lines()) EXPECT_LT(line.size(), 1000u) << c.name;  // never the channel itself
    }
}

TEST_F(SdkTimingsTest, TheChinaModuleReadsTheChannelOnceNotEveryFrame) {
    auto cfg = Config("xiaomi");
    cfg.remote["OpenCyclicAd"] = "True";
    cfg.remote["extrawinTimer"] = "1000";
    Boot(cfg);
    auto bridge = engine::NativeClassRegistry::Instance().LoadClass(AndroidBridge::kBridgeClass);
    ASSERT_TRUE(bridge);
    // Taken before Def replaces it, because the counting version forwards to this handler.
    auto channel = bridge->Find("getChannel");
    ASSERT_TRUE(channel);
    int reads = 0;
    bridge->Def("getChannel", [&](const engine::NativeArgs& a) {
        ++reads;
        return channel(a);
    });
    QmGameModule::Init();
    Frames(120);
    ASSERT_TRUE(QmGameModule::Instance.Get());
    // Shows that the timed ads are really switched on; with the module idle, a low count would
    // prove nothing.
    EXPECT_TRUE(QmGameModule::Instance->isOpenCyclicAd);
    // Zero is accepted too, as the channel may have been read before counting began.
    EXPECT_LE(reads, 1);
}

TEST_F(SdkTimingsTest, AnIntervalFarBelowAFrameAsksForABoundedNumberOfAdsAndReturns) {
    auto cfg = Config("common");  // every request completes at once
    cfg.remote["OpenCyclicAd"] = "True";
    // A frame of 1/60 s holds about 1.7e28 such intervals, so asking for one ad per interval would
    // never return.
    cfg.remote["extrawinTimer"] = "1e-30";
    Boot(cfg);
    QmGameModule::Init();
    Frame();
    auto* m = QmGameModule::Instance.Get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isOpenCyclicAd);
    // Starts from a known time, so the single call below accounts for everything left over.
    m->time = 0;
    m->TryCyclicOpenCutScreenAd(1.0f / 60);
    // Whatever the number of ads asked for, the remaining time must end below one interval.
    EXPECT_LT(m->time, m->adIntervalTime);
    EXPECT_FALSE(m->showing);
    Frames(10);  // and every frame after
}

}  // namespace
