// The lobby, the room and the matching popups drawn offscreen in English and Chinese and
// saved under build/screenshots.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "data/player/UserDataService.h"
#include "game/flow/RandomNationalityData.h"
#include "meta/home/FishPreview.h"
#include "online/OnlineFixture.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/RandomPlayerChild.h"
#include "online/screens/WaitingToPlayPopup.h"
#include "support/ScreenTexts.h"

namespace {

class OnlineScreenshotTest : public OnlineRoadTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        engine::PlatformConfig pc;
        pc.mode = engine::PlatformMode::Offscreen;
        ASSERT_TRUE(engine::Platform::Init(pc));
        OnlineRoadTest::SetUp();
        // The language is chosen at home, before the lobby opens.
        ASSERT_TRUE(LocalizationSettings::SelectLocale(GetParam()));
    }
    void TearDown() override {
        OnlineRoadTest::TearDown();
        engine::Platform::Shutdown();
        LocalizationSettings::SelectLocale("en");
    }
    // The names of players shown: the player's own, the peers', the bots'.
    std::set<std::string> names{"Marina", "Kai"};
    void AddNames(const std::vector<NameInfo>& bots) {
        for (const NameInfo& n : bots) names.insert(n.Name);
    }
};

TEST_P(OnlineScreenshotTest, LobbyRoomAndMatchingPopupsAreDrawnAndSaved) {
    OpenLobby();
    Run(40);
    // The newbie offer greets a new player over the lobby; the pictures show the lobby itself.
    CloseNewbieOffer();
    Run(20);
    ASSERT_FALSE(Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
    ASSERT_TRUE(Shown(GUIName::GUI_LobbyHandler));
    // The player's own fish and blade stand on the stage, drawn as the shop draws them.
    engine::GameObject* preview = Element(GUIName::GUI_LobbyHandler, "FishRenderPreview");
    ASSERT_TRUE(preview && preview->activeInHierarchy());
    auto* look = preview->GetComponent<FishPreview>();
    ASSERT_NE(look, nullptr);
    const UserData& user = *UserDataService::Instance()->userData;
    EXPECT_EQ(look->fishId, user.FishIdSelected);
    EXPECT_EQ(look->bladeId, user.BladeIdSelected);
    EXPECT_FALSE(Element(GUIName::GUI_LobbyHandler, "FishRenderImg")->activeSelf());
    EXPECT_TRUE(ShootScreen("online_lobby", names));

    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    auto guest = Peer("guest-1", "Marina");
    guest->JoinRoom(mine->RoomName(), nullptr);
    guest->SetLocalPlayerProperties({{"FishID", "puffer"}, {"ReadyStatus", true}});
    auto late = Peer("guest-2", "Kai");
    late->JoinRoom(mine->RoomName(), nullptr);
    late->SetLocalPlayerProperties({{"FishID", "marlin"}, {"ReadyStatus", false}});
    Run(40);
    // The room lists the three players.
    EXPECT_TRUE(ShowsText("Marina") && ShowsText("Kai"));
    EXPECT_TRUE(ShootScreen("online_room", names));

    WaitingToPlayPopup::Data waiting;
    waiting.ListBot = GameConfigManager::Instance()->BotNameConfig.GetDistinctBotName(5);
    Gui()->ShowGUI(GUIName::GUI_WaitingToPlayHandler, {waiting});
    guest->SetLocalPlayerProperties({{"FinishLoading", true}});
    Run(120);
    AddNames(waiting.ListBot);
    EXPECT_TRUE(ShootScreen("online_waiting", names));
    Gui()->HideGUI(GUIName::GUI_WaitingToPlayHandler);

    RandomNationalityData bots;
    bots.botNames = GameConfigManager::Instance()->BotNameConfig.GetDistinctBotName();
    Gui()->ShowGUI(GUIName::GUI_RandomNationalityHandler, {bots});
    Run(60);
    AddNames(bots.botNames);
    EXPECT_TRUE(Shown(GUIName::GUI_RandomNationalityHandler));
    // Every bot's slot lies inside the popup's panel.
    engine::ui::UISystem::Instance().UpdateLayout();
    engine::GameObject* panel = Element(GUIName::GUI_RandomNationalityHandler, "Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect box = engine::ui::RectTransform::Of(panel)->GetScreenRect();
    int slots = 0;
    for (RandomPlayerChild* slot : panel->GetComponentsInChildren<RandomPlayerChild>(false)) {
        const engine::Rect r = engine::ui::RectTransform::Of(slot->gameObject())->GetScreenRect();
        EXPECT_TRUE(r.x >= box.x && r.y >= box.y && r.x + r.width <= box.x + box.width && r.y + r.height <= box.y + box.height)
            << "slot " << slots << " runs out of the panel";
        ++slots;
    }
    EXPECT_EQ(slots, static_cast<int>(bots.botNames.size()));
    EXPECT_TRUE(ShootScreen("online_matching", names));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, OnlineScreenshotTest, ::testing::Values("en", "cn"));

}  // namespace
