// Whole autoplay matches with the real fish: the skill-event map's three events and the
// relic map's bot skill schedule, read from the match log.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"
#include "arena/fish/FishBehavior.h"
#include "engine/draw/DrawSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/match/MapSkillEventManager.h"
#include "game/match/UIMapSkillEvent.h"
#include "support/BootFixture.h"

namespace {
// Fixture for matches the game plays by itself. Each test boots the game, lets autoplay run the
// fish and judges the result from the JSON lines the match log wrote, or from live objects.
class SkillMatch : public BootedGameTest {
protected:
    SkillMatch() : BootedGameTest("skillmatch") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        // The copy is taken before the first option changes. Taken later, it would hold autoplay
        // as the value to put back, and since Current() is shared, the setting would leak into
        // tests that run afterwards.
        saved = MatchRunOptions::Current();
        logPath = dir / "match.jsonl";
        MatchRunOptions::Current().autoplay = true;
        MatchRunOptions::Current().autoplayMatches = 0;
        MatchRunOptions::Current().matchLogPath = logPath.string();
    }
    void TearDown() override {
        // Tests that call Start directly never close the log themselves. After PlayWhole this is a
        // second close.
        MatchLog::Close();
        MatchRunOptions::Current() = saved;
        BootedGameTest::TearDown();
    }

    // Boots and starts a match on the map; answers its controller once it plays.
    GamePlayManager* Start(const std::string& fish, const std::string& blade, const std::string& map, bool payUser) {
        ReturningPlayer();
        // Seeding before the boot gives the global generator the same sequence of draws in each
        // run, so the match can be judged by fixed expectations.
        engine::Random::Global().Seed(7);
        // ASSERT_* needs a function returning void, so this helper uses EXPECT and carries on
        // after a failure. Callers must therefore test the returned pointer for null.
        EXPECT_TRUE(BootUntilStarted(5000));
        // A paying player revives after every death, so the match runs its whole clock.
        UserDataService::Instance()->userData->isPayUser = payUser;
        GameService::Instance()->PlayGame("me", fish, blade, map);
        // The controller is looked up again on each poll, because it may not exist yet in the
        // frames after PlayGame.
        EXPECT_TRUE(FramesUntil(
            [] {
                GamePlayManager* gm = GamePlayManager::Live();
                return gm && gm->CurState() == GameState::Playing;
            },
            2000));
        return GamePlayManager::Live();
    }

    // Plays one whole match on the map; answers the match log's lines.
    // An immortal player sees the whole clock whatever the revive offers do.
    std::vector<nlohmann::json> PlayWhole(const std::string& fish, const std::string& blade, const std::string& map,
                                          bool immortalPlayer = true) {
        engine::Ref<GamePlayManager> gm(Start(fish, blade, map, true));
        if (gm && immortalPlayer)
            if (auto* player = dynamic_cast<FishBehavior*>(gm->Player())) player->AddSkillEvent(SkillEnum::ImmortalForever, true);
        // The cap is 12000 frames, 200 s at 60 frames a second. The result is not checked: if the
        // cap is hit, the log is read as far as it got.
        FramesUntil([gm] { return !gm || gm->IsClearAll(); }, 60 * 200);
        // The writer lets go of the file before it is read, so the last lines are not left behind
        // in a buffer.
        MatchLog::Close();
        std::vector<nlohmann::json> lines;
        std::ifstream in(logPath);
        // One JSON object per line. A malformed line throws out of parse and fails the test; a
        // file that cannot be opened gives an empty list.
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path logPath;
    MatchRunOptions saved;
};
}  // namespace

TEST_F(SkillMatch, SkillEventMapRunsThreeDifferentEventsAtEightyFiftyAndTwentySecondsLeft) {
    auto lines = PlayWhole("snowqueen", "woodsword", "skillreef");
    std::vector<std::string> events;
    std::vector<double> left;
    std::set<std::string> joined, bosses;
    for (const auto& l : lines) {
        std::string ev = l.value("ev", "");
        if (ev == "spawn" && l.value("boss", false)) bosses.insert(l.value("id", ""));
        if (ev == "skill_event") {
            events.push_back(l.value("event", ""));
            left.push_back(l.value("left", 0.0));
        } else if (ev == "skill_event_join") {
            joined.insert(l.value("id", ""));
        }
    }
    // This has to be an ASSERT, since the loop below indexes left[0] to left[2]. Both vectors grow
    // together, so one size check covers them.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::set<std::string>(events.begin(), events.end()).size(), 3u) << "no kind repeats";
    const double starts[] = {80, 50, 20};
    // The clock counts down, so an event logs a value at or just under its mark, for example 79.98
    // for 80. The 0.1 s window is about six frames.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LE(left[i], starts[i]);
        EXPECT_GT(left[i], starts[i] - 0.1);
    }
    // With nobody in the set, the boss check in the next loop would pass without testing anything.
    EXPECT_FALSE(joined.empty()) << "a bot born during an event joins it";
    for (const auto& id : joined) EXPECT_FALSE(bosses.count(id)) << "a boss never gets an event skill: " << id;
}

