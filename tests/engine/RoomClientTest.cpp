// The room client against a live room service started by each test (node, server/).
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/RoomClient.h"
#include "support/CuttableProxy.h"
#include "support/EngineFixture.h"
#include "support/RoomService.h"

using engine::Json;
using engine::net::ReceiverGroup;
using engine::net::RoomClient;
using engine::net::RoomOptions;

namespace {

// Outcome of one asynchronous call. `ok` stays empty until the callback has run, which keeps "no
// answer yet" apart from "answered with a failure".
struct Result {
    std::optional<bool> ok;
    std::string error;
    // The returned callback writes through `this`, so the Result must stay alive and at the same
    // address until the answer arrives.
    RoomClient::Done Slot() {
        return [this](bool k, std::string e) {
            ok = k;
            error = std::move(e);
        };
    }
};

// A client with a record of what it was told.
struct Peer {
    RoomClient client;
    struct Ev {
        int code;
        Json content;
        int sender;
    };
    std::vector<Ev> events;
    std::vector<int> entered, left, masters;
    std::vector<std::pair<int, Json>> playerChanges;
    std::vector<Json> roomChanges;
    std::vector<std::vector<engine::net::RoomListing>> listings;
    std::vector<std::string> disconnects, levels;
    int leftRoom = 0;

    // The handlers capture `this`, so a Peer must not be copied or moved once built. The tests
    // keep it as a local or behind a unique_ptr for that reason.
    Peer() {
        client.OnEvent.Add([this](int c, const Json& d, int a) { events.push_back({c, d, a}); });
        client.OnPlayerEntered.Add([this](const engine::net::RoomPlayer& p) { entered.push_back(p.actorNumber); });
        client.OnPlayerLeft.Add([this](const engine::net::RoomPlayer& p) { left.push_back(p.actorNumber); });
        client.OnMasterClientSwitched.Add([this](int a) { masters.push_back(a); });
        client.OnPlayerPropertiesChanged.Add(
            [this](const engine::net::RoomPlayer& p, const Json& c) { playerChanges.emplace_back(p.actorNumber, c); });
        client.OnRoomPropertiesChanged.Add([this](const Json& c) { roomChanges.push_back(c); });
        client.OnRoomListUpdate.Add([this](const std::vector<engine::net::RoomListing>& l) { listings.push_back(l); });
        client.OnDisconnected.Add([this](const std::string& r) { disconnects.push_back(r); });
        client.OnLeftRoom.Add([this] { ++leftRoom; });
        client.OnLoadLevel.Add([this](const std::string& s) { levels.push_back(s); });
    }
    // Codes received, sorted: the order between two senders is not fixed.
    std::vector<int> EventCodes() const {
        std::vector<int> out;
        for (auto& e : events) out.push_back(e.code);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Returns the first event with this code, or null. The pointer goes into `events`, so it may
    // dangle once another event is appended, which can happen on a later frame.
    const Ev* Find(int code) const {
        for (auto& e : events)
            if (e.code == code) return &e;
        return nullptr;
    }
};

class RoomClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without a usable room service the test is skipped with the reason as its message, rather
        // than failed; an empty reason means the service can be run.
        if (auto why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    }

    // Frames, with real time passing, until the predicate holds or `seconds` pass.
    static bool Await(const std::function<bool()>& pred, double seconds = 10) {
        // The steady clock keeps the deadline unaffected by changes to the system time.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last look after the deadline, so that a condition met outside the loop's own check
        // still counts.
        return pred();
    }
    // The predicate never holds, so frames run for the full time. This is for showing that
    // something does not arrive, where there is no event to wait for.
    static void Settle(double seconds) {
        Await([] { return false; }, seconds);
    }

    // Starts a call with a fresh Result as its callback and runs frames until it is answered, for
    // at most the 10 seconds Await allows by default. False means either a reported failure or no
    // answer at all, so tests that expect a failure also check LastErrorCode. The `done &&` keeps
    // the empty optional from being read after a timeout.
    static bool Run(RoomClient& c, const std::function<void(RoomClient::Done)>& call, std::string* error = nullptr) {
        Result r;
        call(r.Slot());
        bool done = Await([&] { return r.ok.has_value(); });
        if (error) *error = r.error;
        return done && *r.ok;
    }

