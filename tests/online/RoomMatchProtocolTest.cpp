// The room match's wire records, its event handlers on a table of contents, the sender
// rules, dead reckoning, the master hand-over by ping and the handshake's limit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "online/net/OnlineFish.h"
#include "online/net/OnlineWire.h"
#include "online/net/PlayerOnlineManager.h"

namespace {

using online::ReceiverGroup;
using online::RoomPlayer;

// Checks PlayerOnlineManager, the wire records and dead reckoning without a network. TestRoom is a
// fake room whose state a test sets directly; it keeps what the host raises instead of delivering
// it, so answers from clients are fed in by hand through HandleEvent. RecordingFish turns the
// host's calls into text lines for comparison. The fixture joins them: u1 is the local fish and
// the master, u2 a remote player, 1001 a bot. The handshake tests move the host from state to
// state by calling PollHandshake.
struct Sent {
    int code;
    engine::Json content;
    ReceiverGroup group;
};

// The host is master as long as masterActor equals myActor, which holds from the start because
// both are 1.
class TestRoom : public OnlineRoomView {
public:
    std::string me = "u1";
    int masterActor = 1;
    int myActor = 1;
    std::vector<RoomPlayer> players;
    std::vector<Sent> sent;
    // 0 means that no hand-over was asked for; the players in these tests have actor numbers from
    // 1 up.
    int masterSetTo = 0;
    int ping = 40;
    bool left = false;

    std::string LocalUserId() const override { return me; }
    bool IsMaster() const override { return masterActor == myActor; }
    int MasterActor() const override { return masterActor; }
    std::vector<RoomPlayer> Players() const override { return players; }
    // The clock stands still at 100, the same time the valid moves in the event tables carry, so
    // those moves arrive without delay.
    double ServerTime() const override { return 100; }
    int Ping() const override { return ping; }
    // Nothing comes back to the host, not even an event raised for the whole group. A test that
    // needs the local client's own answer has to send it through HandleEvent.
    void Raise(uint8_t code, const engine::Json& content, ReceiverGroup group) override {
        sent.push_back({code, content, group});
    }
    // Only the request is noted. masterActor stays as it was, so the host still acts as master
    // afterwards and several hand-overs can be tried in a row.
    void SetMasterClient(int actor) override { masterSetTo = actor; }
    void LeaveRoom() override { left = true; }
};

// Records every call the host makes on it as one text line.
class RecordingFish : public OnlineFish {
public:
    explicit RecordingFish(std::string id, bool mine = false) : id(std::move(id)), mine(mine) {}
    std::string id;
    bool mine;
    bool dead = false;
    std::vector<std::string> calls;

