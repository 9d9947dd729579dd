// The executable's autoplay road moves the ladder by the heads of its matches (twice over with
// the result panel's free video) and saves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

#include "data/player/UserData.h"
#include "engine/Json.h"
#include "engine/Settings.h"

namespace {

// Runs the game and answers its standard output.
std::string RunApp(const std::string& args) {
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " " + args + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

}  // namespace

TEST(LadderRunTest, AutoplayMatchesMoveTheSavedLadderByTheirHeads) {
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_ladder_run_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string out = RunApp("--headless --autoplay --seed 7 --matches 7 --data-dir " + dir.string());

    // The tutorial matches play offline and add nothing; every later match adds its heads,
    // one per kill.
    int heads = 0, matches = 0;
    std::regex line(R"(match \d+: mode (\w+) .* kills (\d+))");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        ++matches;
        if ((*it)[1] == "Online") heads += std::stoi((*it)[2]);
    }
    ASSERT_EQ(matches, 7) << out;
    // Each summary's time is the time played, tutorial matches included: never below zero.
    std::regex played(R"(match (\d+): .* time (-?[0-9.]+))");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), played); it != std::sregex_iterator(); ++it)
        EXPECT_GT(std::stod((*it)[2]), 0.0) << "match " << (*it)[1] << ": " << it->str();

    auto& settings = engine::Settings::Instance();
    if (settings.IsOpen()) settings.Close();
    ASSERT_TRUE(settings.Open(dir / "settings.db"));
    UserData saved;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(settings.GetString("USER_DATA_PREF", ""), saved));
    settings.Close();
    std::filesystem::remove_all(dir);

    // The first step of the shipped ladder is the fish "swordy" at 10 fragments. Autoplay
    // takes the result panel's free video, which adds each match's heads a second time.
    if (2 * heads < 10) {
        EXPECT_EQ(saved.CurrentIndexProgression, 0);
        EXPECT_EQ(saved.CurrentIDProgression, "swordy");
        EXPECT_EQ(saved.TargetFragmentProgression, 10);
        EXPECT_EQ(saved.CurrentFragmentProgression, 2 * heads);
    } else {
        const auto& passed = saved.listFishPassProgression;
        EXPECT_NE(std::find(passed.begin(), passed.end(), "swordy"), passed.end());
        EXPECT_TRUE(saved.CurrentIndexProgression > 0 || saved.CurrentFragmentProgression == 10);
    }
}

// From a fresh data folder the road's own doors lead on: the first two mini-games come from
// the ladder and are played (and won) by autoplay's hands, and the ocean map's guide takes the
// player to the ladder's second map, all without a flag.
TEST(LadderRunTest, TheRoadReachesTheFirstMiniGamesAndTheNextMapByItsOwnDoors) {
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_road_run_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string out = RunApp("--headless --autoplay --seed 1 --matches 32 --data-dir " + dir.string() +
                             " ; echo \"exit $?\"");
    std::filesystem::remove_all(dir);
    EXPECT_NE(out.find("minigame 1: id Minigame1_1 result win"), std::string::npos) << out;
    EXPECT_NE(out.find("minigame 2: id Minigame2_1 result win"), std::string::npos) << out;
    EXPECT_NE(out.find(" map skillreef "), std::string::npos) << out;
    EXPECT_NE(out.find("match 32: "), std::string::npos) << out;
    EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
}

// In a window the same hands click their way into the first match and its picture is saved.
TEST(LadderRunTest, InAWindowTheFirstMatchIsReachedByClicksAndItsPictureSaved) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test target runs under xvfb-run)";
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_window_road_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string out = RunApp("--autoplay --seed 1 --matches 1 --data-dir " + (dir / "data").string() + " --shots " +
                             (dir / "shots").string() + " ; echo \"exit $?\"");
    const auto picture = dir / "shots" / "map_atlantic.png";
    std::string head;
    if (FILE* f = std::fopen(picture.c_str(), "rb")) {
        char buf[8] = {};
        head.assign(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
    }
    std::filesystem::remove_all(dir);
    EXPECT_NE(out.find("picture map_atlantic: "), std::string::npos) << out;
    EXPECT_EQ(head.substr(1, 3), "PNG") << "a PNG file";
    EXPECT_NE(out.find("match 1: "), std::string::npos) << out;
    EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
}