    static bool Connect(Peer& p, const RoomService& s) {
        return Run(p.client, [&](RoomClient::Done d) { p.client.Connect(s.Endpoint(), std::move(d)); });
    }
};

}  // namespace

TEST_F(RoomClientTest, FailsCleanlyWhenNothingAnswers) {
    struct Case {
        std::string endpoint;
        int code;
    } cases[] = {
        {"ws://127.0.0.1:" + std::to_string(RoomService::FreePort()), RoomClient::kErrorUnreachable},
        {"not an address", RoomClient::kErrorUnreachable},
    };
    for (const auto& c : cases) {
        Peer p;
        Result r;
        p.client.Connect(c.endpoint, r.Slot());
        EXPECT_FALSE(r.ok.has_value()) << "answers arrive on a later frame, never inside the call";
        ASSERT_TRUE(Await([&] { return r.ok.has_value(); }, 5)) << c.endpoint;
        EXPECT_FALSE(*r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(p.client.LastErrorCode(), c.code);
        EXPECT_FALSE(p.client.IsConnected());
        // A request made without a connection is also answered through its callback, with a code
        // of its own that tells it apart from the failed connect before it.
        Result room;
        p.client.CreateRoom("111111", RoomOptions{}, room.Slot());
        ASSERT_TRUE(Await([&] { return room.ok.has_value(); }, 1));
        EXPECT_FALSE(*room.ok);
        EXPECT_EQ(p.client.LastErrorCode(), RoomClient::kErrorNotSent);
    }
}

TEST_F(RoomClientTest, RoomsPropertiesEventsAndTheMasterRole) {
    RoomService service;
    ASSERT_TRUE(service.Start());
    Peer a, b, c, watcher;
    for (Peer* p : {&a, &b, &c, &watcher}) ASSERT_TRUE(Connect(*p, service));

    // The watcher joins the lobby and no room, so what it sees of the room comes from the lobby's
    // listing.
    ASSERT_TRUE(Run(watcher.client, [&](RoomClient::Done d) { watcher.client.JoinLobby(std::move(d)); }));
    EXPECT_TRUE(watcher.client.InLobby());
    a.client.SetNickName("Ann");
    ASSERT_TRUE(Run(a.client, [&](RoomClient::Done d) {
        RoomOptions o;
        o.properties["RoomStatus"] = 0;
        a.client.CreateRoom("654321", o, std::move(d));
    }));
    b.client.SetNickName("Bob");
    // Set before joining, so the properties have to travel with the join; the others find FishID
    // in the player list without a separate change arriving.
    b.client.SetLocalPlayerProperties(Json{{"FishID", "shark"}});
    ASSERT_TRUE(Run(b.client, [&](RoomClient::Done d) { b.client.JoinRoom("654321", std::move(d)); }));
    // The service was started for this test and holds a single room, so the random choice can fall
    // on nothing but 654321.
    ASSERT_TRUE(Run(c.client, [&](RoomClient::Done d) { c.client.JoinRandomRoom(std::move(d)); }));

    EXPECT_EQ(c.client.RoomName(), "654321");
    EXPECT_EQ(a.client.LocalActorNumber(), 1);
    EXPECT_EQ(b.client.LocalActorNumber(), 2);
    EXPECT_EQ(c.client.LocalActorNumber(), 3);
    EXPECT_TRUE(a.client.IsMasterClient());
    EXPECT_EQ(c.client.MasterClientActorNumber(), 1);
    // Ann was alone when she created the room, so she is told of two arrivals, Bob's and c's. The
    // player list checked next is in order of actor number.
    ASSERT_TRUE(Await([&] { return a.entered.size() == 2; }));
    auto players = c.client.Players();
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].nickName, "Ann");
    EXPECT_EQ(players[1].properties.value("FishID", ""), "shark");
    // The fallback of -1 differs from the expected 0, so a missing property cannot pass for the
    // right one.
    EXPECT_EQ(c.client.RoomProperties().value("RoomStatus", -1), 0);

    // The lobby lists the room with its players.
    ASSERT_TRUE(Await([&] {
        auto list = watcher.client.RoomList();
        return list.size() == 1 && list[0].name == "654321" && list[0].playerCount == 3;
    }));
    EXPECT_EQ(watcher.listings.back().size(), 1u);
    EXPECT_TRUE(Await([&] { return watcher.client.Ping() > 0; }, 3)) << "the lobby measures the round trip too";

    // Properties reach everyone, the sender included.
    b.client.SetLocalPlayerProperties(Json{{"ReadyStatus", true}});
    a.client.SetRoomProperties(Json{{"RoomStatus", 1}});
    for (Peer* p : {&a, &b, &c}) {
        // Looking at entry 0 also shows that no earlier change was reported: the properties set
        // before the join or at creation are not announced as changes.
        ASSERT_TRUE(Await([&] { return !p->playerChanges.empty() && !p->roomChanges.empty(); }));
        EXPECT_EQ(p->playerChanges[0].first, 2);
        EXPECT_EQ(p->playerChanges[0].second, (Json{{"ReadyStatus", true}}));
        EXPECT_EQ(p->roomChanges[0], (Json{{"RoomStatus", 1}}));
    }

    // Events by group, stamped with the sender; a forged master event reaches nobody.
    b.client.RaiseEvent(12, Json::array(), ReceiverGroup::All);
    b.client.RaiseEvent(14, Json::array(), ReceiverGroup::All);
    b.client.RaiseEvent(22, Json::array({"z"}), ReceiverGroup::All);
    b.client.RaiseEvent(21, Json::array({"x"}), ReceiverGroup::MasterClient);
    b.client.RaiseEvent(22, Json::array({"y"}), ReceiverGroup::Others);
    a.client.RaiseEvent(27, Json::array(), ReceiverGroup::All);
    // Codes 12 and 14 come from b, who is not the master, and are dropped. Of the rest, a gets 22
    // (All), 21 (MasterClient), 22 (Others) and 27, which makes 4; b gets 22 and 27, as Others
    // leaves out the sender; c gets 22 twice and 27.
    ASSERT_TRUE(Await([&] { return a.events.size() == 4 && b.events.size() == 2 && c.events.size() == 3; }));
    // The counts can be reached before a stray event arrives. Waiting a little longer lets a
    // wrongly delivered 12 or 14 show up in the exact comparisons below.
    Settle(0.2);
    EXPECT_EQ(a.EventCodes(), (std::vector<int>{21, 22, 22, 27}));
    EXPECT_EQ(b.EventCodes(), (std::vector<int>{22, 27}));
    EXPECT_EQ(c.EventCodes(), (std::vector<int>{22, 22, 27}));
    // Find may return null, so both lookups are asserted before they are dereferenced.
    ASSERT_TRUE(a.Find(21) && c.Find(27));
    EXPECT_EQ(a.Find(21)->sender, 2);
    EXPECT_EQ(a.Find(21)->content, Json::array({"x"}));
    EXPECT_EQ(c.Find(27)->sender, 1);

    // Network objects and the master's scene load.
    std::vector<std::pair<int, int>> made;
    // Added before b instantiates, so the announcement cannot be missed. The handler writes to the
    // local `made`, which has to outlive the frames that may call it.
    c.client.OnInstantiate.Add([&](int v, const std::string&, int owner, const Json&) { made.emplace_back(v, owner); });
    // The view number is returned at once, without waiting for a frame, and c must then see the
    // object under that same number with b, actor 2, as its owner.
    int view = b.client.Instantiate("PlayerOnline", Json{{"x", 1}});
    EXPECT_EQ(view, 2001);
    ASSERT_TRUE(Await([&] { return made.size() == 1; }));
    EXPECT_EQ(made[0], std::make_pair(2001, 2));
    // The request comes from a, the master, although b owns the object; c sees itself as the new
    // owner.
    a.client.TransferOwnership(2001, 3);
    ASSERT_TRUE(Await([&] { return c.client.OwnerOf(2001) == 3; }));
    a.client.LoadLevel("GamePlay");
    ASSERT_TRUE(Await([&] { return c.levels == std::vector<std::string>{"GamePlay"}; }));

    // The clock and the round trip.
    ASSERT_TRUE(Await([&] { return c.client.Ping() > 0 || c.client.ServerTime() > 1e9; }, 3));
    // ServerTime counts seconds since the Unix epoch, so it can be compared with the system clock.
    // Service and test share a machine, and 5 seconds leaves room for delay.
    EXPECT_NEAR(c.client.ServerTime(), std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(), 5.0);

    // The master leaves: the lowest remaining actor takes over.
    a.client.LeaveRoom();
    EXPECT_FALSE(a.client.InRoom());
    EXPECT_EQ(a.leftRoom, 0) << "notifications wait for the next frame";
    // All three notifications are awaited together because they reach different clients, on frames
    // that need not coincide.
    ASSERT_TRUE(Await([&] { return !b.masters.empty() && !c.masters.empty() && a.leftRoom == 1; }));
    EXPECT_EQ(b.masters.back(), 2);
    EXPECT_TRUE(b.client.IsMasterClient());
    EXPECT_EQ(c.left, std::vector<int>{1});
}

