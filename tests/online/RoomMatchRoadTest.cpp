// The roads out of a room match, in the booted game against a live room service: the host is
// a room client driven by the test, the game its guest. Won and lost matches end in the
// result screen and go back to the lobby; a kick during the match goes to the lobby with the
// kick message; a connection that drops during the match goes home.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include "data/player/PlayerPrefsHelper.h"
#include "engine/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/net/RoomClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedManager.h"
#include "framework/util/SceneName.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchRunOptions.h"
#include "meta/popups/PauseGame.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "meta/results/EndGameV2.h"
#include "online/flow/RoomMatchLaunch.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/OnlineWire.h"
#include "online/net/PlayerOnlineManager.h"
#include "online/net/ZentrelRegion.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/PingServerUpdate.h"
#include "support/BootFixture.h"
#include "support/RoomService.h"
#include "support/ScreenTexts.h"

using engine::Json;
using engine::net::ReceiverGroup;

namespace {

// Two clients share one local room service: `host`, a bare RoomClient the test steers, and the
// booted game. The host creates the room, so the test itself plays the master's part and raises
// the events a master would send. Checks look at both ends: the game's screens, scene and match
// state, and what the host hears from the service.
class RoomMatchRoadTest : public BootedGameTest {
protected:
    RoomMatchRoadTest() : BootedGameTest("roommatchroad") {}

    RoomService service;
    engine::net::RoomClient host;
    // Actor numbers from the host's OnPlayerLeft. It is the proof, seen from the other end of the
    // room, that the game has left; while it is empty the host has been told of no departure.
    std::vector<int> hostSawLeave;
    // The game's user id as the host sees it. PlayRoomMatch fills it in, and the events aimed at
    // the game's fish carry it, so it is not usable before that call.
    std::string myId;

