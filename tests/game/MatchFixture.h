#pragma once
// A booted game whose matches use a scripted player fish, with screens that keep the
// parameters they were opened with so a test can answer them, and a statistics recorder.
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/platform/Platform.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "framework/gui/GUIBase.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/gui/GUIWidgets.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"
#include "game/match/MatchScreenData.h"
#include "game/ports/FishSpawnPort.h"
#include "Boot.h"
#include "game/match/ArenaSetup.h"
#include "sdk/SdkService.h"
#include "support/FakePorts.h"
#include "meta/tutorials/EndlessTutorial.h"
#include "sdk/SdkBoot.h"
#include "support/BootFixture.h"
#include "support/EngineFixture.h"
#include "support/ScreenFixture.h"

// A fish whose numbers the test sets. As the player it reports its death like the real one.
class ScriptedFish : public MatchFish {
public:
    std::string id = "0", name = "fish";
    float point = 0, energy = 30, maxEnergy = 30;
    int kills = 0, coins = 0, heads = 0, crown = 0, revives = 0, killedCount = 0, returned = 0;
    bool dead = false, boss = false, rushing = false, isPlayer = false, dieOnNextUpdate = false;
    FishState state = FishState::Idle;

    const std::string& FishId() const override { return id; }
    const std::string& FishName() const override { return name; }
    float GetPoint() const override { return point; }
    int GetCurKill() const override { return kills; }
    int GetCurCoinCollected() const override { return coins; }
    float GetCurEnergy() const override { return energy; }
    float GetMaxEnergy() const override { return maxEnergy; }
    bool IsDead() const override { return dead; }
    bool IsBoss() const override { return boss; }
    bool IsRushing() const override { return rushing; }
    int HeadCollectedCount() const override { return heads; }
    int BladeSkill() const override { return 0; }
    FishPoint GetFishPoint() const override {
        return {id, static_cast<int>(std::nearbyint(point)), name};
    }
    void SetCrown(int rank) override { crown = rank; }
    void SetFishState(FishState s) override { state = s; }
    void Move(engine::Vector2, std::optional<float>) override {}
    void Rush(bool on) override { rushing = on && energy > 0; }
    void Killed(MatchFish*) override {
        ++killedCount;
        Die();
    }
    void Revive(float) override {
        dead = false;
        ++revives;
    }
    void ReturnToPool() override { ++returned; }
    int snowChoice = -1;  // the snowball blade chooser's answer, -1 before one
    void ApplySnowBallChoice(int level) override { snowChoice = level; }
    void Die() {
        if (dead) return;
        dead = true;
        if (isPlayer)
            if (GamePlayManager* gm = GamePlayManager::Live()) gm->Lose(true);
    }

protected:
    void Update() override {
        if (dieOnNextUpdate) {
            dieOnNextUpdate = false;
            Die();
        }
    }
};

class ScriptedSpawner : public FishSpawnPort {
public:
    int builds = 0;
    PlayerSpawnInfo last;
    engine::Ref<ScriptedFish> player;
    void BuildMatchObjects(engine::GameObject&) override { ++builds; }
    MatchFish* CreatePlayer(const PlayerSpawnInfo& info) override {
        last = info;
        auto* go = engine::GameObject::Create("Player");
        auto* fish = go->AddComponent<ScriptedFish>();
        fish->id = info.Id;
        fish->name = info.Name;
        fish->point = info.Point;
        fish->isPlayer = true;
        player = fish;
        return fish;
    }
};

// The SDK layer with its statistics events kept.
class RecordedSdk : public SdkService {
public:
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> events;
    void TrackEventWithAttributes(const std::string& id,
                                  const std::vector<std::pair<std::string, std::string>>& attrs) override {
        events.emplace_back(id, attrs);
    }
};

// A screen that keeps what it was opened with.
class ScriptedScreen : public GUIBase {
public:
    GUIParams last;
    int shows = 0;
    bool Show(const GUIParams& p) override {
        ++shows;
        last = p;
        return GUIBase::Show(p);
    }
    template <class D>
    const D* DataAs() const {
        return last.empty() ? nullptr : std::any_cast<D>(&last[0]);
    }
};

class MatchTest : public BootedGameTest {
protected:
    MatchTest() : BootedGameTest("match") {}
    ScriptedSpawner spawner;
    RecordedSdk stats;