    std::string OnlineId() const override { return id; }
    bool IsMine() const override { return mine; }
    bool IsOnlineDead() const override { return dead; }
    void InitOnlinePlayer(const std::string&) override { calls.push_back("init"); }
    void InitOnlineBot(const std::string&, const std::string&) override { calls.push_back("initBot"); }
    // std::to_string writes a float with six decimals, so a speed of 5 is recorded as "move
    // 5.000000".
    void OnDirectionReponse(const FishMoveMessage& m) override { calls.push_back("move " + std::to_string(m.curSpeed)); }
    void OnRushReponse(const FishRushMessage& m) override { calls.push_back(m.isActive ? "rush on" : "rush off"); }
    // A null killer is a legal argument and is recorded as "none"; the table reaches this with a
    // killer record whose id belongs to no registered fish.
    void OnlineFunctionKilled(OnlineFish* killer) override { calls.push_back("killed by " + (killer ? killer->OnlineId() : "none")); }
    void UpdatePointOnline(int p) override { calls.push_back("points " + std::to_string(p)); }
    void OnlineCheckPassiveSkill() override { calls.push_back("passive"); }
    void OnlineCheckPassiveSkillEquip(bool revive) override { calls.push_back(revive ? "equip revive" : "equip"); }
    void OnlineCheckPassiveSkillAlgae() override { calls.push_back("algae"); }
    void OnlineCheckPassiveSkillPerKill(const FishBase& k) override { calls.push_back("perKill " + k.Id); }
    void OnlineCheckPassiveSkillPerSushi() override { calls.push_back("sushi"); }
    void OnlinecheckPassiveSkillWhenLevelUp() override { calls.push_back("levelUp"); }
    // The floating dart records the x of its first vector and the forward dart below the x of its
    // second, so swapped vectors in event 42 would change the recorded text.
    void OnlineSpawnDartFloating(const std::string&, engine::Vector3 p, engine::Vector3) override {
        calls.push_back("dartFloating " + std::to_string(static_cast<int>(p.x)));
    }
    void OnlineSpawnDartForward(const std::string&, engine::Vector3, engine::Vector3 r) override {
        calls.push_back("dartForward " + std::to_string(static_cast<int>(r.x)));
    }
    void OnlineSpawnChillyWaveFloating(const std::string&, engine::Vector3, engine::Vector3) override {
        calls.push_back("chilly");
    }
    void OnlineSwapBody(const std::string& f) override { calls.push_back("swap " + f); }
};

RoomPlayer Player(int actor, const std::string& id) {
    RoomPlayer p;
    p.actorNumber = actor;
    p.userId = id;
    p.nickName = id;
    return p;
}

// Gives the record as JSON text, because the events carry a fish record as a string inside their
// content array and not as a nested object.
std::string Record(const std::string& id, float point = 0) {
    FishBaseMultiplayer r;
    r.PlayerID = id;
    r.Point = point;
    return online::wire::FishRecordJson(r);
}

class RoomMatchProtocolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = engine::GameObject::Create("host")->AddComponent<PlayerOnlineManager>();
        room = std::make_shared<TestRoom>();
        room->players = {Player(1, "u1"), Player(2, "u2")};
        host->SetRoomView(room);
        // Ranking updates go to a list of "id=points" lines, apart from the fish calls, so a test
        // can tell a refreshed row from a call on the fish.
        host->RefreshRanking += [this](const std::string& id, int point) { ranking.push_back(id + "=" + std::to_string(point)); };
        // The three fish are members of the fixture and are registered by address, so the fixture
        // owns them, not the host.
        host->RegisterPlayer("u1", &me);
        host->RegisterPlayer("u2", &other);
        host->RegisterBot("1001", &bot);
    }

    // The default sender 1 is the master in this room; a test passes 2 for an event coming from
    // the guest.
    RoomEvent Ev(int code, engine::Json content, int sender = 1) {
        return RoomEvent{static_cast<uint8_t>(code), std::move(content), sender};
    }

    PlayerOnlineManager* host = nullptr;
    std::shared_ptr<TestRoom> room;
    RecordingFish me{"u1", true};
    RecordingFish other{"u2"};
    RecordingFish bot{"1001"};
    std::vector<std::string> ranking;
};

