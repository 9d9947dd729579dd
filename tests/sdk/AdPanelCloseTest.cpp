// The desktop ad panel's answer: a rewarded video watched to its end rewards; one closed
// before its end, or taken away with the panel, counts as a failure and shows the no-ad message.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/desktop/DesktopAdPanel.h"
#include "SdkFixture.h"

namespace {
class AdPanelCloseTest : public SdkTest {};
}  // namespace

TEST_F(AdPanelCloseTest, OnlyAVideoWatchedToItsEndRewards) {
    enum class End { RunsOut, Closed, Destroyed };
    struct Case {
        const char* name;
        End end;
        int rewarded;
    };
    Boot(Config("oppo"));
    for (const Case& c : {Case{"runs out", End::RunsOut, 1}, Case{"closed early", End::Closed, 0},
                          Case{"taken away", End::Destroyed, 0}}) {
        SCOPED_TRACE(c.name);
        screens.popups.clear();
        int rewarded = 0;
        QmAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [&] { ++rewarded; });
        Frames(5);
        DesktopAdPanel* panel = DesktopSdk::Instance().ShowingAd();
        ASSERT_NE(panel, nullptr);
        if (c.end == End::Closed) panel->Close();
        if (c.end == End::Destroyed) engine::DestroyImmediate(panel->gameObject());
        ASSERT_TRUE(FramesUntil([] { return DesktopSdk::Instance().ShowingAd() == nullptr; }, 120));
        Frames(10);
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_EQ(screens.popups.size(), c.rewarded ? 0u : 1u);
        if (!screens.popups.empty()) {
            EXPECT_EQ(screens.popups[0].second, "ID_GUI_COMMON_NOAD_MESSAGE");
        }
    }
}
