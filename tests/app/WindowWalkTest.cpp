// In a window, the game's own doors lead to every mini-game, every map, the online lobby and
// the passes. The progress behind the doors comes from headless autoplay roads from a fresh
// data folder (the same game and the same clicks, on a virtual clock); then the game opens in
// a window on that folder and a walk clicks the doors one by one, saving a picture of each.
// Each picture's "shows" line is what the game had on top when it was taken.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/RoomService.h"

namespace {

namespace fs = std::filesystem;

struct AppRun {
    std::string out;
    int exit = -1;
};

AppRun RunCommand(const std::string& cmd) {
    AppRun r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
        const int status = pclose(p);
        r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return r;
}

// Runs the game and answers its standard output (and error, with `errors`) and exit code.
AppRun RunApp(const std::string& args, bool errors = false) {
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " " + args + (errors ? " 2>&1" : " 2>/dev/null");
    return RunCommand(cmd);
}

// A window run: its log's autoplay lines (the last 60) follow the standard output, for a
// failure's message.
AppRun RunWindow(const std::string& args, const fs::path& log) {
    AppRun r = RunCommand(std::string(SKEWERSEA_APP_PATH) + " " + args + " 2>" + log.string());
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find("autoplay:") != std::string::npos || line.find("skewersea:") != std::string::npos)
            lines.push_back(line);
    r.out += "--- log\n";
    for (std::size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i) r.out += lines[i] + "\n";
    return r;
}

// The line "shows NAME: ..." of a run, or "".
std::string Shows(const std::string& out, const std::string& name) {
    const std::string key = "shows " + name + ": ";
    const std::size_t at = out.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    return out.substr(from, out.find('\n', from) - from);
}

