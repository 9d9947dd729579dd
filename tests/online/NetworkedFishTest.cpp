// The networked player fish and bot in an empty arena: who sends moves and the master's
// decisions, dead reckoning of a moving fish between two moves, and peer records with
// unknown ids.
#include <gtest/gtest.h>

#include "arena/FishFixture.h"
#include "online/net/BotOnlineController.h"
#include "online/net/PlayerOnlineController.h"
#include "online/net/PlayerOnlineManager.h"
#include "online/net/RoomEventRules.h"

namespace {

using online::ReceiverGroup;

class Room : public OnlineRoomView {
public:
    std::string me = "u1";
    bool master = true;
    double now = 10;
    std::vector<std::pair<int, engine::Json>> sent;
    std::string LocalUserId() const override { return me; }
    bool IsMaster() const override { return master; }
    int MasterActor() const override { return master ? 1 : 2; }
    std::vector<online::RoomPlayer> Players() const override { return {}; }
    double ServerTime() const override { return now; }
    int Ping() const override { return 0; }
    // Every event the fish send keeps the room's event table.
    void Raise(uint8_t code, const engine::Json& content, ReceiverGroup) override {
        sent.emplace_back(code, content);
        const RoomEventRule* rule = room_events::Find(code);
        if (!rule)
            malformed.push_back("event " + std::to_string(code) + " is not in the table");
        else if (auto why = room_events::PayloadMismatch(*rule, content))
            malformed.push_back("event " + std::to_string(code) + " " + content.dump() + ": " + *why);
    }
    std::vector<std::string> malformed;
    void SetMasterClient(int) override {}
    void LeaveRoom() override {}
};

class NetworkedFishTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        host = engine::GameObject::Create("PlayerOnlineManager")->AddComponent<PlayerOnlineManager>();
        room = std::make_shared<Room>();
        host->SetRoomView(room);
    }
    void TearDown() override {
        EXPECT_TRUE(room->malformed.empty()) << testing::PrintToString(room->malformed);
        FishTest::TearDown();
    }
    PlayerOnlineController* MakeOnlinePlayer(const std::string& owner, engine::Vector2 at) {
        auto* go = FishSpawner::BuildFishObjectWith(true, [](engine::GameObject* g) { g->AddComponent<PlayerOnlineController>(); });
        auto* p = go->GetComponent<PlayerOnlineController>();
        p->OwnerUserId = owner;
        p->PlayerController::Init(Record(owner), at);
        return p;
    }
    BotOnlineController* MakeOnlineBot(const std::string& id) {
        auto* go = FishSpawner::BuildFishObjectWith(false, [](engine::GameObject* g) { g->AddComponent<BotOnlineController>(); });
        auto* bot = go->GetComponent<BotOnlineController>();
        BotLevelBase level;
        bot->InitBot(level, Record(id), {1, 2});
        host->RegisterBot(id, bot);
        return bot;
    }
    int Count(int code) const {
        int n = 0;
        for (auto& [c, d] : room->sent) n += c == code;
        return n;
    }
    PlayerOnlineManager* host = nullptr;
    std::shared_ptr<Room> room;
};

TEST_F(NetworkedFishTest, OnlyTheOwnerSendsMovesAndOnlyTheMasterSendsDecisions) {
    auto* mine = MakeOnlinePlayer("u1", {0, 0});
    auto* theirs = MakeOnlinePlayer("u2", {5, 0});
    room->sent.clear();
    mine->Move({1, 0});
    theirs->Move({0, 1});
    ASSERT_EQ(Count(44), 1);
    FishMoveMessage m;
    ASSERT_TRUE(m.ParseData(room->sent[0].second));
    EXPECT_EQ(m.userId, "u1");
    EXPECT_FLOAT_EQ(m.angle, 0);  // no heading given
    EXPECT_DOUBLE_EQ(m.serverTime, 10);

    theirs->UpdatePoint(3);
    theirs->CheckPassiveSkill();
    theirs->Killed(mine);
    EXPECT_EQ(Count(34), 1);
    EXPECT_EQ(Count(35), 1);
    EXPECT_EQ(Count(31), 1);
    EXPECT_FALSE(theirs->isDead);  // the death waits for event 31

    room->master = false;
    room->sent.clear();
    theirs->UpdatePoint(3);
    theirs->CheckPassiveSkillEquip(true);
    theirs->Killed(mine);
    EXPECT_TRUE(room->sent.empty());
}

TEST_F(NetworkedFishTest, AForeignFishCatchesUpBetweenTwoMoves) {
    auto* theirs = MakeOnlinePlayer("u2", {0, 0});
    // First move: sent at t=10 from (0,0) heading right at 4 u/s; received at t=10.5 while the
    // fish is still at (0,0): it is 2 units behind.
    room->now = 10.5;
    theirs->OnDirectionReponse(FishMoveMessage{"u2", {1, 0}, 0, {0, 0}, 0, 4, 10});
    EXPECT_NEAR(theirs->latencySpeed, 2, 1e-4f);
    EXPECT_FLOAT_EQ(theirs->latencyTime, online::kPlayerCatchUpTime);
    EXPECT_EQ(theirs->CurDirection, (engine::Vector2{1, 0}));
    // Second move says it should be ahead of where it is now by less: a smaller catch-up.
    engine::Vector2 here = theirs->transform().position();
    room->now = 11;
    theirs->OnDirectionReponse(FishMoveMessage{"u2", {1, 0}, 0, here, 0, 2, 10.75});
    EXPECT_NEAR(theirs->latencySpeed, 0.5f, 1e-4f);
    // Its own fish coming back changes nothing.
    auto* mine = MakeOnlinePlayer("u1", {0, 0});
    mine->OnDirectionReponse(FishMoveMessage{"u1", {0, 1}, 0, {9, 9}, 0, 4, 10});
    EXPECT_FLOAT_EQ(mine->latencySpeed, 0);
}

