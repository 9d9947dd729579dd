// The room's one event table: the copy compiled into the game is the data file the room
// service reads, the facade's constants come from it, and the client applies its sender
// rules and payload shapes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/Json.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/OnlineWire.h"
#include "online/net/PlayerOnlineManager.h"
#include "online/net/RoomEventRules.h"

namespace {

using engine::Json;

const char* SenderName(RoomEventSender s) {
    switch (s) {
        case RoomEventSender::Master: return "master";
        case RoomEventSender::Owner: return "owner";
        case RoomEventSender::Anyone: return "anyone";
    }
    return "?";
}

std::optional<std::string> NoUser(int) { return std::nullopt; }

}  // namespace

TEST(RoomEventTable, TheCompiledTableIsTheServicesDataFile) {
    std::ifstream in(SKEWERSEA_EVENT_TABLE);
    ASSERT_TRUE(in) << SKEWERSEA_EVENT_TABLE;
    Json file = Json::parse(in);
    const Json& events = file.at("events");
    auto rules = room_events::Rules();
    ASSERT_EQ(events.size(), rules.size()) << "rebuild: the data file changed";
    for (size_t i = 0; i < rules.size(); ++i) {
        const Json& e = events[i];
        std::string payload;
        for (const auto& t : e.at("payload")) payload += (payload.empty() ? "" : ",") + t.get<std::string>();
        EXPECT_EQ(rules[i].code, e.at("code").get<int>());
        EXPECT_EQ(rules[i].name, e.at("name").get<std::string>());
        EXPECT_EQ(SenderName(rules[i].sender), e.at("sender").get<std::string>()) << rules[i].name;
        EXPECT_EQ(rules[i].payload, payload) << rules[i].name;
        EXPECT_EQ(room_events::Find(rules[i].code), &rules[i]);
    }
    EXPECT_EQ(room_events::Find(99), nullptr);
    EXPECT_EQ(room_events::Find(-1), nullptr);
    EXPECT_EQ(room_events::Find(256), nullptr);
}

TEST(RoomEventTable, OnlyTheMasterDecidesTheLaunchTheAbandonAndTheMatch) {
    std::set<int> master;
    for (const RoomEventRule& r : room_events::Rules())
        if (r.sender == RoomEventSender::Master) master.insert(r.code);
    const std::set<int> expected = {11, 12, 13, 14, 23, 24, 26, 27, 31, 32, 33, 34, 35, 36,
                                    37, 38, 39, 40, 41, 42, 43, 61, 62};
    EXPECT_EQ(master, expected);
    EXPECT_EQ(MultiplayerManager::HostLeaveEventCode, 14);
    EXPECT_EQ(MultiplayerManager::BotRushEventCode, 62);
    // Every handler the match host registers is an event of the table.
    for (uint8_t code : PlayerOnlineManager::HandledCodes()) EXPECT_NE(room_events::Find(code), nullptr) << int(code);
}

TEST(RoomEventTable, SenderRulesOnATable) {
    auto userIdOf = [](int actor) -> std::optional<std::string> {
        if (actor == 1) return "u1";
        if (actor == 2) return "u2";
        return std::nullopt;
    };
    FishMoveMessage move{"u2", {1, 0}, 0, {}, 0, 1, 0};
    struct Case {
        int code;
        Json content;
        int sender;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {14, Json::array(), 1, true},                       // the master abandons a loading match
        {14, Json::array(), 2, false},                      // a guest may not
        {11, Json::array({"[]"}), 2, false},                // nor launch it
        {12, Json::array(), 2, false},                      // nor end the handshake
        {34, Json::array({"u2", "{}", 3}), 2, false},       // nor decide points
        {44, move.ToData(), 2, true},                       // a player moves its own fish
        {44, move.ToData(), 1, false},                      // not someone else's
        {28, Json::array({"u2", 30}), 3, false},            // an unknown actor owns nothing
        {45, Json::array({7, true, 0}), 2, false},          // a fish named by something else
        {21, Json::array({"u1"}), 2, true},                 // every client acknowledges
        {99, Json::array(), 2, true},                       // outside the table: no rule
    };
    for (const Case& c : cases)
        EXPECT_EQ(!room_events::SenderRefusal(c.code, c.content, c.sender, 1, userIdOf), c.allowed)
            << "event " << c.code << " from " << c.sender << " " << c.content.dump();
}

TEST(RoomEventTable, ThePayloadShapesOfWhatTheGameSends) {
    auto shape = [](int code, const Json& content) {
        return room_events::PayloadMismatch(*room_events::Find(code), content);
    };
    FishMoveMessage move{"u1", {1, 0}, 0.5f, {2, 3}, 1, 5, 12.5};
    FishRushMessage rush{"u1", true, 12.5};
    EXPECT_EQ(shape(44, move.ToData()), std::nullopt);
    EXPECT_EQ(shape(61, move.ToData()), std::nullopt);
    EXPECT_EQ(shape(45, rush.ToData()), std::nullopt);
    EXPECT_EQ(shape(62, rush.ToData()), std::nullopt);
    EXPECT_EQ(shape(42, Json::array({"u1", 5, online::wire::Vec3({1, 2, 0}), online::wire::Vec3({})})), std::nullopt);
    EXPECT_EQ(shape(14, Json::array()), std::nullopt);

    EXPECT_NE(shape(44, Json::array({"u1", Json::array({1, 0}), 0})), std::nullopt);           // short
    EXPECT_NE(shape(28, Json::array({"u1", 2.5})), std::nullopt);                               // a ping that is not whole
    EXPECT_NE(shape(42, Json::array({"u1", 5, Json::array({1, 2}), Json::array({0, 0, 0})})), std::nullopt);  // 2-vector
    EXPECT_NE(shape(23, Json::object()), std::nullopt);                                          // not an array
    EXPECT_EQ(room_events::SenderRefusal(44, Json::array({"u1"}), 1, 1, NoUser), "it names a fish the sender does not own");
}