TEST(RoomMatchWireTest, RecordsRoundTripInWireOrderAndMalformedArraysAreRefused) {
    FishMoveMessage m{"u2", {1, 0}, 0.5f, {3, 4}, 0.25f, 6, 12.5};
    engine::Json d = m.ToData();
    // The content is a plain array, so each value is known only by its position: the id comes
    // first and the server time last.
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0], "u2");
    FishMoveMessage back;
    ASSERT_TRUE(back.ParseData(d));
    EXPECT_EQ(back.curPosition, (engine::Vector2{3, 4}));
    EXPECT_DOUBLE_EQ(back.serverTime, 12.5);

    FishRushMessage r{"1001", true, 3};
    FishRushMessage rb;
    ASSERT_TRUE(rb.ParseData(r.ToData()));
    EXPECT_TRUE(rb.isActive);
    FishKillMessage k{{1, 2}, 3, 4};
    FishKillMessage kb;
    ASSERT_TRUE(kb.ParseData(k.ToData()));

    // In order: nothing at all, a text where the direction belongs, a number where the id belongs,
    // and an object instead of an array.
    const engine::Json bad[] = {
        engine::Json::array(),
        engine::Json::array({"u2", "not a vector", 0, engine::Json::array({0, 0}), 0, 0, 0}),
        engine::Json::array({1, engine::Json::array({1, 0}), 0, engine::Json::array({0, 0}), 0, 0, 0}),
        engine::Json::object(),
    };
    for (const auto& b : bad) {
        // Parsing starts from a filled message, so the id check afterwards shows that a refusal
        // did not overwrite it, for example with the 1 from the third array.
        FishMoveMessage keep = m;
        EXPECT_FALSE(keep.ParseData(b)) << b.dump();
        EXPECT_EQ(keep.userId, "u2");
    }
    EXPECT_FALSE(rb.ParseData(engine::Json::array({"u2", "yes", 1})));

    FishBaseMultiplayer f;
    f.PlayerID = "u1";
    f.FishID = "fish_x";
    f.CacheLocalPosition = {1, 2, 0};
    std::string text = online::wire::FishRecordJson(f);
    // Position 1 is right behind the opening brace, so PlayerID is the first member. A round trip
    // alone would not show the order, since parsing finds members by name.
    EXPECT_EQ(text.find("\"PlayerID\""), 1u);
    EXPECT_LT(text.find("\"BladeID\""), text.find("\"CountryCode\""));
    EXPECT_LT(text.find("\"Point\""), text.find("\"pingValue\""));
    auto parsed = online::wire::ParseFishRecord(text, "test");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->FishID, "fish_x");
    EXPECT_FLOAT_EQ(parsed->CacheLocalPosition.y, 2);
    // This is valid JSON, but a record without a PlayerID belongs to no fish and is refused like
    // broken text.
    EXPECT_FALSE(online::wire::ParseFishRecord("{\"PlayerName\":\"x\"}", "test"));
    EXPECT_FALSE(online::wire::ParseFishRecord("not json", "test"));
}

TEST_F(RoomMatchProtocolTest, EachHandlerOnATableOfContents) {
    struct Case {
        int code;
        engine::Json content;
        RecordingFish* fish;
        std::string call;  // "" = no call on any fish
    };
    auto v3 = [](float x) { return engine::Json::array({x, 0, 0}); };
    FishMoveMessage move{"u2", {1, 0}, 0, {0, 0}, 0, 5, 100};
    // The same move under the bot's id. Bot moves travel as event 61 from the master, player moves
    // as event 44 from the owner.
    FishMoveMessage botMove = move;
    botMove.userId = "1001";
    // The second value of event 42 chooses the effect: 5 is the floating dart, 6 the forward dart,
    // 21 the chilly wave, and 9 leads to no call. Event 34 carries two numbers that must not be
    // mixed up: the record's 12 points go to the ranking, while the 3 goes to the fish.
    const std::vector<Case> cases = {
        {23, engine::Json::array({"u2", Record("u2")}), &other, "init"},
        {26, engine::Json::array({"1001", Record("1001"), "{}"}), &bot, ""},  // the master ignores 26
        {31, engine::Json::array({"1001", Record("1001"), Record("u2")}), &bot, "killed by u2"},
        {31, engine::Json::array({"u2", Record("u2"), Record("ghost")}), &other, "killed by none"},
        {34, engine::Json::array({"u2", Record("u2", 12), 3}), &other, "points 3"},
        {35, engine::Json::array({"1001"}), &bot, "passive"},
        {36, engine::Json::array({"u2", true}), &other, "equip"},
        {37, engine::Json::array({"u2"}), &other, "algae"},
        {38, engine::Json::array({"u2", Record("1001")}), &other, "perKill 1001"},
        {39, engine::Json::array({"u2"}), &other, "sushi"},
        {40, engine::Json::array({"1001"}), &bot, ""},
        {41, engine::Json::array({"1001"}), &bot, "levelUp"},
        {42, engine::Json::array({"u2", 5, v3(7), v3(0)}), &other, "dartFloating 7"},
        {42, engine::Json::array({"u2", 6, v3(0), v3(1)}), &other, "dartForward 1"},
        {42, engine::Json::array({"1001", 21, v3(0), v3(0)}), &bot, "chilly"},
        {42, engine::Json::array({"u2", 9, v3(0), v3(0)}), &other, ""},
        {43, engine::Json::array({"1001", "fish_b"}), &bot, "swap fish_b"},
        {61, botMove.ToData(), &bot, "move 5.000000"},
        {62, FishRushMessage{"1001", true, 1}.ToData(), &bot, "rush on"},
        {35, engine::Json::array({"nobody"}), &bot, ""},
        {32, engine::Json::array({"u2", Record("u2")}), &other, ""},
    };
    // The fish are shared by the rows, so their lists are emptied first; otherwise a row would
    // also see the calls of the rows before it.
    for (const Case& c : cases) {
        me.calls.clear();
        other.calls.clear();
        bot.calls.clear();
        // The codes in this table are events that only the master may send, so sender 1 gets them
        // past the sender rule and the row tests the handler itself.
        host->HandleEvent(Ev(c.code, c.content, 1));
        // The whole list is compared, so a row with a call demands that call exactly once, and a
        // row with "" demands an empty list.
        std::vector<std::string> want;
        if (!c.call.empty()) want.push_back(c.call);
        EXPECT_EQ(c.fish->calls, want) << "event " << c.code << " " << c.content.dump();
    }
    // Moves and rushes of a player fish come from its owner.
    host->HandleEvent(Ev(44, move.ToData(), 2));
    host->HandleEvent(Ev(45, FishRushMessage{"u2", false, 1}.ToData(), 2));
    // The last row of the table left this list empty, so the two lines here come from the two
    // events just above.
    EXPECT_EQ(other.calls, (std::vector<std::string>{"move 5.000000", "rush off"}));
    // 34 refreshes the ranking row with the record's points.
    EXPECT_NE(std::find(ranking.begin(), ranking.end(), "u2=12"), ranking.end());
}

