// The ad panel of a rewarded video in a real window (skipped without a display).
#include <filesystem>

#include "engine/platform/Platform.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/desktop/DesktopAdPanel.h"
#include "SdkFixture.h"

using namespace engine;

namespace {
// Plays a rewarded video in a real window, from the request through the panel on screen to the
// reward. The platform must be up before Boot, and TearDown shuts it down again before the SDK
// fixture is cleaned up. The panel object is looked up by name to prove it appears and is gone
// afterwards.
class AdPanelWindowTest : public SdkTest {
protected:
    void TearDown() override {
        Platform::Shutdown();
        SdkTest::TearDown();
    }
};
}  // namespace

TEST_F(AdPanelWindowTest, ARewardedVideoShowsThePanelAndReturnsToTheGame) {
    if (!Platform::HasDisplay()) GTEST_SKIP() << "no display";
    PlatformConfig c;
    c.mode = PlatformMode::Window;
    c.fullscreen = 0;
    c.keepLastFrame = true;
    ASSERT_TRUE(Platform::Init(c));
    SdkConfig config = Config("oppo");
    // One second of video ends well within the 240 frames allowed below.
    config.ads.showSeconds = 1.0f;
    Boot(config);
    int success = 0;
    QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++success; });
    Frames(10);
    ASSERT_NE(GameObject::Find(DesktopAdPanel::kObjectName), nullptr);
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Platform::SaveScreenshot(dir / "ad_panel_window.png"));
    ASSERT_TRUE(FramesUntil([&] { return success > 0; }, 240));
    EXPECT_EQ(GameObject::Find(DesktopAdPanel::kObjectName), nullptr);
    EXPECT_FALSE(Paused());
    // Runs on after the reward so that a second, late callback would show up in the count.
    Frames(30);
    EXPECT_EQ(success, 1);
}
