// Whole headless autoplay runs on the snowball map: the chooser comes before play, only
// balls kill; a frame of the match is saved with its balls and the size bar.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty list and no error, so callers also check that
// something they expect was found.
std::vector<std::string> Lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

class SnowBallRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // folders; the removal below clears what an earlier process with the same id left behind.
        root = fs::temp_directory_path() / ("skewersea_snow_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // Runs the app as a child process and returns its exit code. Each data name is a separate
    // folder under root, so a run can start without the saves of another.
    int Run(const std::string& args, const std::string& data = "data") {
        std::string cmd = std::string(SKEWERSEA_APP_PATH) + " --headless --autoplay --map xmas --data-dir " +
                          (root / data).string() + " " + args + " >/dev/null 2>&1";
        int status = std::system(cmd.c_str());
        // std::system returns a wait status and not the exit code. A child ended by a signal gives
        // -1, which fails the callers' comparison with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path root;
};
}  // namespace

TEST_F(SnowBallRunTest, TheChooserComesBeforePlayAndOnlyBallsKill) {
    fs::path log = root / "match.jsonl";
    ASSERT_EQ(Run("--seed 9 --matches 2 --match-log " + log.string()), 0);
    int kills = 0, chooserShown = 0, starts = 0;
    bool chooserSinceReady = false, started = false;
    for (const std::string& line : Lines(log)) {
        if (Has(line, "\"ev\":\"kill\"")) {
            ++kills;
            EXPECT_TRUE(Has(line, "\"by\":\"ball\"")) << line;
        }
        // A new match begins here, so both flags are cleared and a chooser seen in the previous
        // match cannot count for this one.
        if (Has(line, "\"state\":\"ReadyToPlay\"")) {
            chooserSinceReady = false;
            started = false;
        }
        if (Has(line, "\"ev\":\"screen\"") && Has(line, "\"id\":72")) {
            ++chooserShown;
            chooserSinceReady = true;
        }
        // Only the first Playing line after ReadyToPlay counts as a start, so a match that reports
        // the state again is not counted twice.
        if (Has(line, "\"state\":\"Playing\"") && !started) {
            started = true;
            ++starts;
            EXPECT_TRUE(chooserSinceReady) << "play started without the blade chooser";
        }
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(chooserShown, 2);
    // Without at least one kill the check on each kill line above would pass with nothing tested.
    EXPECT_GT(kills, 0);

    // Balls, their growth and their contacts repeat with the seed.
    fs::path again = root / "again.jsonl";
    // The second run gets its own data folder, since progress saved by the first could change the
    // match even with the same seed.
    ASSERT_EQ(Run("--seed 9 --matches 2 --match-log " + again.string(), "data2"), 0);
    EXPECT_EQ(Lines(log), Lines(again));
}

TEST_F(SnowBallRunTest, AFrameOfTheSnowballMatchIsSaved) {
    fs::path dir = fs::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    fs::path png = dir / "snowball_match.png";
    // The screenshots folder outlives the test, so an old picture has to go or it would satisfy
    // the checks below.
    fs::remove(png);
    fs::path log = root / "match.jsonl";
    ASSERT_EQ(Run("--seed 5 --frames 2150 --matches 3 --match-log " + log.string() + " --screenshot " + png.string()), 0);
    ASSERT_TRUE(fs::exists(png));
    EXPECT_GT(fs::file_size(png), 20000u) << "the sea, the fish, their balls and the display";
    bool playing = false;
    for (const std::string& line : Lines(log)) playing = playing || Has(line, "\"state\":\"Playing\"");
    EXPECT_TRUE(playing) << "the frame is of a match in play";
}