TEST_F(RoomMatchProtocolTest, MalformedContentsAndDisallowedSendersAreRefused) {
    struct Case {
        int code;
        engine::Json content;
        int sender;
    };
    const std::vector<Case> cases = {
        {31, engine::Json::array({"u2"}), 1},                              // killer record missing
        {34, engine::Json::array({"u2", "not json", 3}), 1},               // record does not parse
        {34, engine::Json::array({"u2", Record("u2"), "three"}), 1},       // points not an int
        {42, engine::Json::array({"u2", 5, "here", "there"}), 1},          // not 3-vectors
        {44, engine::Json::array({"u2", 1, 2}), 2},                        // short move
        {31, engine::Json::array({"u1", Record("u1"), Record("u2")}), 2},  // a kill from a non-master
        {43, engine::Json::array({"1001", "fish_b"}), 2},                  // a swap from a non-master
        {44, FishMoveMessage{"u1", {1, 0}, 0, {}, 0, 1, 0}.ToData(), 2},   // moving someone else's fish
        {28, engine::Json::array({"u1", 5}), 2},                           // answering for someone else
    };
    for (const Case& c : cases) {
        // The counter runs on over the rows. Comparing with the value just before each event pins
        // a missed refusal to its own row and also catches one counted twice.
        int before = host->refusedEvents;
        host->HandleEvent(Ev(c.code, c.content, c.sender));
        EXPECT_EQ(host->refusedEvents, before + 1) << "event " << c.code << " " << c.content.dump();
    }
    // A refusal has to come before the handler touches a fish; a handler that applied half of an
    // event would leave a line here.
    EXPECT_TRUE(me.calls.empty());
    EXPECT_TRUE(other.calls.empty());
    EXPECT_TRUE(bot.calls.empty());
}

