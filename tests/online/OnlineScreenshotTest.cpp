// The lobby, the room and the matching popups drawn offscreen in English and saved under
// build/screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/config/GameConfigManager.h"
#include "engine/platform/Platform.h"
#include "data/player/UserDataService.h"
#include "game/flow/RandomNationalityData.h"
#include "meta/home/FishPreview.h"
#include "online/OnlineFixture.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/WaitingToPlayPopup.h"

namespace {

class OnlineScreenshotTest : public OnlineRoadTest {
protected:
    void SetUp() override {
        engine::PlatformConfig pc;
        pc.mode = engine::PlatformMode::Offscreen;
        ASSERT_TRUE(engine::Platform::Init(pc));
        OnlineRoadTest::SetUp();
    }
    void TearDown() override {
        OnlineRoadTest::TearDown();
        engine::Platform::Shutdown();
    }
    static void Save(const std::string& name) {
        auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        auto png = dir / (name + ".png");
        ASSERT_TRUE(engine::Platform::SaveScreenshot(png));
        EXPECT_GT(std::filesystem::file_size(png), 5000u);
    }
};

TEST_F(OnlineScreenshotTest, LobbyRoomAndMatchingPopupsAreDrawnAndSaved) {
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
    Save("online_lobby_en");

    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    auto guest = Peer("guest-1", "Marina");
    guest->JoinRoom(mine->RoomName(), nullptr);
    guest->SetLocalPlayerProperties({{"FishID", "puffer"}, {"ReadyStatus", true}});
    auto late = Peer("guest-2", "Kai");
    late->JoinRoom(mine->RoomName(), nullptr);
    late->SetLocalPlayerProperties({{"FishID", "marlin"}, {"ReadyStatus", false}});
    Run(40);
    Save("online_room_en");

    WaitingToPlayPopup::Data waiting;
    waiting.ListBot = GameConfigManager::Instance()->BotNameConfig.GetDistinctBotName(5);
    Gui()->ShowGUI(GUIName::GUI_WaitingToPlayHandler, {waiting});
    guest->SetLocalPlayerProperties({{"FinishLoading", true}});
    Run(120);
    Save("online_waiting_en");
    Gui()->HideGUI(GUIName::GUI_WaitingToPlayHandler);

    RandomNationalityData bots;
    bots.botNames = GameConfigManager::Instance()->BotNameConfig.GetDistinctBotName();
    Gui()->ShowGUI(GUIName::GUI_RandomNationalityHandler, {bots});
    Run(60);
    Save("online_matching_en");
}

}  // namespace