TEST_F(RoomClientTest, JoinFailuresReportTheServiceCode) {
    RoomService service;
    ASSERT_TRUE(service.Start());
    Peer a, b;
    ASSERT_TRUE(Connect(a, service));
    ASSERT_TRUE(Connect(b, service));
    std::string error;
    EXPECT_FALSE(Run(b.client, [&](RoomClient::Done d) { b.client.JoinRoom("999999", std::move(d)); }, &error));
    EXPECT_EQ(b.client.LastErrorCode(), 522) << error;
    // An empty name has its own client error code, unlike the 522 for a room that does not exist.
    EXPECT_FALSE(Run(b.client, [&](RoomClient::Done d) { b.client.JoinRoom("", std::move(d)); }));
    EXPECT_EQ(b.client.LastErrorCode(), RoomClient::kErrorEmptyName);
    RoomOptions one;
    // The creator takes the single seat, so b's join finds the room full. It gets 522, the same
    // code as for a missing room.
    one.maxPlayers = 1;
    ASSERT_TRUE(Run(a.client, [&](RoomClient::Done d) { a.client.CreateRoom("222222", one, std::move(d)); }));
    EXPECT_FALSE(Run(b.client, [&](RoomClient::Done d) { b.client.JoinRoom("222222", std::move(d)); }));
    EXPECT_EQ(b.client.LastErrorCode(), 522);
    // The name is still in use because a is in the room, so creating it again is refused with 409.
    EXPECT_FALSE(Run(b.client, [&](RoomClient::Done d) { b.client.CreateRoom("222222", RoomOptions{}, std::move(d)); }));
    EXPECT_EQ(b.client.LastErrorCode(), 409);
    EXPECT_FALSE(b.client.InRoom());
}

