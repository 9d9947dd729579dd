// Whole matches of the booted game played by the autoplay brain on the map modes of the
// golden fish, the companions and the ruins: the match log and the registry show them.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Boot.h"
#include "arena/companions/MinifishBehavior.h"
#include "arena/fish/FishBehavior.h"
#include "arena/golden/GoldenFishController.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"
#include "support/BootFixture.h"

namespace {
class ModesAutoplayTest : public BootedGameTest {
protected:
    ModesAutoplayTest() : BootedGameTest("modes") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        saved = MatchRunOptions::Current();
        logPath = (dir / "match.jsonl").string();
        MatchRunOptions& run = MatchRunOptions::Current();
        run = MatchRunOptions{};
        run.autoplay = true;
        run.autoplayMatches = 1;
        run.matchLogPath = logPath;
        engine::Random::Global().Seed(7);
    }
    void TearDown() override {
        MatchLog::Close();
        MatchRunOptions::Current() = saved;
        BootedGameTest::TearDown();
    }
    bool BootAndPlay(const std::string& map, const std::string& fish = "sharky") {
        PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
        PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
        Boot(BootOptions{true});
        if (!FramesUntil([] {
                auto* gs = engine::GameObject::FindObjectOfType<GameService>();
                return gs && gs->startupFinished;
            }, 3000))
            return false;
        GameService::Instance()->PlayGame("me", fish, "woodsword", map);
        return FramesUntil([] {
            GamePlayManager* gm = GamePlayManager::Live();
            return gm && gm->CurState() == GameState::Playing;
        }, 1500);
    }
    // The player's survival is not what these runs look at: its fish cannot be caught.
    static void KeepPlayerAlive() {
        if (GamePlayManager* gm = GamePlayManager::Live())
            if (auto* p = dynamic_cast<FishBehavior*>(gm->Player())) p->Data.FishData.Skills.push_back(SkillEnum::ImmortalForever);
    }
    static GameState State() {
        GamePlayManager* gm = GamePlayManager::Live();
        return gm ? gm->CurState() : GameState::Ready;
    }
    static float TimeLeft() {
        GamePlayManager* gm = GamePlayManager::Live();
        return gm ? gm->TimeGamePlay() : 0;
    }
    std::string LogText() {
        MatchLog::Close();
        std::ifstream in(logPath);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::string> Lines(const std::string& text, const std::string& what) {
        std::vector<std::string> out;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (line.find(what) != std::string::npos) out.push_back(line);
            start = end + 1;
        }
        return out;
    }
    MatchRunOptions saved;
    std::string logPath;
};
}  // namespace

TEST_F(ModesAutoplayTest, OnTheGoldenFishMapNeverMoreThanThreeGoldenFishLive) {
    ASSERT_TRUE(BootAndPlay("goldlagoon"));
    KeepPlayerAlive();
    int most = 0, frames = 0;
    while (State() == GameState::Playing && frames < 60 * 130) {
        Frame();
        ++frames;
        if (auto* c = engine::GameObject::FindObjectOfType<GoldenFishController>()) most = std::max(most, c->AliveCount());
    }
    EXPECT_GE(frames, 60 * 40) << "the match ran long enough for several golden fish";
    EXPECT_LE(most, 3);
    EXPECT_GE(most, 2);
    std::string log = LogText();
    auto spawns = Lines(log, R"("ev":"golden_spawn")");
    EXPECT_GE(spawns.size(), 2u) << log.substr(0, 2000);
    for (const auto& line : spawns) {
        size_t at = line.find(R"("alive":)");
        ASSERT_NE(at, std::string::npos);
        EXPECT_LE(std::stoi(line.substr(at + 8)), 3) << line;
    }
}

TEST_F(ModesAutoplayTest, OnTheRuinsMapTheGiantComesAt85SecondsThenThreeBosses) {
    ASSERT_TRUE(BootAndPlay("ruins"));
    KeepPlayerAlive();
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
    EXPECT_NEAR(timeOf(come.front()) - timeOf(playing.front()), 120 - 85 + 3.5, 0.2) << come.front();
    EXPECT_TRUE(come.front().find(R"("msg":"come 1")") != std::string::npos ||
                come.front().find(R"("msg":"come 2")") != std::string::npos ||
                come.front().find(R"("msg":"come 3")") != std::string::npos);
    size_t c = log.find(R"("msg":"come )");
    size_t b1 = log.find(R"("msg":"spawn boss 1")"), b2 = log.find(R"("msg":"spawn boss 2")"),
           b3 = log.find(R"("msg":"spawn boss 3")");
    ASSERT_NE(b3, std::string::npos) << log.substr(0, 3000);
    EXPECT_LT(c, b1);
    EXPECT_LT(b1, b2);
    EXPECT_LT(b2, b3);
}

TEST_F(ModesAutoplayTest, InEndlessTheKillerTakesTheVictimsCompanionsAtMostTwelve) {
    // Four endless runs (the result screen retries); fish with companions get killed.
    const int matches = 4;
    MatchRunOptions::Current().autoplayMatches = matches;
    ASSERT_TRUE(BootAndPlay("endless"));
    int most = 0;
    for (int frame = 0; frame < 60 * 60 * 8 && MatchRunOptions::Current().matchesEnded < matches; ++frame) {
        Frame();
        if (GamePlayManager* gm = GamePlayManager::Live())
            for (MatchFish* f : gm->RegisteredFish())
                if (auto* fish = dynamic_cast<FishBehavior*>(f)) most = std::max(most, static_cast<int>(fish->ListMiniFish.size()));
    }
    std::string log = LogText();
    auto lines = Lines(log, R"("ev":"minifish_taken")");
    ASSERT_FALSE(lines.empty()) << log.substr(0, 3000);
    for (const auto& line : lines) {
        size_t at = line.find(R"("count":)");
        ASSERT_NE(at, std::string::npos);
        int count = std::stoi(line.substr(at + 8));
        EXPECT_GE(count, 1) << line;
        EXPECT_LE(count, 12) << line;
    }
    EXPECT_LE(most, 12);
}
