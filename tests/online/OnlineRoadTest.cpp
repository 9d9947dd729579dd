// The online road in the booted game: lobby, room, kick, ready and Play into the room match,
// against an in-memory room service.
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/ports/MatchPort.h"
#include "engine/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/match/GamePlayManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedManager.h"
#include "framework/util/SceneName.h"
#include "online/OnlineFixture.h"
#include "meta/popups/MessagePopup.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/PlayerInRoom.h"
#include "online/screens/RoomScreen.h"

namespace {
// A missing object or text yields a marker instead of a crash, so a failed comparison shows what
// was absent.
std::string TextOf(engine::GameObject* go) {
    auto* t = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string("<none>");
}
// A missing object counts as inactive.
bool Active(engine::GameObject* go) { return go && go->activeInHierarchy(); }
}  // namespace

TEST_F(OnlineRoadTest, CreatingARoomOpensTheRoomOnceWithASixDigitCodeAndIdleStatus) {
    OpenLobby();
    int opened = 0;
    Facade()->SetPlayerListener(engine::Delegate<void(const std::vector<online::RoomPlayer>&)>(
        [&opened](const std::vector<online::RoomPlayer>&) { ++opened; }));
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    EXPECT_FALSE(Shown(GUIName::GUI_LobbyHandler));
    std::string code = mine->RoomName();
    // The length check and the search for a non-digit together pin the code to exactly six digits.
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(TextOf(Element(GUIName::GUI_RoomHandler, "RoomName")), code);
    // The default of -1 tells a property that was never set from the idle value 0.
    EXPECT_EQ(mine->RoomProperties().value("RoomStatus", -1), 0);
    EXPECT_TRUE(mine->props_.value("ReadyStatus", false));  // the host counts as ready
    // The host gets Play and no ready toggle; a guest gets the reverse, as the kick test checks.
    EXPECT_TRUE(Active(Element(GUIName::GUI_RoomHandler, "btnPlay")));
    EXPECT_FALSE(Active(Element(GUIName::GUI_RoomHandler, "ToggleReady")));
}

TEST_F(OnlineRoadTest, TappingTheRoomCodeCopiesItToTheClipboardAndSaysSo) {
    OpenLobby();
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    // Overwritten first, so that older clipboard content cannot make the comparison pass.
    engine::Platform::SetClipboardText("");
    auto* button = Element(GUIName::GUI_RoomHandler, "btnRoomName");
    ASSERT_TRUE(button && button->GetComponent<engine::ui::Button>());
    // Fires the button's own event, which also proves that the screen attached its handler to it.
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::Platform::ClipboardText(), mine->RoomName());
    EXPECT_EQ(TextOf(Element(GUIName::GUI_RoomHandler, "msgTxt")), LocalizedManager::GetText("ID_GUI_ROOM_COPY_CODE"));
    EXPECT_TRUE(Active(Element(GUIName::GUI_RoomHandler, "msgGO")));
}

TEST_F(OnlineRoadTest, PeerNamesShowAsPlainTextAndAnUnknownFishFallsBack) {
    OpenLobby();
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    auto peer = Peer("peer-1", "<b>Bob</b>\x01");
    bool joined = false;
    peer->JoinRoom(mine->RoomName(), [&joined](bool ok, std::string) { joined = ok; });
    Run(2);
    ASSERT_TRUE(joined);
    // An unknown fish, a string where a bool belongs and a number where a country code belongs:
    // values a peer can send, which must not break the screen.
    peer->SetLocalPlayerProperties({{"FishID", "no-such-fish"}, {"ReadyStatus", "yes"}, {"CountryCode", 7}});
    Run(3);
    auto* room = View<RoomScreen>(GUIName::GUI_RoomHandler);
    // The screen has eight seats. The host sits in seat 0 and the first guest in seat 1, and seats
    // 2 to 7 show the placeholder.
    ASSERT_EQ(room->ListPlayerItem.size(), 8u);
    PlayerInRoom* seat = room->ListPlayerItem[1].Get();
    ASSERT_TRUE(seat && seat->PlayerData);
    EXPECT_EQ(seat->PlayerName.Get()->text, "<b>Bob</b>");  // verbatim; the control character dropped
    EXPECT_EQ(seat->CurrentFishData, "");                      // no art for the id: the picture stays
    EXPECT_FALSE(seat->ReadyToggle.Get()->isOn());              // a non-bool ready flag reads as not ready
    EXPECT_TRUE(Active(seat->KickBtn.Get()));                   // the host may kick a guest
    EXPECT_FALSE(Active(room->ListPlayerItem[0].Get()->KickBtn.Get()));
    for (size_t i = 2; i < 8; ++i) EXPECT_EQ(room->ListPlayerItem[i].Get()->PlayerName.Get()->text, "....");
}

