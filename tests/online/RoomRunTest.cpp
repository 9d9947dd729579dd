// Two headless game processes and the local room service meet in a room by its code: the
// second joins the first's room, readies, the host presses Play, and both launch the room
// match on "atlantic".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>
#include <unistd.h>

#if __has_include("support/RoomService.h")
#include "support/RoomService.h"
#define SKEWERSEA_HAS_ROOM_SERVICE 1
#endif

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Tail(const std::string& out) { return out.substr(out.size() > 4000 ? out.size() - 4000 : 0); }

// The number after `key` in the first line of `text` holding `line`; -1 when absent.
int NumberAfter(const std::string& text, const std::string& line, const std::string& key) {
    auto at = text.find(line);
    if (at == std::string::npos) return -1;
    auto end = text.find('\n', at);
    std::string l = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    auto k = l.find(key);
    if (k == std::string::npos) return -1;
    try {
        return std::stoi(l.substr(k + key.size()));
    } catch (...) {
        return -1;
    }
}

#ifdef SKEWERSEA_HAS_ROOM_SERVICE
// The shell command of one headless game `who` in room `code`, its output and exit code in `dir`.
std::string GameRun(const RoomService& service, const std::filesystem::path& dir, const std::string& who,
                    const std::string& code, const std::string& extra) {
    auto d = dir / who;
    std::filesystem::create_directories(d);
    return "(timeout 300 '" + std::string(SKEWERSEA_APP_PATH) + "' --headless --autoplay --room " + code +
           " --players 2 --room-service " + service.Endpoint() + " --seed 7 --data-dir '" + d.string() + "' " + extra +
           " > '" + (dir / (who + ".out")).string() + "' 2>&1; echo $? > '" + (dir / (who + ".rc")).string() + "')";
}

// Two games in one room: `first` starts, and `second` starts once `first` has asked for the
// room, so `first` creates it and is the master.
std::string FirstThenSecond(const RoomService& service, const std::filesystem::path& dir, const std::string& code,
                            const std::string& first, const std::string& firstExtra, const std::string& second,
                            const std::string& secondExtra) {
    const std::string firstOut = (dir / (first + ".out")).string();
    return GameRun(service, dir, first, code, firstExtra) +
           " & (for i in $(seq 600); do grep -q 'joining or creating room' '" + firstOut +
           "' 2>/dev/null && break; sleep 0.1; done; sleep 1; " + GameRun(service, dir, second, code, secondExtra) +
           ") & wait";
}
#endif

