// The ruins map's boss challenge: entry bands, the sweep's timeline, the three bosses, the
// repeated sweeps of a failed challenge and the killable giant of a won one.
#include <filesystem>
#include <fstream>

#include "MatchFixture.h"
#include "game/hud/UITimeRuins.h"
#include "game/match/EnvironmentRuins.h"
#include "game/match/MapRuinsMode.h"
#include "engine/ui/Slider.h"

using engine::Vector2;

namespace {
// The arena's side of the challenge: giants are scripted fish under the mode.
class RuinsArena : public FishSpawnPort {
public:
    // kills is an input: tests set it, and it reaches the mode through Step() and KillBossCount().
    // bosses, killable and giants count the calls the mode makes.
    int kills = 0, bosses = 0, killable = 0, giants = 0, returned = 0;
    // Holds the latest giant; each new sweep replaces it.
    engine::Ref<ScriptedFish> giant;
    MatchFish* InstanceRuinsGiant(engine::Transform* parent, Vector2 position) override {
        auto* go = engine::GameObject::Create("giant", parent);
        go->transform().SetPosition({position.x, position.y, 0});
        giant = go->AddComponent<ScriptedFish>();
        ++giants;
        return giant.Get();
    }
    void MakeKillable(MatchFish*) override { ++killable; }
    // Hands back no fish. The tests need just the number of requests, and the mode goes on to the
    // next boss regardless.
    MatchFish* SpawnBoss() override {
        ++bosses;
        return nullptr;
    }
    int KillBossCount() override { return kills; }
};

// Builds a ruins map by hand. The port, the log and the map are ready before the mode is created,
// and tests then drive it with Run(), which feeds it the clock and the kills.
class RuinsModeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Port<FishSpawnPort>::Provide(&arena);
        // The process id keeps test processes running side by side from sharing a log file.
        logPath = (std::filesystem::temp_directory_path() / ("ruins-" + std::to_string(::getpid()) + ".log")).string();
        std::filesystem::remove(logPath);
        MatchRunOptions::Current().matchLogPath = logPath;
        MatchLog::BeginMatch();
        auto* map = engine::GameObject::Create("Map_ruins");
        env = map->AddComponent<EnvironmentRuins>();
        engine::Ref<engine::GameObject>* anchors[6] = {&env->Pos1, &env->Pos2, &env->Pos3, &env->Pos4, &env->Pos5, &env->Pos6};
        // Three pairs, left and right of the middle at x = -30 and 30: Pos1 and Pos2 at height 36,
        // Pos3 and Pos4 at 4, Pos5 and Pos6 at -32. A giant entering at one point of a pair leaves
        // at the other.
        const Vector2 at[6] = {{-30, 36}, {30, 36}, {-30, 4}, {30, 4}, {-30, -32}, {30, -32}};
        for (int i = 0; i < 6; ++i) {
            auto* a = engine::GameObject::Create("Pos" + std::to_string(i + 1), &map->transform());
            a->transform().SetPosition({at[i].x, at[i].y, 0});
            *anchors[i] = a;
        }
        engine::Ref<engine::GameObject>* warnings[3] = {&env->warning1, &env->warning2, &env->warning3};
        for (int i = 0; i < 3; ++i) {
            auto* w = engine::GameObject::Create("warning" + std::to_string(i + 1), &map->transform());
            // Hidden from the start, so a warning found active later was switched on by the code
            // under test.
            w->SetActive(false);
            *warnings[i] = w;
        }
        mode = engine::GameObject::Create("MapRuinsMode")->AddComponent<MapRuinsMode>();
    }
    void TearDown() override {
        // The log is closed before its file is removed. The options and the port are shared beyond
        // this test, so they are put back, and arena is withdrawn before it dies with the fixture.
        MatchLog::Close();
        std::filesystem::remove(logPath);
        MatchRunOptions::Current() = MatchRunOptions{};
        engine::Port<FishSpawnPort>::Withdraw(&arena);
        EngineTest::TearDown();
    }
    // Seconds of frames at t seconds left, the clock running down with them.
    void Run(float& t, float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 3.6 * 60 landing just under
        // 216 does not lose one.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The mode sees t before it is lowered. Running 5 s from 90 makes the last step at
            // about 85.02, and t stays at 85 for the next call to go on from.
            mode->Step(t, arena.kills);
            Frame();
            t -= 1.0f / 60.0f;
        }
    }
    // Closes the log before reading it, so call this at the end of a test, after the last frame.
    std::string LogText() {
        MatchLog::Close();
        std::ifstream in(logPath);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    RuinsArena arena;
    EnvironmentRuins* env = nullptr;
    MapRuinsMode* mode = nullptr;
    std::string logPath;
};
}  // namespace

