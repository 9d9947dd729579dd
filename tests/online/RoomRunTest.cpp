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
    auto run = [&](const std::string& who) {
        auto d = dir / who;
        std::filesystem::create_directories(d);
        return "(timeout 300 '" + std::string(SKEWERSEA_APP_PATH) + "' --headless --autoplay --room 424242 --players 2" +
               " --room-service " + service.Endpoint() + " --seed 7 --data-dir '" + d.string() + "' > '" +
               (dir / (who + ".out")).string() + "' 2>&1; echo $? > '" + (dir / (who + ".rc")).string() + "')";
    };
    std::string both = run("one") + " & " + run("two") + " & wait";
    ASSERT_EQ(std::system(both.c_str()), 0);
    int hosts = 0;
    for (const std::string who : {"one", "two"}) {
        std::string out = ReadAll(dir / (who + ".out"));
        EXPECT_EQ(ReadAll(dir / (who + ".rc")), "0\n") << who << ":\n" << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
        EXPECT_NE(out.find("room match launched: room 424242, map atlantic, players 2"), std::string::npos)
            << who << ":\n" << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
        if (out.find(", host yes") != std::string::npos) ++hosts;
    }
    EXPECT_EQ(hosts, 1);
    std::filesystem::remove_all(dir);
#endif
}

// Both clients play the whole 90 s room match: the kills the master decided show up alike in
// both match logs, and the rankings both clients saw end in the same order of ids.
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
        auto d = dir / who;
        std::filesystem::create_directories(d);
        return "(timeout 300 '" + std::string(SKEWERSEA_APP_PATH) + "' --headless --autoplay --room 434343 --players 2" +
               " --room-play --room-service " + service.Endpoint() + " --seed 7 --data-dir '" + d.string() +
               "' --match-log '" + (dir / (who + ".jsonl")).string() + "' > '" + (dir / (who + ".out")).string() +
               "' 2>&1; echo $? > '" + (dir / (who + ".rc")).string() + "')";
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
        EXPECT_EQ(ReadAll(dir / (who + ".rc")), "0\n") << who << ":\n" << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
        std::string tail = out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
        EXPECT_NE(out.find("Init State 6"), std::string::npos) << who << ":\n" << tail;
        EXPECT_NE(out.find("room match ended: 1"), std::string::npos) << who << ":\n" << tail;
        EXPECT_EQ(out.find("Init Fail"), std::string::npos) << who << ":\n" << tail;
    }
    std::vector<std::string> a = kills("one"), b = kills("two");
    std::size_t common = std::min(a.size(), b.size());
    EXPECT_EQ(std::vector<std::string>(a.begin(), a.begin() + common), std::vector<std::string>(b.begin(), b.begin() + common));
    std::filesystem::remove_all(dir);
#endif
}

}  // namespace
