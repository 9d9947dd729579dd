// The headless room run's road against the in-memory service: home, lobby, the room by its
// code, ready by a click, and the host's Play by a click once everyone is in.
#include <gtest/gtest.h>

#include "online/OnlineFixture.h"
#include "online/RoomAutoplay.h"

namespace {

// Drives the autoplay through its three outcomes, which differ in who holds room 777777 first: a
// host peer, nobody, or a host whose room has no place left. The wanted room and player count go
// in through RoomAutoplay::Current(), and the launch or the failure is read back from it. That
// state is global, so it is filled before the base set-up starts the game and emptied after the
// base tear-down.
class RoomAutoplayTest : public OnlineRoadTest {
protected:
    void SetUp() override {
        RoomAutoplay::Current() = {};
        RoomAutoplay::Current().room = "777777";
        RoomAutoplay::Current().players = 2;
        OnlineRoadTest::SetUp();
    }
    void TearDown() override {
        OnlineRoadTest::TearDown();
        RoomAutoplay::Current() = {};
    }
};

TEST_F(RoomAutoplayTest, AsGuestItJoinsTheRoomAndReadiesByAClick) {
    auto host = Peer("host-user", "Host");
    host->CreateRoom("777777", {}, nullptr);
    host->Poll();
    ASSERT_TRUE(RunUntil([] { return Shown(GUIName::GUI_RoomHandler); }, 60 * 60));
    EXPECT_EQ(mine->RoomName(), "777777");
    // Ready is taken back by hand, so the true awaited below has to come from the run itself.
    Facade()->SetMyPlayerReady(false);
    Run(2);
    // The defaults work against each check: a missing ReadyStatus reads as true here and as false
    // in the wait below, so neither passes on an absent property.
    ASSERT_FALSE(mine->props_.value("ReadyStatus", true));
    ASSERT_TRUE(RunUntil([this] { return mine->props_.value("ReadyStatus", false); }, 120));
    EXPECT_NE(mine->actor_, host->actor_);
}

TEST_F(RoomAutoplayTest, AsHostItCreatesTheRoomAndPressesPlayOnceTwoAreReady) {
    ASSERT_TRUE(RunUntil([this] { return mine->InRoom(); }, 60 * 60));
    EXPECT_EQ(mine->RoomName(), "777777");
    Run(120);
    EXPECT_TRUE(service.sent.empty());  // alone: no Play yet
    auto guest = Peer("guest-user", "Guest");
    guest->JoinRoom("777777", nullptr);
    guest->SetLocalPlayerProperties({{"ReadyStatus", true}});
    ASSERT_TRUE(RunUntil([this] { return RoomAutoplay::Current().launched; }, 60 * 60));
    ASSERT_FALSE(service.sent.empty());
    // Event 11 is the launch, and it must be the first thing sent.
    EXPECT_EQ(service.sent.front().code, 11);
    EXPECT_EQ(Launch()->roomMatchesLaunched, 1);
}

TEST_F(RoomAutoplayTest, AJoinThatKeepsFailingEndsTheRunWithTheReason) {
    auto host = Peer("host-user", "Host");
    online::RoomOptions one;
    one.maxPlayers = 1;  // the run's joins of it all fail
    host->CreateRoom("777777", one, nullptr);
    host->Poll();
    ASSERT_TRUE(RunUntil([] { return !RoomAutoplay::Current().failure.empty(); }, 60 * 60));
    EXPECT_NE(RoomAutoplay::Current().failure.find("ID_GUI_LOBBY_CONNECT_FAIL"), std::string::npos)
        << RoomAutoplay::Current().failure;
    EXPECT_FALSE(RoomAutoplay::Current().launched);
    EXPECT_FALSE(mine->InRoom());
}

}  // namespace