TEST_F(NetworkedFishTest, PeerRecordsWithUnknownIdsBuildTheDefaultFish) {
    auto* theirs = MakeOnlinePlayer("u2", {0, 0});
    FishBaseMultiplayer r;
    r.PlayerID = "u2";
    r.PlayerName = "Bob";
    r.FishID = "no_such_fish";
    r.BladeID = "no_such_blade";
    theirs->InitOnlinePlayer(online::wire::FishRecordJson(r));
    const FishDataConfig& cat = Configs().FishDataConfig;
    EXPECT_EQ(theirs->Data.FishData.Id, cat.FishDatas[0].Id);
    EXPECT_EQ(theirs->Data.BladeData.Id, cat.BladeDatas[0].Id);
    EXPECT_EQ(theirs->Data.Name, "Bob");
    EXPECT_EQ(Count(22), 1);
    // A record for another owner is ignored by this fish.
    r.PlayerID = "u3";
    theirs->InitOnlinePlayer(online::wire::FishRecordJson(r));
    EXPECT_EQ(Count(22), 1);
}

TEST_F(NetworkedFishTest, BotsAreDrivenByTheMasterAlone) {
    auto* go = FishSpawner::BuildFishObjectWith(false, [](engine::GameObject* g) { g->AddComponent<BotOnlineController>(); });
    auto* bot = go->GetComponent<BotOnlineController>();
    BotLevelBase level;
    FishBase rec = Record("1001");
    room->sent.clear();
    bot->InitBot(level, rec, {1, 2});
    ASSERT_EQ(Count(26), 1);
    EXPECT_EQ(bot->OnlineId(), "1001");
    bot->Move({1, 0});
    EXPECT_EQ(Count(61), 1);
    room->master = false;
    Frames(1);
    EXPECT_FALSE(bot->IsAI());
    engine::Vector2 before = bot->CurDirection;
    bot->OnDirectionReponse(FishMoveMessage{"1001", {0, 1}, 0, {1, 2}, 0, 1, 10});
    EXPECT_EQ(Count(61), 1);
    EXPECT_EQ(bot->CurDirection, before);  // a non-master's bot only catches up
    EXPECT_FLOAT_EQ(bot->latencyTime, online::kBotCatchUpTime);
}

// Every client holds its own copy of a bot: on the master and elsewhere the bot killed by
// event 31 shows its remains and leaves the registry and the scene 0.2 s later.
TEST_F(NetworkedFishTest, AKilledBotLeavesTheRegistryAndTheSceneOnEveryClient) {
    for (bool master : {true, false}) {
        room->master = master;
        engine::Ref<BotOnlineController> bot(MakeOnlineBot(master ? "1001" : "2001"));
        bot.Get()->OnlineFunctionKilled(nullptr);
        EXPECT_TRUE(bot.Get()->isDead);
        EXPECT_NE(host->FindBot(bot.Get()->BotID), nullptr);
        Frames(20);
        EXPECT_EQ(bot.Get(), nullptr) << (master ? "master" : "other client");
        EXPECT_TRUE(host->BotList.empty());
    }
}

TEST_F(NetworkedFishTest, ClearingTheMatchDestroysEveryNetworkedFish) {
    engine::Ref<PlayerOnlineController> mine(MakeOnlinePlayer("u1", {0, 0}));
    engine::Ref<PlayerOnlineController> theirs(MakeOnlinePlayer("u2", {3, 0}));
    host->RegisterPlayer("u1", mine.Get());
    host->RegisterPlayer("u2", theirs.Get());
    engine::Ref<BotOnlineController> bot(MakeOnlineBot("1001"));
    host->ClearAllPlayer();
    EXPECT_TRUE(host->PlayerList.empty());
    EXPECT_TRUE(host->BotList.empty());
    Frames(1);
    EXPECT_EQ(mine.Get(), nullptr);
    EXPECT_EQ(theirs.Get(), nullptr);
    EXPECT_EQ(bot.Get(), nullptr);
}

// The bots' brains run where the master is: a client that becomes master drives them.
TEST_F(NetworkedFishTest, AClientThatBecomesMasterDrivesTheBots) {
    room->master = false;
    auto* bot = MakeOnlineBot("1001");
    host->SetFinishLoading();
    Frames(1);
    EXPECT_FALSE(bot->IsAI());
    room->sent.clear();
    bot->Move({0, 1});
    EXPECT_EQ(Count(61), 0);
    room->master = true;
    host->OnMasterClientSwitched(2);
    Frames(10);
    EXPECT_TRUE(bot->IsAI());
    EXPECT_GT(Count(61), 0);  // its brain steers it and the moves go out
}

}  // namespace
