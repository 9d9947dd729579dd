// The matching popups: the title's dots, the slots of a room match and of a bot match.
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "framework/services/LocalizedManager.h"
#include "game/flow/RandomNationalityData.h"
#include "online/OnlineFixture.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/RandomNationality.h"
#include "online/screens/RandomPlayerChild.h"
#include "online/screens/WaitingToPlayPopup.h"
#include "online/screens/MatchingTitle.h"

namespace {

std::vector<NameInfo> Names(int n) {
    std::vector<NameInfo> out;
    // Names run from bot0 to bot(n-1), so no two are equal.
    for (int i = 0; i < n; ++i) out.push_back({"bot" + std::to_string(i), "US"});
    return out;
}

// The number of dots is the whole seconds plus one: 0.9 gives one, 2.5 gives three and 3.0 gives
// four.
TEST(MatchingTitleTest, TheTitleCountsOneToFourDotsAndStartsAgain) {
    const std::string base = LocalizedManager::GetText("ID_GUI_COMMON_MATCHING");
    struct Case {
        float t;
        std::string dots;
    } cases[] = {{0.0f, "."}, {0.9f, "."}, {1.0f, ".."}, {2.5f, "..."}, {3.0f, "...."}};
    for (const Case& c : cases) EXPECT_EQ(online::ui::MatchingTitle(c.t), base + c.dots) << c.t;
}

using MatchingPopupTest = OnlineRoadTest;

TEST_F(MatchingPopupTest, ARoomOfThreeShowsFiveBotsAndRevealsPlayersOnceLoaded) {
    OpenLobby();
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    auto a = Peer("a", "A"), b = Peer("b", "B");
    a->JoinRoom(mine->RoomName(), nullptr);
    b->JoinRoom(mine->RoomName(), nullptr);
    // The joins must arrive before the bot names are asked for, because their number follows from
    // the free seats: eight less the local player, a and b leaves five.
    Run(3);
    WaitingToPlayPopup::Data d;
    d.ListBot = Facade()->GetListBotNameInfo();
    ASSERT_EQ(d.ListBot.size(), 5u);
    Gui()->ShowGUI(GUIName::GUI_WaitingToPlayHandler, {d});
    Run(100);  // 1.67 s: every bot is revealed, no player has loaded
    auto* popup = View<WaitingToPlayPopup>(GUIName::GUI_WaitingToPlayHandler);
    ASSERT_EQ(popup->ListPlayerLoading.size(), 8u);
    // Bots are looked up under "bot-" plus their name, players under their plain user id.
    for (const NameInfo& n : d.ListBot) EXPECT_TRUE(popup->Slot("bot-" + n.Name)->Revealed()) << n.Name;
    EXPECT_FALSE(popup->Slot("a")->Revealed());
    // Loading is announced per player through a property, so a is revealed while b, who has sent
    // nothing, stays hidden.
    a->SetLocalPlayerProperties({{"FinishLoading", true}});
    Run(10);
    EXPECT_TRUE(popup->Slot("a")->Revealed());
    EXPECT_FALSE(popup->Slot("b")->Revealed());

    Gui()->HideGUI(GUIName::GUI_WaitingToPlayHandler);
    Run(5);
    EXPECT_TRUE(popup->ListPlayerLoading.empty());
    // The second showing has no bots, so only the three people in the room get a slot; slots kept
    // from the first showing would raise the count.
    Gui()->ShowGUI(GUIName::GUI_WaitingToPlayHandler, {WaitingToPlayPopup::Data{}});
    Run(2);
    EXPECT_EQ(popup->ListPlayerLoading.size(), 3u);  // no leftover slots
}

TEST_F(MatchingPopupTest, TheBotMatchPopupCompletesAtTheTenthRevealOnly) {
    // Nine names must never complete and ten must complete exactly once; the counter is new in
    // each pass.
    for (int n : {9, 10}) {
        int completed = 0;
        RandomNationalityData d;
        d.botNames = Names(n);
        d.OnCompleted = [&completed] { ++completed; };
        Gui()->ShowGUI(GUIName::GUI_RandomNationalityHandler, {d});
        Run(120);
        EXPECT_EQ(completed, n >= 10 ? 1 : 0) << n << " names";
        // The popup is closed before the pass ends because its callback holds a reference to the
        // counter, which goes out of scope here.
        Gui()->HideGUI(GUIName::GUI_RandomNationalityHandler);
        Run(5);
    }
}

}  // namespace