TEST(RoomRunTest, TwoHeadlessGamesMeetInARoomByCodeAndBothLaunchOnAtlantic) {
#ifndef SKEWERSEA_HAS_ROOM_SERVICE
    GTEST_SKIP() << "the room service's test helper (tests/support/RoomService.h) is not in this tree";
#else
    if (auto why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    RoomService service;
    ASSERT_TRUE(service.Start()) << "the room service did not start";
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_roomrun_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string both = GameRun(service, dir, "one", "424242", "") + " & " + GameRun(service, dir, "two", "424242", "") +
                       " & wait";
    ASSERT_EQ(std::system(both.c_str()), 0);
    int hosts = 0;
    for (const std::string who : {"one", "two"}) {
        std::string out = ReadAll(dir / (who + ".out"));
        EXPECT_EQ(ReadAll(dir / (who + ".rc")), "0\n") << who << ":\n" << Tail(out);
        EXPECT_NE(out.find("room match launched: room 424242, map atlantic, players 2"), std::string::npos)
            << who << ":\n" << Tail(out);
        if (out.find(", host yes") != std::string::npos) ++hosts;
    }
    EXPECT_EQ(hosts, 1);
    std::filesystem::remove_all(dir);
#endif
}

// Both clients play the whole 90 s room match: the kills the master decided show up alike in
// both match logs, and the rankings both clients saw end in the same order of ids. Each
// result screen's Play then takes its player back to the lobby.
TEST(RoomRunTest, TwoHeadlessGamesPlayAWholeRoomMatchAsTheMasterDecides) {
#ifndef SKEWERSEA_HAS_ROOM_SERVICE
    GTEST_SKIP() << "the room service's test helper (tests/support/RoomService.h) is not in this tree";
#else
    if (auto why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    RoomService service;
    ASSERT_TRUE(service.Start()) << "the room service did not start";
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_roomplay_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto run = [&](const std::string& who) {
        return GameRun(service, dir, who, "434343", "--room-play --match-log '" + (dir / (who + ".jsonl")).string() + "'");
    };
    std::string both = run("one") + " & " + run("two") + " & wait";
    ASSERT_EQ(std::system(both.c_str()), 0);
    // The kills of a log up to its own end (a client's match ends when its fish dies).
    auto kills = [&](const std::string& who) {
        std::vector<std::string> out;
        std::ifstream in(dir / (who + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            if (line.find("\"ev\":\"kill\"") != std::string::npos) out.push_back(line.substr(line.find("\"killer\"")));
        return out;
    };
    for (const std::string who : {"one", "two"}) {
        std::string out = ReadAll(dir / (who + ".out"));
        EXPECT_EQ(ReadAll(dir / (who + ".rc")), "0\n") << who << ":\n" << Tail(out);
        std::string tail = Tail(out);
        EXPECT_NE(out.find("Init State 6"), std::string::npos) << who << ":\n" << tail;
        EXPECT_NE(out.find("room match ended: 1"), std::string::npos) << who << ":\n" << tail;
        EXPECT_NE(out.find("room road: back in the lobby"), std::string::npos) << who << ":\n" << tail;
        EXPECT_EQ(out.find("Init Fail"), std::string::npos) << who << ":\n" << tail;
    }
    std::vector<std::string> a = kills("one"), b = kills("two");
    std::size_t common = std::min(a.size(), b.size());
    EXPECT_EQ(std::vector<std::string>(a.begin(), a.begin() + common), std::vector<std::string>(b.begin(), b.begin() + common));
    // Each player's fish is ranked among the two players and eight bots, alike in its summary
    // line, its result screen and the end line of its match log.
    for (const std::string who : {"one", "two"}) {
        std::string out = ReadAll(dir / (who + ".out"));
        int summary = NumberAfter(out, "mode Multiplayer", " rank ");
        int screen = NumberAfter(out, "room road: the result screen shows rank", "rank ");
        int logged = NumberAfter(ReadAll(dir / (who + ".jsonl")), "\"ev\":\"end\"", "\"rank\":");
        EXPECT_GE(summary, 1) << who << ":\n" << Tail(out);
        EXPECT_LE(summary, 10) << who;
        EXPECT_EQ(screen, summary) << who << ":\n" << Tail(out);
        EXPECT_EQ(logged, summary) << who;
    }
    std::filesystem::remove_all(dir);
#endif
}

// A guest presses Pause, then Home, 8 s into the room match: it is home at once, and the
// host sees it leave and plays its match on to the end.
TEST(RoomRunTest, AGuestWhoLeavesByPauseHomeIsHomeAndTheHostsMatchGoesOn) {
#ifndef SKEWERSEA_HAS_ROOM_SERVICE
    GTEST_SKIP() << "the room service's test helper (tests/support/RoomService.h) is not in this tree";
#else
    if (auto why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    RoomService service;
    ASSERT_TRUE(service.Start()) << "the room service did not start";
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_roomleave_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string both = FirstThenSecond(service, dir, "464646", "host",
                                       "--room-play --match-log '" + (dir / "host.jsonl").string() + "'", "guest",
                                       "--room-play --room-leave-after 8");
    ASSERT_EQ(std::system(both.c_str()), 0);
    std::string host = ReadAll(dir / "host.out"), guest = ReadAll(dir / "guest.out");
    EXPECT_EQ(ReadAll(dir / "guest.rc"), "0\n") << Tail(guest);
    EXPECT_NE(host.find("host yes"), std::string::npos) << Tail(host);
    EXPECT_NE(guest.find("room road: leaving the room match by Pause, Home"), std::string::npos) << Tail(guest);
    EXPECT_NE(guest.find("room road: back home"), std::string::npos) << Tail(guest);
    EXPECT_NE(guest.find("room match ended: 0"), std::string::npos) << Tail(guest);
    // The host saw the guest go while its match ran, and played on to its own end.
    EXPECT_EQ(ReadAll(dir / "host.rc"), "0\n") << Tail(host);
    auto left = host.find("Player With ID Leave Room");
    auto ended = host.find("match 1: mode Multiplayer");
    ASSERT_NE(left, std::string::npos) << Tail(host);
    ASSERT_NE(ended, std::string::npos) << Tail(host);
    EXPECT_LT(left, ended);
    EXPECT_NE(host.find("PlayerList Count: 1", left), std::string::npos) << Tail(host);
    EXPECT_EQ(host.find("Fire Event HostLeave"), std::string::npos) << Tail(host);
    EXPECT_NE(host.find("room road: back in the lobby"), std::string::npos) << Tail(host);
    EXPECT_NE(ReadAll(dir / "host.jsonl").find("\"ev\":\"end\""), std::string::npos);
    std::filesystem::remove_all(dir);
#endif
}

// The host's connection is slow (150 ms more than the guest's): the ping loop hands the master
// role to the guest early in the match; the guest's client then drives the bots, and both
// play the match to its end and go back to the lobby.
TEST(RoomRunTest, ASlowMasterHandsTheRoleToTheGuestWhoseClientThenDrivesTheBots) {
#ifndef SKEWERSEA_HAS_ROOM_SERVICE
    GTEST_SKIP() << "the room service's test helper (tests/support/RoomService.h) is not in this tree";
#else
    if (auto why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    RoomService service;
    ASSERT_TRUE(service.Start()) << "the room service did not start";
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_roomping_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The slow one creates the room, so it is the master; the other starts once it has asked.
    std::string both =
        FirstThenSecond(service, dir, "454545", "slow", "--room-play --room-ping-add 150", "fast", "--room-play");
    ASSERT_EQ(std::system(both.c_str()), 0);
    std::string slow = ReadAll(dir / "slow.out"), fast = ReadAll(dir / "fast.out");
    for (const auto& [who, out] : {std::pair{"slow", slow}, std::pair{"fast", fast}}) {
        EXPECT_EQ(ReadAll(dir / (std::string(who) + ".rc")), "0\n") << who << ":\n" << Tail(out);
        EXPECT_NE(out.find("room match ended: 1"), std::string::npos) << who << ":\n" << Tail(out);
        EXPECT_NE(out.find("room road: back in the lobby"), std::string::npos) << who << ":\n" << Tail(out);
    }
    EXPECT_NE(slow.find("host yes"), std::string::npos) << Tail(slow);
    EXPECT_NE(slow.find("Master role handed to actor 2"), std::string::npos) << Tail(slow);
    EXPECT_NE(fast.find("Master client switched to actor 2: taking over"), std::string::npos) << Tail(fast);
    // The guest's client sent bot moves (event 61) once it was master.
    auto line = fast.find("room traffic: sent");
    ASSERT_NE(line, std::string::npos) << Tail(fast);
    std::string sent = fast.substr(line, fast.find(" received", line) - line);
    EXPECT_NE(sent.find(" 61:"), std::string::npos) << sent;
    std::filesystem::remove_all(dir);
#endif
}

// With no room service at the address the run gives up once the service-down warning shows,
// saying so, with a non-zero exit.
TEST(RoomRunTest, ARoomRunWithNoServiceEndsWithAClearMessageAndAFailingExit) {
#ifndef SKEWERSEA_HAS_ROOM_SERVICE
    GTEST_SKIP() << "the room service's test helper (tests/support/RoomService.h) is not in this tree";
#else
    RoomService nobody;  // a free port, never started
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_roomnone_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(std::system(GameRun(nobody, dir, "alone", "474747", "").c_str()), 0);
    std::string out = ReadAll(dir / "alone.out");
    EXPECT_EQ(ReadAll(dir / "alone.rc"), "1\n") << Tail(out);
    EXPECT_NE(out.find("skewersea: the room run of room 474747 gave up: the room service at " + nobody.Endpoint()),
              std::string::npos)
        << Tail(out);
    EXPECT_EQ(out.find("did not launch within"), std::string::npos) << Tail(out);
    std::filesystem::remove_all(dir);
#endif
}

}  // namespace
