/*
 * Runs a booted game with the autoplay brain at the controls and gives tests its state and its log
 * text. SetUp replaces the process-wide run options with fresh ones, so a test changes them after
 * SetUp and before BootAndPlay, which boots the game and returns once the match is in Playing. The
 * static helpers look up the live match on each call and tolerate its absence. LogText closes the
 * log before reading it, so it belongs after the last frame of interest. TearDown puts the old
 * options back for the next test.
 */
#pragma once
// A booted game whose player's fish the autoplay brain steers, with a match log of its own.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Boot.h"
#include "arena/fish/FishBehavior.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"
#include "support/BootFixture.h"

class ModesAutoplayTest : public BootedGameTest {
protected:
    explicit ModesAutoplayTest(std::string tag = "modes") : BootedGameTest(std::move(tag)) {}
    void SetUp() override {
        BootedGameTest::SetUp();
        // Copied before the reset below, because run is a reference to the same shared object.
        saved = MatchRunOptions::Current();
        logPath = (dir / "match.jsonl").string();
        MatchRunOptions& run = MatchRunOptions::Current();
        run = MatchRunOptions{};
        run.autoplay = true;
        run.autoplayMatches = 1;
        run.matchLogPath = logPath;
        // A fixed seed keeps the random choices the same from run to run.
        engine::Random::Global().Seed(7);
    }
    void TearDown() override {
        // Closed before the base class tears down, since the log file lies in the test's own
        // directory.
        MatchLog::Close();
        MatchRunOptions::Current() = saved;
        BootedGameTest::TearDown();
    }
    bool BootAndPlay(const std::string& map, const std::string& fish = "sharky") {
        ReturningPlayer();
        PlayerPrefsHelper::SetInt("EndlessTutorial_GamePlayCount", 3);  // the endless hints were seen
        if (!BootUntilStarted(3000)) return false;
        GameService::Instance()->PlayGame("me", fish, "woodsword", map);
        // Either wait can run out: 3000 frames for the start, 1500 for the match. Both cases
        // return false, so callers assert on the result.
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
    // Returns the lines holding the given text, in file order. A last line without a newline still
    // counts: for "a\nb" the second search finds no newline, so end becomes 3 and "b" is taken.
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
