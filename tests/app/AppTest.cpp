// The executable's command line: exit codes and the data folder it writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
int RunApp(const std::string& args) {
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path TempDir(const char* name) {
    auto p = std::filesystem::temp_directory_path() / (std::string("skewersea_app_") + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(p);
    return p;
}
}  // namespace

TEST(AppTest, HeadlessRunExitsZeroAndCreatesTheSettingsStore) {
    auto dir = TempDir("ok");
    EXPECT_EQ(RunApp("--headless --frames 30 --seed 7 --data-dir " + dir.string()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
    std::filesystem::remove_all(dir);
}

TEST(AppTest, UnknownFlagsAndBadValuesExitTwo) {
    auto dir = TempDir("bad");
    for (const char* args : {"--bogus", "--frames abc", "--frames -3", "--seed x", "--headless extra"})
        EXPECT_EQ(RunApp(std::string(args) + " --data-dir " + dir.string()), 2) << args;
    std::filesystem::remove_all(dir);
}