// A picture that was drawn: a PNG of at least 640x360 whose pixels do not compress to almost
// nothing (a single-coloured frame of that size is about 4 kB).
void ExpectDrawnPicture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " was not saved";
    std::string head(24, '\0');
    in.read(head.data(), 24);
    ASSERT_EQ(head.substr(1, 3), "PNG") << file;
    auto be32 = [&](std::size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(head[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(head[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(head[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(head[at + 3]));
    };
    EXPECT_GE(be32(16), 640u) << file;
    EXPECT_GE(be32(20), 360u) << file;
    EXPECT_GT(fs::file_size(file), 10000u) << file << " looks blank";
}

class WindowWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test target runs under xvfb-run)";
        dir_ = fs::temp_directory_path() / ("skewersea_window_walk_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    fs::path dir_;
};

}  // namespace

// Each mini-game of the ladder: the road stops where the ladder opened it (its door pressed on
// the result screen, the game quit before playing); the game then starts in a window on that
// folder and the home screen's Play leads into the mini-game.
TEST_F(WindowWalkTest, EachMiniGameOfTheLadderOpensFromTheHomePlayButtonInAWindow) {
    const fs::path road = dir_ / "road";
    const char* const games[] = {"Minigame1", "Minigame2", "Minigame3", "Minigame4", "Minigame5", "Minigame8"};
    std::vector<fs::path> folders;
    for (const char* game : games) {
        AppRun r = RunApp("--headless --autoplay --seed 1 --matches 200 --until-minigame --data-dir " + road.string());
        ASSERT_EQ(r.exit, 0) << r.out;
        ASSERT_NE(r.out.find(std::string("stopped at the door of ") + game + " after "), std::string::npos) << r.out;
        folders.push_back(dir_ / game);
        fs::copy(road, folders.back(), fs::copy_options::recursive);
    }
    for (std::size_t i = 0; i < folders.size(); ++i) {
        std::string shot = games[i];
        shot[0] = 'm';
        const fs::path shots = dir_ / "shots";
        AppRun r = RunWindow("--autoplay --walk btnPlay,@" + shot + " --shots " + shots.string() + " --data-dir " +
                                 folders[i].string(),
                             dir_ / (shot + ".log"));
        EXPECT_EQ(r.exit, 0) << r.out;
        EXPECT_NE(Shows(r.out, shot).find(std::string("(scene ") + games[i] + ")"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("walk done: 2 steps"), std::string::npos) << r.out;
        ExpectDrawnPicture(shots / (shot + ".png"));
        if (const char* keep = std::getenv("SKEWERSEA_WALK_SHOTS"))
            fs::copy(shots / (shot + ".png"), fs::path(keep) / (shot + ".png"), fs::copy_options::overwrite_existing);
    }
}

// After the whole ladder: every map from the home screen's map chooser (the mid-autumn map
// opens as its pass is first closed), the online lobby (on a room service started for the
// test) and the Christmas and Mid-Autumn passes, each by its button, in one window.
TEST_F(WindowWalkTest, EveryMapTheLobbyAndThePassesOpenFromTheirDoorsInAWindow) {
    if (std::string why = RoomService::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    RoomService service;
    ASSERT_TRUE(service.Start());
    const fs::path data = dir_ / "data";
    AppRun road = RunApp("--headless --autoplay --seed 1 --matches 120 --data-dir " + data.string());
    ASSERT_EQ(road.exit, 0) << road.out;

    const char* const ladderMaps[] = {"atlantic", "skillreef", "goldlagoon",  "endless", "dreamtowers",
                                      "ruins",    "relic",     "onlinearena", "xmas"};
    std::string walk;
    for (const char* map : ladderMaps) {
        // The relic map opens through its entry screen: the trial blade, Play, or the free video.
        const std::string play = std::string(map) == "relic" ? "btnTry|btnPlay|btnWatchVideo" : "btnPlay";
        walk += std::string("MapButton,") + map + "/OceanButton," + play + ",@map_" + map + ",btnPause,homeGo,";
    }
    walk += "PlayOnlineGO,@lobby,btnBack,xmasIcon,@xmas_pass,btnClose,btnMidAutumn,@midautumn_pass,btnClose,"
            "@map_midautumn,btnPause,homeGo";
    const fs::path shots = dir_ / "shots";
    AppRun r = RunWindow("--autoplay --walk '" + walk + "' --shots " + shots.string() + " --room-service " +
                             service.Endpoint() + " --data-dir " + data.string(),
                         dir_ / "walk.log");
    EXPECT_EQ(r.exit, 0) << r.out;
    EXPECT_NE(r.out.find("walk done: "), std::string::npos) << r.out;

    std::vector<std::pair<std::string, std::string>> expected;
    for (const char* map : ladderMaps)
        expected.push_back({std::string("map_") + map, std::string("(scene GamePlay) map ") + map + " playing"});
    expected.push_back({"map_midautumn", "(scene GamePlay) map midautumn playing"});
    expected.push_back({"lobby", "LobbyScreen (scene"});
    EXPECT_NE(Shows(r.out, "lobby").find(" in the lobby"), std::string::npos) << "connected to the room service";
    expected.push_back({"xmas_pass", "XmasEvent (scene"});
    expected.push_back({"midautumn_pass", "MidAutumnEvent (scene"});
    for (const auto& [shot, shows] : expected) {
        SCOPED_TRACE(shot);
        EXPECT_NE(Shows(r.out, shot).find(shows), std::string::npos) << r.out;
        // In play nothing covers the match.
        if (shot.rfind("map_", 0) == 0) {
            EXPECT_EQ(Shows(r.out, shot).rfind("no screen", 0), 0u) << r.out;
        }
        ExpectDrawnPicture(shots / (shot + ".png"));
        if (const char* keep = std::getenv("SKEWERSEA_WALK_SHOTS"))
            fs::copy(shots / (shot + ".png"), fs::path(keep) / (shot + ".png"), fs::copy_options::overwrite_existing);
    }
}

// A walk whose button never shows stops after its step time, naming the step, with the stall
// exit code (headless, on the virtual clock).
TEST(WalkTest, AStepWhoseButtonNeverShowsStopsTheRunNamingIt) {
    const fs::path dir = fs::temp_directory_path() / ("skewersea_walk_stop_" + std::to_string(getpid()));
    fs::remove_all(dir);
    AppRun r = RunApp("--headless --autoplay --walk btnNoSuchDoor --data-dir " + dir.string(), true);
    fs::remove_all(dir);
    EXPECT_EQ(r.exit, 3);
    EXPECT_NE(r.out.find("skewersea: the walk stopped at step 1 (btnNoSuchDoor) on "), std::string::npos)
        << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
}
