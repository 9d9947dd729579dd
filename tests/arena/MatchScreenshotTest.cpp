// A match in progress, played by the autoplay brain headless with offscreen drawing: the
// last frame (fish, blades, names, markers, the display) is saved under the build folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

TEST(MatchScreenshotTest, AMatchInProgressIsSaved) {
    auto data = std::filesystem::temp_directory_path() / ("skewersea_shot_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / "match_in_progress.png";
    auto log = data / "match.log";
    std::filesystem::create_directories(data);
    std::filesystem::remove(png);
    // A fresh install: the first-match tutorial (about ten seconds) comes before the bots.
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " --headless --autoplay --frames 1500 --seed 5 --data-dir " +
                      data.string() + " --match-log " + log.string() + " --screenshot " + png.string() + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 20000u) << "a frame with the sea, the fish and the display";
    // The frame is of a running match: the fish were spawned.
    std::ifstream in(log);
    std::string line;
    int spawns = 0;
    while (std::getline(in, line))
        if (line.find("\"ev\":\"spawn\"") != std::string::npos) ++spawns;
    EXPECT_GE(spawns, 7) << "the player and six bots";
    std::filesystem::remove_all(data);
}