TEST_F(OnlineRoadTest, OnlyTheHostsKickSendsAGuestBackToTheLobbyWithTheKickMessage) {
    // The room is created by a peer before the local player arrives, which makes the local player
    // a guest.
    auto host = Peer("host-user", "Host");
    auto other = Peer("other-user", "Other");
    bool ok = false;
    host->CreateRoom("123456", {}, [&ok](bool r, std::string) { ok = r; });
    // The creation's answer is delivered by polling, so the flag can only be checked after this
    // call.
    host->Poll();
    ASSERT_TRUE(ok);
    other->JoinRoom("123456", nullptr);
    OpenLobby();
    // Fills the field without raising its change event; the join button then reads the code from
    // it.
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->RoomName.Get()->SetTextWithoutNotify("123456");
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickJoinRoom();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    EXPECT_TRUE(Active(Element(GUIName::GUI_RoomHandler, "ToggleReady")));
    EXPECT_FALSE(Active(Element(GUIName::GUI_RoomHandler, "btnPlay")));

    // Event 13 carries the user id to be removed. A kick needs both the right sender and the right
    // target, so the two calls that follow each break one condition before the valid one is sent.
    other->RaiseEvent(13, engine::Json::array({"me-user"}), online::ReceiverGroup::All);  // forged: not the host
    // The frames give the event time to arrive; without them the check that the room is still open
    // would prove nothing.
    Run(5);
    EXPECT_TRUE(Shown(GUIName::GUI_RoomHandler));
    host->RaiseEvent(13, engine::Json::array({"other-user"}), online::ReceiverGroup::All);  // someone else
    Run(5);
    EXPECT_TRUE(Shown(GUIName::GUI_RoomHandler));
    EXPECT_TRUE(mine->InRoom());

    // Sent by the host and naming the id the fixture gave to the local link, so both conditions
    // hold.
    host->RaiseEvent(13, engine::Json::array({"me-user"}), online::ReceiverGroup::All);
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_LobbyHandler); }));
    EXPECT_FALSE(mine->InRoom());
    EXPECT_FALSE(Shown(GUIName::GUI_RoomHandler));
    EXPECT_EQ(TextOf(Element(GUIName::GUI_LobbyHandler, "msgTxt")), LocalizedManager::GetText("ID_GUI_LOBBY_HOST_KICK"));
    EXPECT_TRUE(Active(Element(GUIName::GUI_LobbyHandler, "msgGO")));
}

TEST_F(OnlineRoadTest, AGuestsAbandonChangesNothingAndTheHostsCountsOnlyWhileTheRoomScreenShows) {
    auto host = Peer("host-user", "Host");
    auto other = Peer("other-user", "Other");
    host->CreateRoom("123457", {}, nullptr);
    host->Poll();
    other->JoinRoom("123457", nullptr);
    OpenLobby();
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->RoomName.Get()->SetTextWithoutNotify("123457");
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickJoinRoom();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    ServerCallback* server = Facade()->Server.Get();
    // Read before the event, since the test compares the difference: exactly one more refusal
    // shows that the event arrived and was turned away.
    long refused = server->RefusedEvents;

    // A service that forwards a guest's 14 (the real one drops it) changes nothing here.
    other->RaiseEvent(MultiplayerManager::HostLeaveEventCode, engine::Json::array(), online::ReceiverGroup::All);
    Run(10);
    EXPECT_TRUE(Shown(GUIName::GUI_RoomHandler));
    EXPECT_TRUE(mine->InRoom());
    EXPECT_EQ(server->RefusedEvents, refused + 1);

    // Once the room screen is closed, nobody listens to 14 there any more.
    Gui()->HideGUI(GUIName::GUI_RoomHandler);
    Run(2);
    // Closing the screen has to remove its listener. If it stayed registered, the host's event
    // sent next would take the player out of the room.
    EXPECT_EQ(server->ListActionByEvent.count(MultiplayerManager::HostLeaveEventCode), 0u);
    host->RaiseEvent(MultiplayerManager::HostLeaveEventCode, engine::Json::array(), online::ReceiverGroup::All);
    Run(10);
    // This time the sender is the real host, so only the missing listener explains why nothing
    // happens.
    EXPECT_TRUE(mine->InRoom());
    EXPECT_FALSE(Shown(GUIName::GUI_LobbyHandler));
}