TEST_F(RoomMatchProtocolTest, NumbersOutsideTheirRangesAreRefusedLikeMalformedContents) {
    // Writes the number into the text as it stands. Record takes a float, which would round
    // 2147483647 up to 2147483648 before it was ever written.
    auto raw = [](const std::string& members) { return "{\"PlayerID\":\"u2\"," + members + "}"; };
    auto v3 = [](float x) { return engine::Json::array({x, 0, 0}); };
    // Starts from a valid move and lets the row spoil one field, so a refusal can only come from
    // that field.
    auto move = [](auto change) {
        FishMoveMessage m{"u2", {1, 0}, 0, {0, 0}, 0, 5, 100};
        change(m);
        return m.ToData();
    };
    struct Case {
        int code;
        engine::Json content;
        int sender;
    };
    // The values past 32 bits must be checked before they are narrowed: 4294967299 is 2^32 + 3,
    // which cut to 32 bits would pass as an ordinary gain of 3.
    const std::vector<Case> cases = {
        {34, engine::Json::array({"u2", raw("\"Point\":3e38"), 3}), 1},
        {34, engine::Json::array({"u2", raw("\"Point\":2147483647"), 3}), 1},
        {34, engine::Json::array({"u2", raw("\"Point\":-1"), 3}), 1},
        {34, engine::Json::array({"u2", Record("u2", 12), 2147483647}), 1},
        {34, engine::Json::array({"u2", Record("u2", 12), -5}), 1},
        {34, engine::Json::array({"u2", Record("u2", 12), 4294967299LL}), 1},
        {28, engine::Json::array({"u2", -2147483648LL}), 2},
        {28, engine::Json::array({"u2", 2147483647}), 2},
        {28, engine::Json::array({"u2", -1}), 2},
        {42, engine::Json::array({"u2", 4294967301LL, v3(0), v3(0)}), 1},  // 5 once cut to 32 bits
        {42, engine::Json::array({"u2", 5, v3(1e30f), v3(0)}), 1},
        {44, move([](FishMoveMessage& m) { m.direction = {3, 0}; }), 2},
        {44, move([](FishMoveMessage& m) { m.curPosition = {1e9f, 0}; }), 2},
        {44, move([](FishMoveMessage& m) { m.curSpeed = 1e9f; }), 2},
        {44, move([](FishMoveMessage& m) { m.serverTime = -1; }), 2},
        {45, FishRushMessage{"u2", true, -1}.ToData(), 2},
    };
    // A known ping is set first, so a refused event 28 that still wrote its value would show up as
    // something other than 33.
    other.CurrentPing = 33;
    for (const Case& c : cases) {
        int before = host->refusedEvents;
        host->HandleEvent(Ev(c.code, c.content, c.sender));
        EXPECT_EQ(host->refusedEvents, before + 1) << "event " << c.code << " " << c.content.dump();
    }
    EXPECT_TRUE(other.calls.empty());
    // Some rows pair a valid record of 12 points with a bad gain. Those events must be refused
    // whole, without refreshing the ranking from the good half.
    EXPECT_TRUE(ranking.empty());
    EXPECT_EQ(other.CurrentPing, 33);
    // The edges of the ranges still pass.
    host->HandleEvent(Ev(28, engine::Json::array({"u2", online::wire::kMaxPingMs}), 2));
    EXPECT_EQ(other.CurrentPing, online::wire::kMaxPingMs);
    // Two edges in one event: a record with 0 points, the lowest value allowed, and the largest
    // gain. The rows before made no calls, so this one is the whole list.
    host->HandleEvent(Ev(34, engine::Json::array({"u2", Record("u2", 0), online::wire::kMaxPointGain}), 1));
    EXPECT_EQ(other.calls, (std::vector<std::string>{"points " + std::to_string(online::wire::kMaxPointGain)}));
}