    void SetUp() override {
        BootedGameTest::SetUp();
        // The skip returns from this SetUp alone. A derived SetUp carries on after its call to
        // this one and has to ask IsSkipped() itself.
        if (auto why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
        ASSERT_TRUE(service.Start());
        ZentrelRegion::SetRunEndpoint(service.Endpoint());
        // Both prefs are written before Boot so the start already sees a player past the tutorial.
        // The wait below counts on the fish choice screen coming up.
        PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
        PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
        Boot(BootOptions{true});
        ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_ChoseFishHandler); }));
        host.OnPlayerLeft.Add([this](const engine::net::RoomPlayer& p) { hostSawLeave.push_back(p.actorNumber); });
    }
    void TearDown() override {
        // The endpoint is set for the whole process, so it is put back before the next test starts
        // a service of its own.
        ZentrelRegion::SetRunEndpoint("");
        BootedGameTest::TearDown();
    }

    static GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
    static bool Shown(int id) { return Gui() && Gui()->IsShowed(id); }
    static GamePlayManager* Match() { return GamePlayManager::TryInstance(); }
    static std::string TextOf(int screen, const std::string& name) {
        GUIHandlerBase* h = Gui()->Handler(screen);
        engine::GameObject* root = h ? h->guiObject.Get() : nullptr;
        engine::GameObject* go = root ? engine::ui::TemplateRefs::FindByName(root, name) : nullptr;
        auto* t = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    // Frames with real time passing (the service and the host's client run on it).
    static bool Await(const std::function<bool()>& pred, double seconds = 20) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before a frame runs, so one that already holds costs no frame.
        // With the 2 ms sleep, the default 20 seconds allow at most about 10000 frames. A
        // condition that is constantly false turns this into a plain wait that keeps the game
        // running.
        while (std::chrono::steady_clock::now() < end) {
            if (pred()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last look after the deadline, so a condition met by the final frame still counts.
        return pred();
    }

    // The host opens room `code`, the game joins it from the lobby, the host launches the
    // match and runs the start handshake for the game's fish; the match then plays.
    void PlayRoomMatch(const std::string& code) {
        // Empty means no answer yet, false means refused. The waits below need that difference,
        // and `*ok` is read only once a value is there.
        std::optional<bool> ok;
        host.SetNickName("Host");
        host.Connect(service.Endpoint(), [&](bool k, std::string) { ok = k; });
        ASSERT_TRUE(Await([&] { return ok.has_value(); }) && *ok);
        // Without the reset, the answer to Connect would satisfy the wait for CreateRoom at once.
        ok.reset();
        host.CreateRoom(code, {}, [&](bool k, std::string) { ok = k; });
        ASSERT_TRUE(Await([&] { return ok.has_value(); }) && *ok);

        // The lobby counts as reached when it is shown and the loading screen over it is gone; the
        // same pair is checked on the way back from a match.
        MultiplayerManager::TryInstance()->StartLobby();
        ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_LobbyHandler) && !Shown(GUIName::GUI_LoadingAdsHandler); }));
        // The room exists by now, so the game joins it instead of creating it. That order makes
        // the game the guest.
        Gui()->GetGUI<LobbyScreen>(GUIName::GUI_LobbyHandler)->JoinOrCreateByCode(code);
        ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_RoomHandler); }));
        // The game showing its room screen does not mean the host has heard of the join. Waiting
        // for two players also makes index 1 below valid: the host came in first, the game second.
        ASSERT_TRUE(Await([&] { return host.Players().size() == 2; }));
        myId = host.Players()[1].userId;

        host.RaiseEvent(MultiplayerManager::ShowLoadingGameplayEventCode, Json::array({"[]"}), ReceiverGroup::All);
        host.LoadLevel(MultiplayerManager::kMatchScene);
        // The fish record goes out only after the match stands in ReadyToPlay and has its
        // PlayerOnlineManager.
        ASSERT_TRUE(Await([] {
            auto* m = Match();
            return m && m->CurState() == GameState::ReadyToPlay && engine::GameObject::FindObjectOfType<PlayerOnlineManager>();
        }));
        // The record's PlayerID and the event's first argument are the same id, the game's own,
        // and the wait for Match()->Player() shows that the game took the fish as its player. The
        // loading screen is lifted after that, and the match moves on to Playing.
        FishBaseMultiplayer rec;
        rec.PlayerID = myId;
        rec.PlayerName = "Guest";
        rec.CacheLocalPosition = {-10, 0, 0};
        host.RaiseEvent(MultiplayerManager::InitPlayerRendererEventCode, Json::array({myId, online::wire::FishRecordJson(rec)}),
                        ReceiverGroup::All);
        ASSERT_TRUE(Await([] { return Match()->Player() != nullptr; }));
        host.RaiseEvent(MultiplayerManager::HideLoadingGameplayEventCode, Json::array(), ReceiverGroup::All);
        ASSERT_TRUE(Await([] { return Match()->CurState() == GameState::Playing; }));
    }

    // The result screen's Play goes back to the lobby, in the menus' scene.
    void ExpectResultThenLobby(bool win) {
        ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_EndGameV2Handler); }, 30));
        auto* result = Gui()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
        // `data` holds both the outcome and the way back, so nothing further can be checked
        // without it.
        ASSERT_TRUE(result && result->data);
        EXPECT_EQ(result->data->IsWin, win);
        // The game left the room before its result showed.
        EXPECT_TRUE(Await([&] { return !hostSawLeave.empty(); }));
        EXPECT_TRUE(Match()->IsClearAll());
        // The manager may be gone with the room by now. If it is still there, it must hold no
        // players or bots of the room that was left.
        if (auto* roomHost = engine::GameObject::FindObjectOfType<PlayerOnlineManager>()) {
            EXPECT_TRUE(roomHost->PlayerList.empty() && roomHost->BotList.empty());
        }
        // Calls the callback handed to the result screen directly, without going through its
        // button.
        result->data->OnRetry();
        ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_LobbyHandler) && !Shown(GUIName::GUI_LoadingAdsHandler); }, 30));
        // Three things tell this road from the others: the menus' scene is active, the lobby is up
        // and not home, and leaving the room did not cost the connection.
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SceneName::Main);
        EXPECT_FALSE(Shown(GUIName::GUI_ChoseFishHandler));
        EXPECT_TRUE(MultiplayerManager::TryInstance()->IsConnected());
    }
};

TEST_F(RoomMatchRoadTest, SurvivingTheClockWinsAndThePlayAgainGoesBackToTheLobby) {
    PlayRoomMatch("610001");
    // Cuts the match clock short once play has begun. The player's fish is still alive when it
    // runs out, which is the win.
    Match()->SetTimeWin(1);
    ExpectResultThenLobby(true);
}