    void SetUp() override {
        BootedGameTest::SetUp();
        run = MatchRunOptions::Current();
        EndlessTutorial::ResetCache();
    }
    void TearDown() override {
        BootedGameTest::TearDown();
        GUIScreens::ClearRegistrations();
        MatchLog::Close();
        MatchRunOptions::Current() = run;
    }

    // Screens whose parameters the tests answer; a fixture may keep some real ones.
    virtual std::vector<int> ScriptedIds() const {
        return {GUIName::GUI_ReviveHandler, GUIName::GUI_EndGameV2Handler, GUIName::GUI_EndGameEndlessHandler,
                GUIName::GUI_BonusMiniFishHandler};
    }
    static GUIScreenDesc ScriptedDesc(int id) {
        GUIScreenDesc d;
        d.guiName = "Scripted" + std::to_string(id);
        d.templ = [id] {
            engine::GameObject* root = GUIWidgets::MakeCanvas("Scripted" + std::to_string(id), 50);
            root->AddComponent<ScriptedScreen>();
            return root;
        };
        return d;
    }
    static ScriptedScreen* Screen(int id) {
        GUIManagerBase* g = GUIManagerBase::instance();
        return g ? g->GetGUI<ScriptedScreen>(id) : nullptr;
    }
    static int Shows(int id) {
        ScriptedScreen* s = Screen(id);
        return s ? s->shows : 0;
    }

    // Boots to the end of the start-up with the tutorials done (or a fresh install).
    bool BootGame(bool tutorialsDone = true, int playedCount = 10) {
        if (tutorialsDone) {
            ReturningPlayer(playedCount);
            PlayerPrefsHelper::SetInt("EndlessTutorial_GamePlayCount", 3);
        }
        Boot(BootOptions{true});
        // The boot registered the real screens: the scripted ones take their places again.
        if (GUIManagerBase* gui = GUIManagerBase::instance())
            for (int id : ScriptedIds())
                if (GUIHandlerBase* h = gui->Handler(id)) GUIScreens::Apply(*h, ScriptedDesc(id));
        // The scripted player and the recording SDK layer take the places the boot gave.
        engine::Port<FishSpawnPort>::Provide(&spawner);
        engine::Port<SdkPort>::Provide(&stats);
        return FramesUntil(StartupFinished, 3000);
    }
    // Launches a match on the map and waits until it plays.
    GamePlayManager* PlayMatch(const std::string& mapId = "atlantic") {
        GameService::Instance()->PlayGame("me", "sharky", "woodsword", mapId);
        return WaitPlaying();
    }
    GamePlayManager* WaitPlaying(int limit = 1200) {
        bool ok = FramesUntil(
            [] {
                GamePlayManager* gm = GamePlayManager::Live();
                return gm && gm->CurState() == GameState::Playing;
            },
            limit);
        return ok ? GamePlayManager::Live() : nullptr;
    }
    ScriptedFish* Player() { return spawner.player.Get(); }
    static UserData& Record() { return *UserDataService::Instance()->userData; }
    static nlohmann::json StoredRecord() {
        return nlohmann::json::parse(engine::Settings::Instance().GetString("USER_DATA_PREF", "{}"), nullptr, false);
    }
    // Frames until the match controller has cleared its match.
    bool UntilCleared(GamePlayManager* gm, int limit = 2000) {
        engine::Ref<GamePlayManager> ref(gm);
        return FramesUntil([ref] { return !ref || ref->IsClearAll(); }, limit);
    }

private:
    MatchRunOptions run;
};

// A match whose result screens are drawn on the offscreen back end (1280 x 720), with the
// popups that could stand over them scripted; English again afterwards.
class OffscreenResultTest : public MatchTest {
protected:
    std::vector<int> ScriptedIds() const override {
        return {GUIName::GUI_ReviveHandler, GUIName::GUI_BonusMiniFishHandler, GUIName::GUI_OfferProgressionHandler,
                GUIName::GUI_MapOceanHandler, GUIName::GUI_EndlessTutorialHandler};
    }
    void SetUp() override {
        MatchTest::SetUp();
        ASSERT_TRUE(InitOffscreenPlatform());
    }
    void TearDown() override {
        MatchTest::TearDown();
        engine::Platform::Shutdown();
        LocalizationSettings::SelectLocale("en");
    }
};