TEST_F(SkillMatch, RelicBotsFireTheirFirstSkillTwoToEightSecondsAfterTheirStart) {
    auto lines = PlayWhole("sharky", "demon", "relic");
    // A bot starts when it is placed, or when the match starts playing for the first ones.
    std::map<std::string, double> spawned, first;
    // -1 means not seen yet. This needs its own pass over the log, because a bot's spawn line can
    // come before the Playing line. Only the first Playing counts, so a later return to that state
    // does not move the start.
    double playing = -1;
    for (const auto& l : lines)
        if (l.value("ev", "") == "state" && l.value("state", "") == "Playing" && playing < 0) playing = l.value("t", 0.0);
    for (const auto& l : lines) {
        std::string ev = l.value("ev", ""), id = l.value("id", "");
        if (ev == "spawn") {
            // A bot placed at 1 s in a match that plays from 4 s starts at 4; one placed at 30 s
            // starts at 30.
            spawned[id] = std::max(playing, l.value("t", 0.0));
            // An id that spawns again begins a new life, so its earlier skill time is dropped.
            // With spawns at 10 and 30 and skills at 14 and 35, only 35 - 30 = 5 s is checked.
            first.erase(id);
        } else if (ev == "blade_skill" && id != "0" && spawned.count(id) && !first.count(id)) {
            first[id] = l.value("t", 0.0);
        }
    }
    ASSERT_FALSE(first.empty()) << "some bot on the relic map carries a relic blade";
    for (const auto& [id, t] : first) {
        double after = t - spawned[id];
        // The slack covers frame steps: 0.02 s is just over one frame, 0.05 s is three.
        EXPECT_GE(after, 2.0 - 0.02) << id;
        EXPECT_LE(after, 8.0 + 0.05) << id;
    }
}

TEST_F(SkillMatch, ReviveOncePerGameBringsThePlayerBackThreeSecondsAfterItsFirstDeath) {
    auto lines = PlayWhole("puffer", "woodsword", "atlantic", false);  // a player who can die
    double died = -1, revived = -1;
    // Only the first death and the first revive after it are kept, so later deaths in the same
    // match do not disturb the difference.
    for (const auto& l : lines) {
        std::string ev = l.value("ev", "");
        if (died < 0 && ev == "kill" && l.value("victim", "") == "0") died = l.value("t", 0.0);
        else if (died >= 0 && revived < 0 && ev == "revive" && l.value("id", "") == "0") revived = l.value("t", 0.0);
    }
    ASSERT_GE(died, 0) << "the player died in the match";
    ASSERT_GE(revived, 0);
    EXPECT_NEAR(revived - died, 3.0, 0.05);
}

TEST_F(SkillMatch, ARunningSkillEventIsShownOnScreen) {
    engine::PlatformConfig pc;
    pc.mode = engine::PlatformMode::Offscreen;
    pc.width = 1280;
    pc.height = 720;
    ASSERT_TRUE(engine::Platform::Init(pc));
    GamePlayManager* gm = Start("snowqueen", "woodsword", "skillreef", true);
    ASSERT_TRUE(gm);
    auto* events = engine::GameObject::FindObjectOfType<MapSkillEventManager>();
    ASSERT_TRUE(events);
    // The player stays in the picture (no revive popup over the sea).
    if (auto* player = dynamic_cast<FishBehavior*>(gm->Player())) player->AddSkillEvent(SkillEnum::ImmortalForever, true);
    engine::Ref<GamePlayManager> ref(gm);
    // Into the first event's effect: the warning is over and the duration bar runs. Nothing
    // is drawn on the way there.
    auto& draw = engine::draw::DrawSystem::Instance();
    draw.drawEnabled = false;
    // The first event starts with 80 s left, so under 74 is about 6 s into it. The wait also ends
    // when the Ref tests false, which is why the Ref gets its own ASSERT below.
    bool reached = FramesUntil([ref] { return !ref || ref->TimeGamePlay() < 74; }, 60 * 60);
    // Drawing is switched back on before any ASSERT can leave the test, because the draw system is
    // shared.
    draw.drawEnabled = true;
    ASSERT_TRUE(reached);
    ASSERT_TRUE(ref);
    Frames(2);
    EXPECT_TRUE(events->isEventRunning);
    UIMapSkillEvent* ui = events->UIMapSkill.Get();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->TimeCount->activeInHierarchy());
    EXPECT_FALSE(ui->EventNameText->text.empty());
    // This local hides the fixture's dir, so the picture goes to the build tree and not beside the
    // match log.
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / "skill_event_match.png";
    ASSERT_TRUE(engine::Platform::SaveScreenshot(png));
    // The size is only a rough sign that something was drawn; the picture is not compared with
    // another.
    EXPECT_GT(std::filesystem::file_size(png), 20000u);
    engine::Platform::Shutdown();
}