TEST_F(RoomMatchRoadTest, KilledByTheMastersDecisionLosesAndThePlayAgainGoesBackToTheLobby) {
    PlayRoomMatch("610002");
    // Only the ids are filled in; the other fields keep their defaults. The event carries the
    // victim's id, then both records as JSON texts.
    FishBaseMultiplayer victim, killer;
    victim.PlayerID = myId;
    killer.PlayerID = "1001";
    host.RaiseEvent(MultiplayerManager::FishKilledEventCode,
                    Json::array({myId, online::wire::FishRecordJson(victim), online::wire::FishRecordJson(killer)}),
                    ReceiverGroup::All);
    ExpectResultThenLobby(false);
}

TEST_F(RoomMatchRoadTest, AKickDuringTheMatchGoesToTheLobbyWithTheKickMessage) {
    PlayRoomMatch("610003");
    // The kick goes to everyone and names its target, so a client has to compare the id with its
    // own. This first one names somebody else and must leave the match running.
    host.RaiseEvent(MultiplayerManager::HostForceLeaveEventCode, Json::array({"someone-else"}), ReceiverGroup::All);
    // Always waits the full half second, giving a wrong reaction time to show; the result is of no
    // interest.
    Await([] { return false; }, 0.5);
    EXPECT_EQ(Match()->CurState(), GameState::Playing);
    host.RaiseEvent(MultiplayerManager::HostForceLeaveEventCode, Json::array({myId}), ReceiverGroup::All);
    ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_LobbyHandler) && !Shown(GUIName::GUI_LoadingAdsHandler); }, 30));
    EXPECT_FALSE(Shown(GUIName::GUI_EndGameV2Handler));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SceneName::Main);
    // The expected text comes from the same localization key, so the check holds in any language.
    EXPECT_EQ(TextOf(GUIName::GUI_LobbyHandler, "msgTxt"), LocalizedManager::GetText("ID_GUI_LOBBY_HOST_KICK"));
    EXPECT_FALSE(hostSawLeave.empty());
}

TEST_F(RoomMatchRoadTest, PauseHomeLeavesTheRoomAndGoesHomeWhileTheRoomStays) {
    PlayRoomMatch("610005");
    UIGamePlay* ui = Match()->UIGame.Get();
    ASSERT_NE(ui, nullptr);
    ui->OnPauseButton();
    ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_PauseGameHandler); }));
    Gui()->GetGUI<PauseGame>(GUIName::GUI_PauseGameHandler)->OnHomeClicked();
    ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_ChoseFishHandler); }, 30));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SceneName::Main);
    EXPECT_FALSE(Shown(GUIName::GUI_PauseGameHandler));
    EXPECT_FALSE(Shown(GUIName::GUI_EndGameV2Handler));
    // The host saw the player go and is still in its room.
    EXPECT_TRUE(Await([&] { return !hostSawLeave.empty(); }));
    // One player leaving does not close the room: the host stays inside and its list goes from two
    // players to one.
    EXPECT_TRUE(host.InRoom());
    EXPECT_EQ(host.Players().size(), 1u);
}

TEST_F(RoomMatchRoadTest, TheMatchsLeaveButtonLeavesTheRoomAndGoesHome) {
    PlayRoomMatch("610008");
    UIGamePlay* ui = Match()->UIGame.Get();
    ASSERT_NE(ui, nullptr);
    engine::GameObject* leave = engine::ui::TemplateRefs::FindByName(ui->gameObject(), "btnDisconnect");
    // Invoking onClick below does not depend on the player being able to see the button, so its
    // visibility is checked on its own.
    ASSERT_TRUE(leave && leave->activeInHierarchy());
    leave->GetComponent<engine::ui::Button>()->onClick.Invoke();
    ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_ChoseFishHandler); }, 30));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SceneName::Main);
    EXPECT_TRUE(Await([&] { return !hostSawLeave.empty(); }));
    EXPECT_TRUE(host.InRoom());
}