TEST(RoomMatchWireTest, FishRecordsAndBotLevelsWithNumbersOutOfRangeAreRefused) {
    // Each text has its PlayerID, so the number is the only ground for refusing it.
    const char* bad[] = {
        R"({"PlayerID":"u2","Point":3e38})",
        R"({"PlayerID":"u2","Point":-0.5})",
        R"({"PlayerID":"u2","pingValue":-2147483648})",
        R"({"PlayerID":"u2","pingValue":9999999999})",
        R"({"PlayerID":"u2","CacheLocalPosition":{"x":1e9,"y":0,"z":0}})",
    };
    for (const char* text : bad) EXPECT_FALSE(online::wire::ParseFishRecord(text, "test")) << text;
    auto ok = online::wire::ParseFishRecord(R"({"PlayerID":"u2","Point":12.5,"pingValue":80})", "test");
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(ok->Point, 12.5f);
    EXPECT_EQ(ok->pingValue, 80);

    // One field per text lies out of range; the full level further down shows that ordinary values
    // for the same fields are accepted.
    const char* badLevels[] = {
        R"({"Level":"x","IntervalMin":-1})",
        R"({"Level":"x","IntervalScan":1000})",
        R"({"Level":"x","Range":1e30})",
        R"({"Level":"x","RushRate":2})",
        R"({"Level":"x","TargetFirst":99})",
    };
    for (const char* text : badLevels) EXPECT_FALSE(online::wire::ParseBotLevel(text)) << text;
    EXPECT_TRUE(online::wire::ParseBotLevel(R"({"Level":"bot_2","IntervalMin":1.3,"IntervalMax":2.2,"IntervalScan":1.0,)"
                                            R"("Range":5.6,"TargetFirst":1,"PercentSwitchTarget":0.2,"RushRate":0.1})"));
}

TEST_F(RoomMatchProtocolTest, AcknowledgementsCountRoomPlayersOnceAndPingAnswersFillPings) {
    // The id in the content is what counts here. u2 is named twice, from two senders, and listed
    // once; "stranger" is no player of the room and is not listed.
    host->HandleEvent(Ev(21, engine::Json::array({"u2"}), 2));
    host->HandleEvent(Ev(21, engine::Json::array({"u2"}), 1));
    host->HandleEvent(Ev(21, engine::Json::array({"stranger"}), 2));
    host->HandleEvent(Ev(22, engine::Json::array({""}), 2));
    EXPECT_EQ(host->ListPlayerTransferCompleted, (std::vector<std::string>{"u2"}));
    EXPECT_TRUE(host->ListPlayerRendererCompleted.empty());

    // Event 27 asks for pings. The host answers with event 28, made of its own id and the 40 that
    // the room reports; the fake room only stores that answer, so u2's ping has to be sent in
    // below.
    host->HandleEvent(Ev(27, engine::Json::array(), 1));
    ASSERT_EQ(room->sent.size(), 1u);
    EXPECT_EQ(room->sent[0].code, 28);
    EXPECT_EQ(room->sent[0].content, engine::Json::array({"u1", 40}));
    host->HandleEvent(Ev(28, engine::Json::array({"u2", 55}), 2));
    EXPECT_EQ(other.CurrentPing, 55);
}

TEST(RoomMatchDeadReckoningTest, CatchUpSpeedFollowsThePredictedPosition) {
    // Sent at t=10 from (0,0) heading right at 4 u/s; now t=10.5: expected at (2,0).
    FishMoveMessage m{"u2", {1, 0}, 0, {0, 0}, 0, 4, 10};
    struct Case {
        engine::Vector2 own;
        float speed;
    };
    // The speed is the gap to the expected place, measured along the heading. From (1,0) the gap
    // to (2,0) is 1, from (3,0) it is -1 because the fish is ahead, and at (2,5) it is 0 because
    // the offset is purely sideways.
    const Case cases[] = {{{1, 0}, 1}, {{3, 0}, -1}, {{2, 0}, 0}, {{2, 5}, 0}};
    for (const Case& c : cases) EXPECT_NEAR(online::DeadReckoningSpeed(m, 10.5, c.own), c.speed, 1e-5f) << c.own.x;
    // Between two moves: a fish that did not move since the first is pulled forward by the second.
    FishMoveMessage second{"u2", {0, 1}, 0, {2, 0}, 0, 4, 10.5};
    // Half a second at 4 u/s upwards from (2,0) gives (2,2). The fish at (2,1) is 1 behind along
    // the new heading.
    EXPECT_NEAR(online::DeadReckoningSpeed(second, 11.0, {2, 1}), 1, 1e-5f);
}