TEST_F(OnlineRoadTest, PlayWaitsForEveryoneReadyThenLaunchesTheRoomMatchOnAtlanticOnce) {
    OpenLobby();
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    auto peer = Peer("peer-1", "Guest");
    peer->JoinRoom(mine->RoomName(), nullptr);
    // The guest is explicitly not ready, so the first Play must be refused with a message and no
    // event may go out.
    peer->SetLocalPlayerProperties({{"ReadyStatus", false}});
    Run(3);
    auto* room = View<RoomScreen>(GUIName::GUI_RoomHandler);
    room->OnClickPlay();
    EXPECT_EQ(TextOf(Element(GUIName::GUI_RoomHandler, "msgTxt")), LocalizedManager::GetText("ID_GUI_ROOM_NEED_READY"));
    EXPECT_TRUE(service.sent.empty());

    peer->SetLocalPlayerProperties({{"ReadyStatus", true}});
    Run(3);
    // The count is compared by difference, as the returning player's record may already hold
    // played matches.
    int playedBefore = UserDataService::Instance()->UserPlayedCount();
    // A map other than the room match's own, so the checks below can tell that the match runs on
    // atlantic without overwriting this choice.
    UserDataService::Instance()->userData->MapIdSelected = "skillreef";  // the player's own choice stays
    room->OnClickPlay();
    // No frame is run in between: Play raises the event within the click itself.
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0].code, 11);
    // The filler names of the six empty seats travel as JSON text.
    auto names = engine::ParseJson(service.sent[0].content[0].get<std::string>(), "test");
    ASSERT_TRUE(names && names->is_array());
    EXPECT_EQ(names->size(), 6u);

    // Twice the usual limit, about 20 s, because the launch includes loading the match scene.
    ASSERT_TRUE(RunUntil([] { return Launch()->roomMatchesLaunched == 1; }, 1200));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SceneName::GamePlay);
    EXPECT_EQ(GameService::Instance()->GameplayMode, GameMode::Multiplayer);
    EXPECT_EQ(GameService::Instance()->CurrentSession.MapId, "atlantic");
    ASSERT_NE(GamePlayManager::TryInstance(), nullptr);
    EXPECT_EQ(GamePlayManager::TryInstance()->Setup().map.Id, "atlantic");
    EXPECT_EQ(UserDataService::Instance()->userData->MapIdSelected, "skillreef");
    EXPECT_FALSE(GameService::Instance()->CurPoolList.empty());  // the first room match built its pools
    EXPECT_EQ(UserDataService::Instance()->UserPlayedCount(), playedBefore + 1);
    // The service was asked to load the level exactly once; a second entry would mean a double
    // launch.
    EXPECT_EQ(service.levelsLoaded, std::vector<std::string>{"GamePlay"});
    // The room closes to newcomers when the match starts.
    EXPECT_FALSE(service.Find(mine->RoomName())->open);

    // A repeated 11 while the match runs would count it twice: ignored.
    room = nullptr;
    Facade()->RaiseEventShowLoadingLevel();
    Run(10);
    EXPECT_EQ(UserDataService::Instance()->UserPlayedCount(), playedBefore + 1);
    EXPECT_EQ(Launch()->roomMatchesLaunched, 1);
}

TEST_F(OnlineRoadTest, EventElevenThatDoesNotParseKeepsTheLastBotNames) {
    OpenLobby();
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    // A known entry is planted so that both a cleared and an overwritten cache would show.
    Facade()->ListBotNameCache = {{"Keep", "US"}};
    // The outer array is valid and only the text inside it is broken, so the event arrives
    // normally and fails at the inner parse. Sending to All brings it back to the sender too.
    mine->RaiseEvent(11, engine::Json::array({"{not json"}), online::ReceiverGroup::All);
    Run(5);
    ASSERT_EQ(Facade()->ListBotNameCache.size(), 1u);
    EXPECT_EQ(Facade()->ListBotNameCache[0].Name, "Keep");
}

