// Whole matches of the booted game played by the autoplay brain on the map modes of the
// golden fish, the companions and the ruins: the match log and the registry show them.
#include "ModesFixture.h"
#include "arena/golden/GoldenFishController.h"

TEST_F(ModesAutoplayTest, OnTheGoldenFishMapNeverMoreThanThreeGoldenFishLive) {
    ASSERT_TRUE(BootAndPlay("goldlagoon"));
    KeepPlayerAlive();
    int most = 0, frames = 0;
    // The frame limit is 7800, or 130 s at 60 frames a second, so a match that never leaves
    // Playing still ends the loop.
    while (State() == GameState::Playing && frames < 60 * 130) {
        Frame();
        ++frames;
        if (auto* c = engine::GameObject::FindObjectOfType<GoldenFishController>()) most = std::max(most, c->AliveCount());
    }
    EXPECT_GE(frames, 60 * 40) << "the match ran long enough for several golden fish";
    EXPECT_LE(most, 3);
    EXPECT_GE(most, 2);
    // LogText closes the log, so the text is taken only once the last frame has run.
    std::string log = LogText();
    auto spawns = Lines(log, R"("ev":"golden_spawn")");
    EXPECT_GE(spawns.size(), 2u) << log.substr(0, 2000);
    for (const auto& line : spawns) {
        // The marker is 8 characters long, so the number starts at 8 past its position. std::stoi
        // stops at the first character that is not a digit, which leaves the rest of the JSON line
        // out of the value.
        size_t at = line.find(R"("alive":)");
        ASSERT_NE(at, std::string::npos);
        EXPECT_LE(std::stoi(line.substr(at + 8)), 3) << line;
    }
}

TEST_F(ModesAutoplayTest, OnTheRuinsMapTheGiantComesAt85SecondsThenThreeBosses) {
    ASSERT_TRUE(BootAndPlay("ruins"));
    KeepPlayerAlive();
    // Pausing counts as part of the match here, so a pause does not cut the run short. The loop
    // normally ends through the break, just under 60 s left.
    while (State() == GameState::Playing || State() == GameState::Pausing) {
        if (TimeLeft() < 60) break;
        Frame();
    }
    ASSERT_LT(TimeLeft(), 60.5f) << "the match reached 60 s left";
    std::string log = LogText();
    auto come = Lines(log, R"("ev":"ruins","msg":"come )");
    ASSERT_FALSE(come.empty()) << log.substr(0, 3000);
    // The sweep starts at 85 s left of the 120 s played: the giant arrives 3.5 s later.
    auto playing = Lines(log, R"("ev":"state","state":"Playing")");
    ASSERT_FALSE(playing.empty());
    auto timeOf = [](const std::string& line) { return std::stod(line.substr(line.find(R"("t":)") + 4)); };
    // Log times have their own origin, so the first Playing line is subtracted. The sum is 35 s of
    // play up to the sweep plus 3.5 s, so the arrival is due 38.5 s in, give or take 0.2 s.
    EXPECT_NEAR(timeOf(come.front()) - timeOf(playing.front()), 120 - 85 + 3.5, 0.2) << come.front();
    EXPECT_TRUE(come.front().find(R"("msg":"come 1")") != std::string::npos ||
                come.front().find(R"("msg":"come 2")") != std::string::npos ||
                come.front().find(R"("msg":"come 3")") != std::string::npos);
    size_t c = log.find(R"("msg":"come )");
    size_t b1 = log.find(R"("msg":"spawn boss 1")"), b2 = log.find(R"("msg":"spawn boss 2")"),
           b3 = log.find(R"("msg":"spawn boss 3")");
    // Checking the third boss is enough. A missing entry gives npos, the largest size_t, so a
    // missing first or second boss fails the ordering checks below, since npos is less than
    // nothing.
    ASSERT_NE(b3, std::string::npos) << log.substr(0, 3000);
    EXPECT_LT(c, b1);
    EXPECT_LT(b1, b2);
    EXPECT_LT(b2, b3);
}

TEST_F(ModesAutoplayTest, InEndlessTheKillerTakesTheVictimsCompanionsAtMostTwelve) {
    // Four endless runs (the result screen retries); fish with companions get killed.
    const int matches = 4;
    // This has to follow SetUp, which resets the options to one match, and come before the boot.
    MatchRunOptions::Current().autoplayMatches = matches;
    ASSERT_TRUE(BootAndPlay("endless"));
    int most = 0;
    // The limit is 28800 frames, 8 minutes of game time for the four runs together.
    for (int frame = 0; frame < 60 * 60 * 8 && MatchRunOptions::Current().matchesEnded < matches; ++frame) {
        Frame();
        if (GamePlayManager* gm = GamePlayManager::Live())
            for (MatchFish* f : gm->RegisteredFish())
                if (auto* fish = dynamic_cast<FishBehavior*>(f)) most = std::max(most, static_cast<int>(fish->ListMiniFish.size()));
    }
    std::string log = LogText();
    auto lines = Lines(log, R"("ev":"minifish_taken")");
    // Without this check an empty list would skip the loop and the limits would pass untested.
    ASSERT_FALSE(lines.empty()) << log.substr(0, 3000);
    for (const auto& line : lines) {
        size_t at = line.find(R"("count":)");
        ASSERT_NE(at, std::string::npos);
        int count = std::stoi(line.substr(at + 8));
        EXPECT_GE(count, 1) << line;
        EXPECT_LE(count, 12) << line;
    }
    // Sampled on each frame from the fish themselves, this also catches a list that grows past
    // twelve by a way the log line does not report.
    EXPECT_LE(most, 12);
}