TEST_F(RoomClientTest, AfterTheServiceRestartsTheClientReportsTheLossAndConnectsAgain) {
    RoomService service;
    ASSERT_TRUE(service.Start());
    Peer a;
    // One second for taking the seat back lets the attempt run out well inside the 5 second wait
    // below.
    a.client.SetReconnectSeconds(1.0f);
    ASSERT_TRUE(Connect(a, service));
    ASSERT_TRUE(Run(a.client, [&](RoomClient::Done d) { a.client.CreateRoom("333333", RoomOptions{}, std::move(d)); }));

    service.Stop();
    // The loss is reported in two stages: first Reconnecting, with the client still counted as in
    // the room, then a disconnect together with leaving the room. Checking InRoom between the two
    // waits relies on that order.
    ASSERT_TRUE(Await([&] { return a.client.State() == engine::net::ClientState::Reconnecting; }, 5));
    EXPECT_TRUE(a.client.InRoom()) << "the seat is held while it is being taken back";
    ASSERT_TRUE(Await([&] { return !a.disconnects.empty(); }, 5));
    EXPECT_EQ(a.leftRoom, 1);
    EXPECT_FALSE(a.client.InRoom());
    EXPECT_FALSE(a.client.IsConnected());

    ASSERT_TRUE(service.Start());
    ASSERT_TRUE(Connect(a, service));
    // The restarted service no longer has the room, so this call creates it and a becomes its
    // master again; a plain JoinRoom would depend on the room having survived.
    ASSERT_TRUE(Run(a.client, [&](RoomClient::Done d) { a.client.JoinOrCreateRoom("333333", RoomOptions{}, std::move(d)); }));
    EXPECT_TRUE(a.client.IsMasterClient());
}