TEST_F(RoomMatchRoadTest, TheMatchShowsTheMeasuredPing) {
    PlayRoomMatch("610006");
    UIGamePlay* ui = Match()->UIGame.Get();
    ASSERT_TRUE(ui && ui->PingOnlinePvPGo.Get());
    EXPECT_TRUE(ui->PingOnlinePvPGo.Get()->activeInHierarchy());
    engine::GameObject* label = engine::ui::TemplateRefs::FindByName(ui->PingOnlinePvPGo.Get(), "Label");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    // regex_match needs the whole label to fit, so a text without a number in the ping's place
    // keeps the wait going.
    const std::regex shown(".* - Ping: [0-9]+ ms");
    ASSERT_TRUE(Await([&] { return std::regex_match(text->text, shown); }, 5)) << text->text;
    // For "X - Ping: 12 ms" the find gives 4, plus 6 is 10, and stoi reads 12 and stops at the
    // space. No frame runs between the match and this line, so the label cannot have changed.
    int ping = std::stoi(text->text.substr(text->text.find("Ping: ") + 6));
    EXPECT_LT(ping, 100);  // on this machine
    // The colour is compared with the one for the number just read, so the label's text and colour
    // must belong to the same measurement.
    EXPECT_EQ(text->color, PingServerUpdate::ColorFor(ping));
}

// The master's point counts out of range (3e38, int's limits, below zero) are refused; the
// player's points and the match log's end record keep the last sane count.
TEST_F(RoomMatchRoadTest, PointCountsOutOfRangeFromTheMasterAreRefusedAndTheEndRecordStaysSane) {
    // The process id keeps test processes running side by side out of each other's log.
    auto log = std::filesystem::temp_directory_path() / ("skewersea_roompoints_" + std::to_string(getpid()) + ".jsonl");
    std::filesystem::remove(log);
    // Set before the match is launched. The options are shared by the process, so the path is
    // cleared again once the match is over.
    MatchRunOptions::Current().matchLogPath = log.string();
    PlayRoomMatch("610007");
    // Built by hand so that the number goes out exactly as written; 3e38 stays 3e38.
    auto record = [&](const std::string& point) {
        return "{\"PlayerID\":\"" + myId + "\",\"PlayerName\":\"Guest\",\"Point\":" + point + "}";
    };
    // The count travels twice, inside the record and as the third argument. Here both say 25,
    // which gives the valid starting point.
    host.RaiseEvent(MultiplayerManager::FishUpdatePointEventCode, Json::array({myId, record("25"), 25}),
                    ReceiverGroup::Others);
    ASSERT_TRUE(Await([] { return Match()->Player() && Match()->Player()->GetPoint() > 0; }));
    const float sane = Match()->Player()->GetPoint();
    auto* roomHost = engine::GameObject::FindObjectOfType<PlayerOnlineManager>();
    ASSERT_NE(roomHost, nullptr);
    // Refusals are counted from here, so earlier ones do not matter: starting at 0, the five
    // events below must bring it to 5.
    int refusedBefore = roomHost->refusedEvents;
    // The first three have a bad count in the record beside a good argument, the last two the
    // reverse, so checking just one of the two places would leave the total short. 3e38 still fits
    // a float, so parsing alone does not stop it.
    const std::vector<Json> hostile = {
        Json::array({myId, record("3e38"), 5}),
        Json::array({myId, record("2147483647"), 5}),
        Json::array({myId, record("-1"), 5}),
        Json::array({myId, record("30"), 2147483647}),
        Json::array({myId, record("30"), -5}),
    };
    for (const Json& content : hostile)
        host.RaiseEvent(MultiplayerManager::FishUpdatePointEventCode, content, ReceiverGroup::Others);
    ASSERT_TRUE(Await([&] { return roomHost->refusedEvents == refusedBefore + static_cast<int>(hostile.size()); }));
    EXPECT_FLOAT_EQ(Match()->Player()->GetPoint(), sane);
    Match()->SetTimeWin(1);
    ExpectResultThenLobby(true);
    MatchRunOptions::Current().matchLogPath.clear();
    std::ifstream in(log);
    std::string line, end;
    // Keeps the last end record. If the log has none, `end` stays empty and both checks below
    // fail.
    while (std::getline(in, line))
        if (line.find("\"ev\":\"end\"") != std::string::npos) end = line;
    // The log has whole numbers, so the float is rounded first. The comma in the pattern keeps 25
    // from matching 250.
    EXPECT_NE(end.find("\"points\":" + std::to_string(static_cast<int>(std::nearbyint(sane))) + ","), std::string::npos)
        << end;
    EXPECT_NE(end.find("\"rank\":1,"), std::string::npos) << end;  // the only fish of this room
    std::filesystem::remove(log);
}