TEST_F(RuinsModeTest, ThePlayersHeightPicksTheBandOfTheEntry) {
    struct Case {
        float y;
        int band;
    };
    // The cases sit on both sides of the edges: 20 still belongs to the top band and 19.9 to the
    // middle, -11.9 to the middle and -12 to the bottom.
    for (const Case& c : {Case{25, 1}, Case{20, 1}, Case{19.9f, 2}, Case{0, 2}, Case{-11.9f, 2}, Case{-12, 3}, Case{-40, 3}}) {
        // The side is drawn at random, so several draws are made and either x is accepted; the
        // height must be the same each time.
        for (int draw = 0; draw < 8; ++draw) {
            Vector2 p = env->RandomCouplePoint({5, c.y});
            float wantY = c.band == 1 ? 36.0f : c.band == 2 ? 4.0f : -32.0f;
            EXPECT_FLOAT_EQ(p.y, wantY) << c.y;
            EXPECT_FLOAT_EQ(std::abs(p.x), 30) << c.y;
        }
        // The same env serves the cases in turn, so a new pick must also clear the flag of the
        // band before it.
        EXPECT_EQ(env->isShowWarning1, c.band == 1) << c.y;
        EXPECT_EQ(env->isShowWarning2, c.band == 2) << c.y;
        EXPECT_EQ(env->isShowWarning3, c.band == 3) << c.y;
    }
}

