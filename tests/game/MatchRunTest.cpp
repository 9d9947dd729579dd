// Whole headless autoplay runs of the application: summary lines and repeatable match logs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// Runs the built application as a child process in headless autoplay and compares what two runs
// with the same seed leave behind. Autoplay waits for the shell command to end, then reads the
// match log and the printed output through this helper, byte for byte. A file that cannot be
// opened reads as empty, so the test asks for a non-empty log before comparing.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct RunResult {
    int rc = -1;
    std::string log, out;
};

RunResult Autoplay(const std::filesystem::path& root, const std::string& name, const std::string& extra) {
    // Each run has its own data folder, so the first run's progress cannot change the second.
    auto data = root / (name + "_data");
    auto log = root / (name + ".jsonl");
    auto out = root / (name + ".out");
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " --headless --autoplay --data-dir " + data.string() +
                      " --match-log " + log.string() + " " + extra + " >" + out.string() + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    // A child killed by a signal has no exit code and gives -1, which fails the check for 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(log), ReadAll(out)};
}

class MatchRunTest : public ::testing::Test {
protected:
    std::filesystem::path root;
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("skewersea_runs_" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(MatchRunTest, TwoRunsWithTheSameSeedWriteTheSameMatchLog) {
    RunResult a = Autoplay(root, "a", "--seed 11 --matches 2");
    RunResult b = Autoplay(root, "b", "--seed 11 --matches 2");
    ASSERT_EQ(a.rc, 0);
    ASSERT_EQ(b.rc, 0);
    ASSERT_FALSE(a.log.empty());
    EXPECT_EQ(a.log, b.log);
    EXPECT_NE(a.log.find("\"ev\":\"end\""), std::string::npos);
    EXPECT_NE(a.log.find("\"ev\":\"spawn\""), std::string::npos);
    // One summary line a match.
    EXPECT_EQ(a.out.find("match 1: mode "), 0u) << a.out;
    EXPECT_NE(a.out.find("\nmatch 2: mode "), std::string::npos) << a.out;
    EXPECT_EQ(a.out, b.out);
}

}  // namespace
