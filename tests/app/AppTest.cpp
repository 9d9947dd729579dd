// The executable's command line: exit codes and the data folder it writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// std::system returns a wait status, not the exit code, so it is unpacked here. A shell ended by a
// signal gives -1, which matches neither the 0 nor the 2 the tests expect.
int RunApp(const std::string& args) {
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The process id keeps test processes running side by side apart. The folder is removed but not
// created, so the app has to make it.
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
    // Each string is a separate run. EXPECT lets the remaining cases go on after a failure, and
    // the streamed args name the one that failed.
    for (const char* args : {"--bogus", "--frames abc", "--frames -3", "--seed x", "--headless extra",
                             "--headless --walk btnPlay", "--headless --until-minigame",
                             "--headless --autoplay --walk btnPlay,@home"})
        EXPECT_EQ(RunApp(std::string(args) + " --data-dir " + dir.string()), 2) << args;
    std::filesystem::remove_all(dir);
}

TEST(AppTest, AFreshAutoplayRunPlaysTheTutorialMatchesThenNormalOnesThroughTheScreens) {
    auto dir = TempDir("road");
    // The match log and the two output files sit beside the data folder, not in it. The shell
    // opens its redirections before the app starts, when the folder doesn't exist yet. They
    // therefore need their own removal at the end.
    auto log = dir.string() + ".jsonl";
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " --headless --autoplay --matches 5 --seed 3 --data-dir " +
                      dir.string() + " --match-log " + log + " >" + dir.string() + ".out 2>" + dir.string() + ".err";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream out(dir.string() + ".out");
    std::string text((std::istreambuf_iterator<char>(out)), {});
    // The ": " after the number keeps "match 1" from being found inside a line such as "match 10:
    // ".
    for (int i = 1; i <= 5; ++i) EXPECT_NE(text.find("match " + std::to_string(i) + ": "), std::string::npos) << text;
    std::ifstream err(dir.string() + ".err");
    std::string errs((std::istreambuf_iterator<char>(err)), {});
    // The first match is the tutorial, stepped through its overlay by presses.
    EXPECT_NE(errs.find("autoplay: press btnNext"), std::string::npos);
    EXPECT_NE(errs.find("autoplay: press btnSpeed"), std::string::npos);
    std::ifstream matchLog(log);
    std::string events((std::istreambuf_iterator<char>(matchLog)), {});
    // The spelling has to stay exactly as the match log writes it.
    EXPECT_NE(events.find("\"state\":\"Tututorial\""), std::string::npos);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(log);
    std::filesystem::remove(dir.string() + ".out");
    std::filesystem::remove(dir.string() + ".err");
}
