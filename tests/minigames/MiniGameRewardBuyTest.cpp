// The reward popup's Buy on a booted game: each completed video counts toward the ad-funded
// pack that holds the reward, and the video that reaches its count acquires the pack.
#include <gtest/gtest.h>

#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "minigames/common/OfferMiniGameReward.h"
#include "support/BootFixture.h"

namespace {
// Drives the reward popup's Buy button through a pack that costs three videos. The test boots as a
// returning player, opens the popup with a reward id and a success callback, then reads the
// counter text, the stored purchase and the callback count after the presses. The presses build on
// one another: two move the counter, and the third acquires the pack.
constexpr int kReward = GUIName::GUI_OfferMiniGameRewardHandler;

class MiniGameRewardBuyTest : public BootedGameTest {
protected:
    MiniGameRewardBuyTest() : BootedGameTest("rewardbuy") {}
};
}  // namespace

TEST_F(MiniGameRewardBuyTest, BuyCountsOneVideoEachAndAcquiresThePackAtItsCount) {
    ReturningPlayer();
    ASSERT_TRUE(BootUntilStarted(3000));
    GUIManagerBase* gui = GUIManagerBase::instance();
    int succeeded = 0;
    OfferMiniGameReward::Data d;
    d.RewardID = "muscle";
    d.onSuccess = [&] { ++succeeded; };
    gui->ShowGUI(kReward, {d});
    Frames(60);
    auto* popup = gui->GetGUI<OfferMiniGameReward>(kReward);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->btnBuy->activeSelf());
    const std::string pack = "com.kelvane.musclefishminigame";
    EXPECT_EQ(popup->idIAP, pack);
    EXPECT_EQ(popup->pricePackText->text, "0/3");
    auto* buy = popup->btnBuy->GetComponent<engine::ui::Button>();
    for (int video = 1; video <= 2; ++video) {
        buy->Press();
        Frames(10);
        EXPECT_EQ(popup->pricePackText->text, std::to_string(video) + "/3");
    }
    // At 2/3 nothing may be granted yet, which shows that it is the third press that acquires the
    // pack and runs onSuccess.
    EXPECT_FALSE(UserDataService::Instance()->CheckPackagePurchared(pack));
    EXPECT_EQ(succeeded, 0);
    buy->Press();
    Frames(30);
    EXPECT_TRUE(UserDataService::Instance()->CheckPackagePurchared(pack));
    // Exactly 1, so a callback run twice for one purchase would fail here too.
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(gui->IsShowed(GUIName::GUI_ShopHandler));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}