TEST_F(RoomMatchProtocolTest, MasterHandsOverByPing) {
    struct Case {
        int myPing, theirPing;
        bool handsOver;
    };
    // A lead of 31 hands over and a lead of 30 does not, as 100 against 69 and 70 shows. The
    // master's own ping counts too: 71 against 40 hands over, while 50 against 10 does not in
    // spite of its lead of 40.
    const Case cases[] = {{100, 69, true}, {100, 70, false}, {70, 0, false}, {71, 40, true}, {50, 10, false}};
    for (const Case& c : cases) {
        // Cleared for each row, or the request of an earlier row would still be there when no
        // hand-over is expected.
        room->masterSetTo = 0;
        me.CurrentPing = c.myPing;
        other.CurrentPing = c.theirPing;
        EXPECT_EQ(host->CheckHandOver(), c.handsOver) << c.myPing << " vs " << c.theirPing;
        EXPECT_EQ(room->masterSetTo, c.handsOver ? 2 : 0);
    }
    // Equal lowest pings: the one earlier in the room's list wins.
    me.CurrentPing = other.CurrentPing = 30;
    EXPECT_EQ(host->FindBestPingPlayerOnline()->userId, "u1");
    // The ids passed in are left out of the choice, so without u1 the tie falls to u2.
    EXPECT_EQ(host->FindBestPingPlayerOnline({"u1"})->userId, "u2");
    // Leaving after loading hands the role over first.
    host->SetFinishLoading();
    host->OnPlayerLeaveRoom();
    // Both pings are 30 at this point, so the ping rule gives no reason to hand over and the last
    // row left 0 here. The 2 therefore comes from leaving.
    EXPECT_EQ(room->masterSetTo, 2);
    EXPECT_TRUE(room->left);
}

TEST_F(RoomMatchProtocolTest, HandshakeWaitsHaveALimitAndThenAbandonTheRoom) {
    // The spawner yields no fish, so the two fish are registered by hand after Init.
    host->SpawnPlayer = [](const RoomPlayer&, const FishBaseMultiplayer&) -> OnlineFish* { return nullptr; };
    host->Init(0);
    host->RegisterPlayer("u1", &me);
    host->RegisterPlayer("u2", &other);
    // The empty list reports nobody in gameplay, which keeps the host waiting until its limit runs
    // out.
    host->OnListPlayerUpdate({});
    int polls = 0;
    // The bound of 100 ends the loop even if the state never changes, so a broken limit fails the
    // test instead of hanging it.
    while (host->State() == PlayerOnlineManager::InitState::WaitPlayers && polls < 100) {
        host->PollHandshake();
        ++polls;
    }
    // The poll that gives up is counted as well: after 20 polls the host is still waiting, and the
    // 21st abandons the room.
    EXPECT_EQ(polls, 21);
    EXPECT_EQ(host->State(), PlayerOnlineManager::InitState::Abandoned);
    ASSERT_FALSE(room->sent.empty());
    EXPECT_EQ(room->sent.back().code, 14);
    // The abandon goes to the whole group and not just to the other clients.
    EXPECT_EQ(room->sent.back().group, ReceiverGroup::All);
}