TEST_F(OnlineRoadTest, ShowingTheLobbyAgainDoesNotGrowItsJoinCallbacks) {
    for (int i = 0; i < 3; ++i) {
        OpenLobby();
        Gui()->HideGUI(GUIName::GUI_LobbyHandler);
        Run(5);
    }
    // Three showings must leave one callback. If each showing added its own, a single lobby join
    // would run the handler three times.
    EXPECT_EQ(Facade()->Server.Get()->OnFinishJoinLobby.Count(), 1u);
}

TEST_F(OnlineRoadTest, ACreationTheServiceCannotTakeShowsTheServiceDownWarning) {
    // The two refusals differ in code and text but must lead to the same message.
    for (const char* refusal : {"429 too many rooms created from this address; try again in a moment",
                                "503 the room service is full; try again later"}) {
        service.refuseCreates = refusal;
        OpenLobby();
        View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
        ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_MessagePopupHandler); })) << refusal;
        EXPECT_EQ(View<MessagePopup>(GUIName::GUI_MessagePopupHandler)->data->MessageId, "ID_GUI_LOBBY_CONNECT_FAIL");
        EXPECT_FALSE(Shown(GUIName::GUI_LoadingAdsHandler));
        EXPECT_FALSE(mine->InRoom());
        // The popup is closed before the next pass, which would otherwise find it already shown
        // and pass without a new refusal.
        View<MessagePopup>(GUIName::GUI_MessagePopupHandler)->OnOkClicked();
        Run(3);
    }
}

TEST_F(OnlineRoadTest, AServiceThatIsDownEndsTheWaitWithAMessageNotAHang) {
    // Set after the boot and before the lobby starts, so every connection attempt of this flow
    // fails.
    service.up = false;
    Facade()->StartLobby();
    // 720 frames, about 12 s, is the longest the player may be kept waiting.
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_MessagePopupHandler); }, 60 * 12));
    EXPECT_FALSE(Shown(GUIName::GUI_LoadingAdsHandler));
    // Each attempt records its address, so two entries prove at least one retry, and the first
    // entry is the address tried first.
    EXPECT_GE(mine->endpoints.size(), 2u);  // it kept trying while the time lasted
    EXPECT_EQ(mine->endpoints.front(), ZentrelRegion::kLoopbackService);
    View<MessagePopup>(GUIName::GUI_MessagePopupHandler)->OnOkClicked();
    Run(5);
    EXPECT_TRUE(Shown(GUIName::GUI_ChoseFishHandler));
    EXPECT_FALSE(Shown(GUIName::GUI_LobbyHandler));
}

TEST_F(OnlineRoadTest, JoinsThatKeepFailingEndInTheServiceDownWarningAndHome) {
    auto host = Peer("host-user", "Host");
    online::RoomOptions one;
    // The host itself fills the only place, so the room exists but is always full.
    one.maxPlayers = 1;  // every join of it fails
    host->CreateRoom("313131", one, nullptr);
    host->Poll();
    OpenLobby();
    auto* lobby = View<LobbyScreen>(GUIName::GUI_LobbyHandler);
    // Every failure before the last allowed one must stay quiet and keep the lobby open.
    for (int attempt = 1; attempt < LobbyScreen::kMaxFailedJoins; ++attempt) {
        lobby->JoinOrCreateByCode("313131");
        // The join fails some frames later, so the test waits for the counter before it makes the
        // next attempt; overlapping attempts would blur the count.
        ASSERT_TRUE(RunUntil([&] { return lobby->FailedJoins() == attempt; }));
        Run(3);
        EXPECT_FALSE(Shown(GUIName::GUI_MessagePopupHandler)) << attempt;
        EXPECT_TRUE(Shown(GUIName::GUI_LobbyHandler));
    }
    // This failure reaches the limit, so the popup now appears and confirming it goes home and
    // disconnects.
    lobby->JoinOrCreateByCode("313131");
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_MessagePopupHandler); }));
    EXPECT_FALSE(Shown(GUIName::GUI_LoadingAdsHandler));
    auto* box = View<MessagePopup>(GUIName::GUI_MessagePopupHandler);
    ASSERT_TRUE(box->data);
    EXPECT_EQ(box->data->MessageId, "ID_GUI_LOBBY_CONNECT_FAIL");
    box->OnOkClicked();
    Run(5);
    EXPECT_TRUE(Shown(GUIName::GUI_ChoseFishHandler));
    EXPECT_FALSE(Shown(GUIName::GUI_LobbyHandler));
    EXPECT_FALSE(mine->IsConnected());
}