TEST_F(RuinsModeTest, TheFirstSweepCrossesThenThreeBossesCome) {
    float t = 90;
    Run(t, 5);
    EXPECT_EQ(arena.giants, 0) << "nothing before 85 s left";
    // Siren and banner take 3.5 s together, so 3.6 s end just after the giant has entered.
    Run(t, 3.6f);  // siren 0.5 s, banner 3 s
    ASSERT_EQ(arena.giants, 1);
    ScriptedFish* giant = arena.giant.Get();
    ASSERT_TRUE(giant);
    // Kept now as the start of the crossing; its mirror image, -fromX, is where the giant has to
    // end up.
    float fromX = mode->firstPos.x;
    EXPECT_FLOAT_EQ(std::abs(fromX), 30);
    EXPECT_TRUE(mode->isSpawnBoss);
    // The band is not fixed by this test, so the active warnings are counted instead of naming
    // one.
    int shown = (env->warning1->activeSelf() ? 1 : 0) + (env->warning2->activeSelf() ? 1 : 0) + (env->warning3->activeSelf() ? 1 : 0);
    EXPECT_EQ(shown, 1) << "the warning of the giant's band";
    Run(t, 5);
    float midway = giant->transform().position().x;
    EXPECT_LT(std::abs(midway), 30) << "on its way across after 5 s";
    // With the 5 s before, this covers a crossing of about 10 s and the bosses that follow it.
    Run(t, 5.1f);
    EXPECT_NEAR(giant->transform().position().x, -fromX, 0.01f) << "crossed to the mirror point";
    EXPECT_EQ(giant->returned, 1) << "back to its pool after the sweep";
    EXPECT_FALSE(mode->isSpawnBoss);
    EXPECT_TRUE(mode->spawnBossFirstTime);
    EXPECT_EQ(arena.bosses, 3);
    EXPECT_FALSE(env->warning1->activeSelf() || env->warning2->activeSelf() || env->warning3->activeSelf());
    std::string log = LogText();
    EXPECT_EQ(Count(log, R"("ev":"ruins","msg":"come )"), 1) << log;
    // The counters above cannot tell order, so the positions in the log do: the sweep's entry
    // first, then bosses 1, 2 and 3.
    EXPECT_LT(log.find(R"("msg":"come )"), log.find(R"("msg":"spawn boss 1")")) << log;
    EXPECT_LT(log.find(R"("msg":"spawn boss 1")"), log.find(R"("msg":"spawn boss 2")"));
    EXPECT_LT(log.find(R"("msg":"spawn boss 2")"), log.find(R"("msg":"spawn boss 3")"));
}

TEST_F(RuinsModeTest, AFailedChallengeRepeatsTheSweepUntilTheEnd) {
    float t = 86;
    // From 86 the sweep starts after 1 s, needs 3.5 s of warning and about 10 s to cross, which
    // leaves some 1.5 s for the bosses.
    Run(t, 16);  // the first sweep and the three bosses
    ASSERT_EQ(arena.bosses, 3);
    // Two kills out of three make the challenge a failed one. The clock is then moved to 32 by
    // hand to skip the wait.
    arena.kills = 2;
    t = 32;
    Run(t, 2);
    EXPECT_EQ(arena.giants, 1) << "the clock has not reached 31 s";
    // A round is 3.5 s of warning and about 10 s of crossing. Three rounds take 40.5 s and the
    // last second is slack, so the giants go from 1 to 4.
    Run(t, 13.5f * 3 + 1);
    EXPECT_EQ(arena.giants, 4) << "a sweep every 13.5 s";
    EXPECT_EQ(arena.bosses, 3) << "the bosses come once";
    EXPECT_EQ(arena.killable, 0);
}

TEST_F(RuinsModeTest, AWonChallengeBringsAKillableGiantUntilItDies) {
    float t = 86;
    Run(t, 16);
    arena.kills = 3;
    t = 35;
    // Four seconds outlast the 3.5 s of siren and banner, so the reward giant is already in the
    // arena.
    Run(t, 4);
    EXPECT_TRUE(mode->isKill3BossInTime);
    ASSERT_EQ(arena.giants, 2);
    // One and not two: the first sweep's giant was never made killable.
    EXPECT_EQ(arena.killable, 1) << "the reward sweep's giant can be killed";
    // The player kills it: the count reaches 4 and the warnings stay hidden.
    arena.giant->dead = true;
    // The death is set in both places, on the fish and in the count that Run() hands to Step():
    // three bosses and the giant make 4.
    arena.kills = 4;
    // Longer than the rest of the crossing, so a return at its end would have been counted.
    Run(t, 12);
    EXPECT_EQ(arena.giant->returned, 0) << "a dead giant is not returned twice";
    EXPECT_FALSE(env->warning1->activeSelf() || env->warning2->activeSelf() || env->warning3->activeSelf());
    int giants = arena.giants;
    // Longer than a 13.5 s round, so another sweep would have brought its giant by now.
    Run(t, 14);
    EXPECT_EQ(arena.giants, giants) << "no sweep after the giant died";
}

TEST_F(RuinsModeTest, TheTimerRunsDownAndHidesAtZeroOrAtTheThirdKill) {
    auto* group = engine::GameObject::Create("UIRuinsMode");
    auto* count = engine::GameObject::Create("TimeCount", &group->transform());
    auto* timer = group->AddComponent<UITimeRuins>();
    timer->TimeCount = count;
    auto* slider = engine::GameObject::Create("TimeEventSlider", &count->transform())->AddComponent<engine::ui::Slider>();
    timer->TimeEventSlider = slider;
    struct Case {
        int killsAt;  // the frame the third boss dies, -1 never
        int hiddenBy;
    };
    // The first case runs the full 40 s, 2400 frames, with two spare for the rounding of repeated
    // 1/60 steps. In the second the third kill arrives at frame 600, 10 s in, and the timer must
    // go within a frame. Both use the same timer, restarted by ShowEventTimeCount().
    for (const Case& c : {Case{-1, 40 * 60 + 2}, Case{600, 601}}) {
        timer->ShowEventTimeCount(40);
        EXPECT_FLOAT_EQ(slider->maxValue(), 40);
        int hiddenAt = -1;
        // Stops at the first hidden frame. The 45 s limit ends the loop if the timer never hides,
        // and hiddenAt then stays -1 and fails the check below.
        for (int f = 0; f < 45 * 60 && hiddenAt < 0; ++f) {
            timer->Step(1.0f / 60.0f, c.killsAt >= 0 && f >= c.killsAt ? 3 : 0);
            if (!count->activeSelf()) hiddenAt = f;
        }
        EXPECT_GE(hiddenAt, 0);
        EXPECT_LE(hiddenAt, c.hiddenBy);
        // An empty curTime means that no countdown is left running behind the hidden display.
        EXPECT_FALSE(timer->curTime.has_value());
    }
}