TEST_F(RoomClientTest, ARoomWhoseProcessIsKilledIsGivenUpAtOnceNotAfterTheSeatsTime) {
    RoomService service;
    ASSERT_TRUE(service.Start());
    Peer a;  // the seat's full 10 s
    ASSERT_TRUE(Connect(a, service));
    ASSERT_TRUE(Run(a.client, [&](RoomClient::Done d) { a.client.CreateRoom("333334", RoomOptions{}, std::move(d)); }));

    service.Stop();  // SIGKILL: nothing listens at the room's address any more
    // Three seconds is well below the seat's 10, so passing shows that the client gave up early
    // instead of waiting the time out.
    ASSERT_TRUE(Await([&] { return !a.disconnects.empty(); }, 3));
    EXPECT_EQ(a.leftRoom, 1);
    EXPECT_FALSE(a.client.InRoom());
}

TEST_F(RoomClientTest, ADroppedConnectionTakesItsSeatBack) {
    RoomService service;
    // The proxy needs the service's port and the service needs the proxy's as its public address,
    // so the proxy is built first and the address is set before Start. Connections made through
    // that address can then be cut while the service itself keeps running.
    CuttableProxy proxy(service.Port());
    service.publicAddress = "127.0.0.1:" + std::to_string(proxy.Port());
    ASSERT_TRUE(service.Start());
    const std::string viaProxy = "ws://127.0.0.1:" + std::to_string(proxy.Port());
    Peer a, b;
    for (Peer* p : {&a, &b}) ASSERT_TRUE(Run(p->client, [&](RoomClient::Done d) { p->client.Connect(viaProxy, std::move(d)); }));
    ASSERT_TRUE(Run(a.client, [&](RoomClient::Done d) { a.client.CreateRoom("444444", RoomOptions{}, std::move(d)); }));
    ASSERT_TRUE(Run(b.client, [&](RoomClient::Done d) { b.client.JoinRoom("444444", std::move(d)); }));

    proxy.Cut();
    ASSERT_TRUE(Await([&] { return b.client.State() == engine::net::ClientState::Reconnecting; }, 5));
    b.client.RaiseEvent(21, Json::array({"queued"}), ReceiverGroup::Others);  // sent once the seat is back
    ASSERT_TRUE(Await([&] {
        return a.client.State() == engine::net::ClientState::InRoom && b.client.State() == engine::net::ClientState::InRoom;
    }));
    EXPECT_EQ(b.client.LocalActorNumber(), 2);
    EXPECT_EQ(a.client.LocalActorNumber(), 1);
    // The two clients may learn of the current master on different frames. Once they name the same
    // actor, exactly one of the two may call itself master, whichever it is.
    ASSERT_TRUE(Await([&] { return a.client.MasterClientActorNumber() == b.client.MasterClientActorNumber(); }));
    EXPECT_NE(a.client.IsMasterClient(), b.client.IsMasterClient()) << "one master, both agree";
    ASSERT_TRUE(Await([&] { return !a.events.empty(); }));
    EXPECT_EQ(a.events[0].content, Json::array({"queued"}));
    EXPECT_TRUE(a.left.empty() && b.left.empty()) << "nobody left the room";
    EXPECT_EQ(a.leftRoom + b.leftRoom, 0);
    EXPECT_TRUE(a.disconnects.empty() && b.disconnects.empty());
}

TEST_F(RoomClientTest, DestroyingTheClientInsideItsOwnCallbackIsSafe) {
    RoomService service;
    ASSERT_TRUE(service.Start());
    // Held by pointer so that the callback can destroy the whole Peer, client included, while the
    // client is still calling it.
    auto p = std::make_unique<Peer>();
    bool called = false;
    p->client.Connect(service.Endpoint(), [&](bool, std::string) {
        // Set before the reset, so that nothing captured is used after the client, which may own
        // this callback, is gone.
        called = true;
        p.reset();
    });
    ASSERT_TRUE(Await([&] { return called; }));
    // A few more frames give leftover work of the destroyed client a chance to run and fail here.
    Frames(3);
}