TEST_F(RoomMatchProtocolTest, HandshakeRunsThroughWhenEveryClientAnswers) {
    // Takes the player by value and returns a marked copy, so both players count as being in
    // gameplay and the first wait can end.
    auto in = [](RoomPlayer p) {
        p.properties["IsInGameplay"] = true;
        return p;
    };
    room->players = {in(Player(1, "u1")), in(Player(2, "u2"))};
    std::vector<std::string> spawned;
    host->SpawnPlayer = [&](const RoomPlayer& p, const FishBaseMultiplayer&) -> OnlineFish* {
        spawned.push_back(p.userId);
        return p.userId == "u1" ? static_cast<OnlineFish*>(&me) : &other;
    };
    // The argument is the number of bots; the one bot here takes a poll of its own further down.
    host->Init(1);
    host->OnListPlayerUpdate(room->players);
    host->PollHandshake();
    EXPECT_EQ(spawned, (std::vector<std::string>{"u2", "u1"}));  // highest actor first
    // The local client has to acknowledge like the guest. Its answer is sent by hand too, as the
    // fake room returns nothing to the host.
    host->HandleEvent(Ev(21, engine::Json::array({"u1"}), 1));
    host->HandleEvent(Ev(21, engine::Json::array({"u2"}), 2));
    host->PollHandshake();
    EXPECT_EQ(host->State(), PlayerOnlineManager::InitState::WaitRenderer);
    host->HandleEvent(Ev(22, engine::Json::array({"u1"}), 1));
    host->HandleEvent(Ev(22, engine::Json::array({"u2"}), 2));
    // Three polls in a row without events between them: the first leaves the wait for the
    // renderers, and the next two do the bot work.
    host->PollHandshake();
    host->PollHandshake();  // the one bot
    host->PollHandshake();  // bots initialised
    // Event 25 is the last round of answers. Once both players have sent it, the next poll ends
    // the handshake with event 12 and waits for loading to finish.
    host->HandleEvent(Ev(25, engine::Json::array({"u1"}), 1));
    host->HandleEvent(Ev(25, engine::Json::array({"u2"}), 2));
    host->PollHandshake();
    EXPECT_EQ(host->State(), PlayerOnlineManager::InitState::WaitFinish);
    bool sent12 = false;
    // Searches the whole list, so the test asks that event 12 was sent but not at which place
    // among the others.
    for (const Sent& s : room->sent) sent12 = sent12 || s.code == 12;
    EXPECT_TRUE(sent12);
    // Finished loading is the last condition: the host stays in WaitFinish until this is set, and
    // the next poll returns Done.
    host->SetFinishLoading();
    EXPECT_EQ(host->PollHandshake(), PlayerOnlineManager::InitState::Done);
}

TEST_F(RoomMatchProtocolTest, OnlyTheLastOwnFishWins) {
    // Taking u2 out leaves the local fish and the bot 1001, so bots count as opponents in the win
    // check.
    host->PlayerList.erase("u2");
    EXPECT_FALSE(host->CheckWinCondition());  // a bot is still in
    host->RemoveBot("1001");
    EXPECT_TRUE(host->CheckWinCondition());
    host->PlayerList.clear();
    host->RegisterPlayer("u2", &other);
    // Being the only fish left is not enough: u2 is alone now, but it is not the local player's
    // fish.
    EXPECT_FALSE(host->CheckWinCondition());
}

// A fish that is an engine object: the registries answer nothing once it is destroyed.
class ComponentFish : public engine::Component, public RecordingFish {
public:
    ComponentFish() : RecordingFish("u3") {}
    // Gives the host the engine object behind the fish, through which its destruction can be
    // noticed. RecordingFish does not override this.
    const engine::Object* OnlineObject() const override { return this; }
};

TEST_F(RoomMatchProtocolTest, ARegisteredFishWhoseObjectIsDestroyedIsNoLongerFound) {
    engine::GameObject* go = engine::GameObject::Create("fish3");
    auto* fish = go->AddComponent<ComponentFish>();
    host->RegisterPlayer("u3", fish);
    // The same fish goes into both registries under different ids, so one destruction tests both
    // lookups.
    host->RegisterBot("2001", fish);
    EXPECT_EQ(host->FindFish("u3"), fish);
    EXPECT_EQ(host->FindBot("2001"), fish);
    engine::Destroy(go);
    // A frame passes before the lookups so that the destruction has been carried out.
    Frame();
    EXPECT_EQ(host->FindFish("u3"), nullptr);
    EXPECT_EQ(host->FindBot("2001"), nullptr);
    // The entry itself stays in the list, since at() would throw on a missing key; what it holds
    // tests as false. Code that walks PlayerList directly has to check for that.
    EXPECT_FALSE(host->PlayerList.at("u3"));
    // The fakes that are no engine objects stay answered while registered.
    EXPECT_EQ(host->FindFish("u1"), &me);
}

}  // namespace