TEST_F(RoomMatchRoadTest, AnAbandonOnceTheMatchRunsChangesNothing) {
    PlayRoomMatch("610009");
    // 14 returns everyone to the lobby only while the match loads.
    host.RaiseEvent(MultiplayerManager::HostLeaveEventCode, Json::array(), ReceiverGroup::All);
    Await([] { return false; }, 1.0);
    // The same fact from three sides: the match still plays, the game's own link is still in the
    // room, and the host has seen nobody leave.
    EXPECT_EQ(Match()->CurState(), GameState::Playing);
    EXPECT_TRUE(MultiplayerManager::TryInstance()->Server.Get()->Link().InRoom());
    EXPECT_TRUE(hostSawLeave.empty());
}

TEST_F(RoomMatchRoadTest, AConnectionThatDropsDuringTheMatchGoesHome) {
    PlayRoomMatch("610004");
    service.Stop();
    // The service is gone for the host as well, so only the game's screens are checked. The wait
    // is the longest here because the game first has to notice the loss.
    ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_ChoseFishHandler); }, 40));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SceneName::Main);
    EXPECT_FALSE(Shown(GUIName::GUI_EndGameV2Handler));
    EXPECT_FALSE(Shown(GUIName::GUI_LobbyHandler));
}

// A room match and its result, drawn offscreen in English and Chinese.
class RoomMatchShotTest : public RoomMatchRoadTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The platform has to be up before the parent's SetUp boots the game, and TearDown takes
        // them down in the reverse order.
        engine::PlatformConfig pc;
        pc.mode = engine::PlatformMode::Offscreen;
        ASSERT_TRUE(engine::Platform::Init(pc));
        RoomMatchRoadTest::SetUp();
        if (IsSkipped()) return;
        // The language is chosen at home, before the room.
        ASSERT_TRUE(LocalizationSettings::SelectLocale(GetParam()));
    }
    void TearDown() override {
        RoomMatchRoadTest::TearDown();
        engine::Platform::Shutdown();
        // The chosen language outlives the test, so English is restored for those that follow.
        LocalizationSettings::SelectLocale("en");
    }
};

TEST_P(RoomMatchShotTest, TheRoomMatchAndItsResultInEnglishAndChinese) {
    PlayRoomMatch("610020");
    Await([] { return false; }, 1.0);
    // The players' names: the game's own, the host's and the bots' (a bot's may be Chinese).
    std::set<std::string> names{"Guest", "Host"};
    // Collected while the match runs, because the fish leave with the room and the result shot
    // needs the same names. The set absorbs the player's own fish, already listed as "Guest".
    for (MatchFish* f : Match()->RegisteredFish())
        if (!f->IsBoss()) names.insert(f->FishName());
    EXPECT_TRUE(ShowsText("Guest")) << "the player's name over its fish";
    EXPECT_TRUE(ShootScreen("room_match", names));
    Match()->SetTimeWin(1);
    ASSERT_TRUE(Await([] { return Shown(GUIName::GUI_EndGameV2Handler); }, 30));
    auto* result = Gui()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(result, nullptr);
    // The shot waits for the result's animation to finish and then half a second more, so that it
    // shows the settled screen.
    ASSERT_TRUE(Await([result] { return result->isFinishAnimEndgame; }, 30));
    Await([] { return false; }, 0.5);
    // A won match: the win banner, not the game-over one, and the way back.
    EXPECT_TRUE(result->winGo->activeInHierarchy());
    EXPECT_FALSE(result->gameoverGo->activeInHierarchy());
    EXPECT_TRUE(result->retryTxt->gameObject()->activeInHierarchy());
    // The player's card shows its fish and blade, though the fish left with the room.
    engine::GameObject* clone = result->ContentProgression->cloneFishBody.Get();
    ASSERT_NE(clone, nullptr);
    EXPECT_GE(clone->transform().children().size(), 2u);
    EXPECT_TRUE(ShootScreen("room_result", names));
}

// The body runs once per locale. The parent fixture's own tests are not repeated for this class.
INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, RoomMatchShotTest, ::testing::Values("en", "cn"));

}  // namespace