TEST_F(OnlineRoadTest, ARegionChangeReachesTheRegionsAddressOrGivesUpWithAMessage) {
    PlayerPrefsHelper::SetString("Online_Region_eu", "ws://eu.example:2567");
    OpenLobby();
    // The first key maps the region to an address and this one selects the region. It is written
    // after the lobby opened, so the first connection is made without it and the change has
    // something to switch.
    PlayerPrefsHelper::SetString(ZentrelRegion::kLastRegionKey, "eu");
    bool done = false;
    Facade()->TryToChangeRegion([&done] { done = true; });
    ASSERT_TRUE(RunUntil([&done] { return done; }, 600));
    // The newest recorded address is the one the change connected to.
    EXPECT_EQ(mine->endpoints.back(), "ws://eu.example:2567");
    EXPECT_EQ(Facade()->GetCloudRegion(), "eu");

    // With the service down the second change cannot succeed, so its failure callback has to run
    // within about 20 s.
    service.up = false;
    bool failed = false;
    Facade()->TryToChangeRegion([] {}, [&failed] { failed = true; });
    ASSERT_TRUE(RunUntil([&failed] { return failed; }, 60 * 20));
    EXPECT_FALSE(Facade()->IsConnected());
}

TEST_F(OnlineRoadTest, TheLobbyOpenedByItsIdFromTheHomeDoorTakesTheFlowsWayIn) {
    Gui()->ShowGUI(GUIName::GUI_LobbyHandler);  // what the home screen's online door does
    // The same end state as OpenLobby, although nothing here called StartLobby. Creating a room
    // afterwards shows that the connection is live and not just the screen.
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_LobbyHandler) && !Shown(GUIName::GUI_LoadingAdsHandler); }));
    EXPECT_FALSE(Shown(GUIName::GUI_ChoseFishHandler));
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickCreate();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    // A dropped connection outside a match leaves the screens as they are.
    mine->Drop("network lost");
    Run(5);
    // Either screen is accepted; what matters is that the drop does not leave the player with
    // neither.
    EXPECT_TRUE(Shown(GUIName::GUI_RoomHandler) || Shown(GUIName::GUI_LobbyHandler));
}

TEST_F(OnlineRoadTest, LeavingTheLobbyGoesHomeAndDisconnects) {
    OpenLobby();
    // Asserted first, because the disconnect check at the end would also pass if the link had
    // never connected.
    ASSERT_TRUE(mine->IsConnected());
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->OnClickExist();
    Run(5);
    EXPECT_TRUE(Shown(GUIName::GUI_ChoseFishHandler));
    EXPECT_FALSE(mine->IsConnected());
}

TEST_F(OnlineRoadTest, AGuestWhoseConnectionDropsBeforeTheMatchLoadsGoesHome) {
    auto host = Peer("host-user", "Host");
    host->CreateRoom("222333", {}, nullptr);
    host->Poll();
    OpenLobby();
    View<LobbyScreen>(GUIName::GUI_LobbyHandler)->JoinOrCreateByCode("222333");
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }));
    // The payload is an empty list of bot names, which still parses, so the launch begins.
    host->RaiseEvent(11, engine::Json::array({"[]"}), online::ReceiverGroup::All);  // Play, but no scene load follows
    ASSERT_TRUE(RunUntil([] { return Launch()->IsLaunching(); }));
    mine->Drop("network lost");
    // The drop has to end the launch and show the home screen within 300 frames, about 5 s;
    // otherwise the guest would wait for a scene load that never comes.
    ASSERT_TRUE(RunUntil([] { return !Launch()->IsLaunching() && Shown(GUIName::GUI_ChoseFishHandler); }, 300));
    // An abandoned launch must not count as a match.
    EXPECT_EQ(Launch()->roomMatchesLaunched, 0);
}
