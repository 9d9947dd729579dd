// GameService: the first frame, the loading bar, the start-up sequence and the flags.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>

#include "FlowScreens.h"
#include "data/config/GameConfigManager.h"
#include "data/player/EventManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "data/ports/LadderPort.h"
#include "data/ports/SdkPort.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/events/MessageBus.h"
#include "framework/services/LocationService.h"
#include "framework/util/Development.h"
#include "game/flow/GameService.h"
#include "game/match/MatchRunOptions.h"

using engine::Port;
using engine::Time;

namespace {
// The switches the publisher SDK answers override the record's built-in defaults: "True" or
// "False"; an empty answer keeps the default, any other is logged and kept.
void ApplySdkSwitches(FirebaseConfig& remote) {
    // Each entry ties an SDK key to the field it overrides, so a further switch needs just another
    // entry here.
    const std::pair<const char*, bool*> switches[] = {{"AB_PvP2", &remote.AB_PvP2}};
    for (const auto& [key, slot] : switches) {
        const std::string v = Port<SdkPort>::Get().RemoteSwitch(key);
        // The spelling must match exactly: "TRUE" or "1" fits neither branch, is logged, and
        // leaves the default in place.
        if (v == "True" || v == "true") *slot = true;
        else if (v == "False" || v == "false") *slot = false;
        else if (!v.empty()) engine::log::Error("Remote switch {}: '{}' is neither True nor False, kept", key, v);
    }
}
}  // namespace

// ---- flags ----

bool GameService::Flag(std::optional<bool>& cache, const char* key) {
    // Preferences are read on the first call, and the cached value answers from then on. A missing
    // key reads as 0 and so as false.
    if (!cache) cache = PlayerPrefsHelper::GetInt(key, 0) == 1;
    return *cache;
}

void GameService::SetFlag(std::optional<bool>& cache, const char* key, bool v) {
    cache = v;
    PlayerPrefsHelper::SetInt(key, 1);
    PlayerPrefsHelper::Save();
}

// In the pairs below, a getter and its setter must name the same cache and the same key, or a
// stored flag would not be found on the next run.
bool GameService::IsFinishTutorial() { return Flag(isFinishTutorial, "IsFinishTutorial"); }
void GameService::SetIsFinishTutorial(bool v) { SetFlag(isFinishTutorial, "IsFinishTutorial", v); }
bool GameService::IsFinishTutorialSnowBall() { return Flag(isFinishTutorialSnowBall, "IsFinishTutorialSnowBall"); }
void GameService::SetIsFinishTutorialSnowBall(bool v) {
    SetFlag(isFinishTutorialSnowBall, "IsFinishTutorialSnowBall", v);
}
bool GameService::IsFinishMinigame1Tutorial() { return Flag(isfinishMinigame1Tutorial, "IsFinishMinigame1Tutorial"); }
void GameService::SetIsFinishMinigame1Tutorial(bool v) {
    SetFlag(isfinishMinigame1Tutorial, "IsFinishMinigame1Tutorial", v);
}
bool GameService::IsFinishMinigame2Tutorial() { return Flag(isfinishMinigame2Tutorial, "IsFinishMinigame2Tutorial"); }
void GameService::SetIsFinishMinigame2Tutorial(bool v) {
    SetFlag(isfinishMinigame2Tutorial, "IsFinishMinigame2Tutorial", v);
}
bool GameService::IsFinishMinigame3Tutorial() { return Flag(isfinishMinigame3Tutorial, "IsFinishMinigame3Tutorial"); }
void GameService::SetIsFinishMinigame3Tutorial(bool v) {
    SetFlag(isfinishMinigame3Tutorial, "IsFinishMinigame3Tutorial", v);
}
bool GameService::IsFinishMinigame04Tutorial() {
    return Flag(isfinishMinigame04Tutorial, "IsFinishMinigame04Tutorial");
}
void GameService::SetIsFinishMinigame04Tutorial(bool v) {
    SetFlag(isfinishMinigame04Tutorial, "IsFinishMinigame04Tutorial", v);
}
bool GameService::IsFinishMinigame05Tutorial() {
    return Flag(isfinishMinigame05Tutorial, "IsFinishMinigame05Tutorial");
}
void GameService::SetIsFinishMinigame05Tutorial(bool v) {
    SetFlag(isfinishMinigame05Tutorial, "IsFinishMinigame05Tutorial", v);
}
bool GameService::IsfinishMinigame8Tutorial() { return Flag(isfinishMinigame8Tutorial, "IsFinishMinigame8Tutorial"); }
void GameService::SetIsfinishMinigame8Tutorial(bool v) {
    SetFlag(isfinishMinigame8Tutorial, "IsFinishMinigame8Tutorial", v);
}

// Tells how many scripted matches are left: with 3 fish listed, 1 played gives 2, 3 played gives 0
// and 5 played gives -2. Without a remote configuration the list counts as empty. Callers rely on
// the sign, so a negative result must not be cut to zero.
int GameService::TutorialSession() {
    int64_t fish = FirebaseRemoteConfig ? static_cast<int64_t>(FirebaseRemoteConfig->sessionTutorial.FishId.size()) : 0;
    // Subtracted in 64 bits, so the difference cannot overflow before it is clamped to the int
    // range.
    int64_t left = fish - user_record::required::Service()->UserPlayedCount();
    return static_cast<int>(std::clamp<int64_t>(left, INT_MIN, INT_MAX));
}

// ---- first frame and loading bar ----

void GameService::OnEnable() { Port<GameServicePort>::Provide(this); }

// Undoes OnEnable, so that the port does not go on offering this instance while it is disabled.
void GameService::OnDisable() { Port<GameServicePort>::Withdraw(this); }

void GameService::Start() {
    Port<SdkPort>::Get().Start();
    engine::Engine::Instance().SetTargetFrameRate(60);
    engine::Engine::Instance().runInBackground = true;
    Development::isEnableDebug = IsDebug;
    CurrentSession = SessionData{};
    // The loading screen gets a function and not a number, so it can follow progress while Update
    // moves it.
    flow::ShowLoading([this] { return progress; });
    Port<SdkPort>::Get().TrackEvent("app_loading_show");
    StartCoroutine(IServiceProcessing());
}

void GameService::Update() {
    // The bar fills by one unit per second but stops at the ceiling: at 0.09 with a ceiling of
    // 0.10, a frame of 0.016 s gives 0.106, cut to 0.10.
    progress = std::clamp(std::clamp(progress + Time::deltaTime(), 0.0f, progressMax), 0.0f, 1.0f);
}

// The ceiling can only rise. Lowering it would make the clamp in Update pull the bar backwards.
void GameService::RaiseCeiling(float value) {
    if (progressMax < value) progressMax = value;
}

// ---- start-up sequence ----

engine::Routine GameService::IServiceProcessing() {
    // The steps below depend on their order: the catalogue and the remote configuration come
    // before the saved record, and the record before the language tables, the loadout repair and
    // the choice of first screen.
    GameConfigManager* config = GameConfigManager::Instance();
    // 0. Stored overrides, then the configuration owner.
    config->LoadGamePlayConfig();
    config->LoadFishDataConfig();
    RaiseCeiling(0.10f);
    auto configInit = config->IInit();
    co_await configInit;

    // 1. The message bus.
    try {
        // A failing message bus is logged and start-up carries on without it.
        MessageBus::Instance()->Initialize();
    } catch (const std::exception& e) {
        engine::log::Error("IServiceProcessing FirebaseManager: {}", e.what());
    }
    co_await engine::NextFrame();

    // 2. Remote configuration: its built-in defaults, after 5 s when the network is reachable.
    {
        double began = Time::realtimeSinceStartup();
        for (;;) {
            // Without a network the first pass ends the loop at once. With one it waits the full 5
            // s, unless the network drops earlier, which ends the wait too.
            if (Time::realtimeSinceStartup() - began >= 5.0 || !engine::Device::IsNetworkReachable()) {
                // The pointer can be null until this point, which is why code elsewhere tests it
                // before use. TutorialSession needs it for the choice at the end of this routine.
                FirebaseRemoteConfig = std::make_unique<FirebaseConfig>();
                ApplySdkSwitches(*FirebaseRemoteConfig);
                break;
            }
            co_await engine::NextFrame();
        }
    }

    // 3.
    RaiseCeiling(0.11f);
    co_await engine::WaitForSeconds(1);
    // 4. The saved record.
    RaiseCeiling(0.12f);
    UserDataService* data = user_record::required::Service();
    // The record has to be loaded before LocaleId is read for the language tables below.
    auto dataInit = data->Init();
    co_await dataInit;
    // 5.
    co_await engine::WaitForSeconds(0.5f);
    // 6. The language tables of the saved locale.
    RaiseCeiling(0.13f);
    auto localization = flow::InitLocalization(data->userData->LocaleId);
    co_await localization;
    // 7.
    co_await engine::WaitForSeconds(1);
    // 8. China-edition catalogue pass, loadout repair.
    RaiseCeiling(0.16f);
    config->InitQmGameConfig();
    data->RepairLoadout();
    // Needs the catalogue from step 0 to check the map id and the record from step 4 to store it.
    SelectRunMap();
    co_await engine::WaitForEndOfFrame();
    // 9. First day of play, the ladders.
    RaiseCeiling(0.20f);
    data->DayUserPlayed();
    RaiseCeiling(0.21f);
    Port<LadderPort>::Get().Init();
    RaiseCeiling(0.22f);
    RaiseCeiling(0.23f);
    co_await engine::WaitForSeconds(1);
    // 10. Event ladders (none listed).
    {
        bool done = false;
        // The callback may fire during the call itself, in which case the wait is skipped.
        // Otherwise the routine stays suspended until done is set, so the captured reference
        // remains valid up to then.
        Port<LadderPort>::Get().InitEvents([&done] { done = true; });
        if (!done) {
            auto ladders = engine::WaitUntil([&done] { return done; });
            co_await ladders;
        }
    }
    // 11. Tracking consent, ads, haptics, pools.
    RaiseCeiling(0.30f);
    Port<SdkPort>::Get().InitATT();
    RaiseCeiling(0.31f);
    RaiseCeiling(0.32f);
    Port<SdkPort>::Get().InitAds();
    flow::InitHaptic();
    // This lifts the ceiling from 0.32 to 0.90, a stretch the bar needs about 0.58 s to cross at
    // its fixed speed.
    RaiseCeiling(0.90f);
    InitPoolManager();
    co_await engine::WaitForSeconds(0.5f);
    // 12. Away-time award from the world time known so far (and again when it arrives).
    RaiseCeiling(0.91f);
    if (LocationService* loc = LocationService::Instance()) {
        if (auto* award = EventManager::Instance()) award->Init(loc->CurWorldTime());
        // Runs at some later time, when either service may be gone, so it captures nothing and
        // looks both up again with TryInstance.
        loc->OnGetWorldTimeCompletedAction = [] {
            auto* award = EventManager::TryInstance();
            auto* location = LocationService::TryInstance();
            if (award && location) award->Init(location->CurWorldTime());
        };
    }
    co_await engine::WaitForEndOfFrame();
    // 13.
    RaiseCeiling(1.0f);
    co_await engine::WaitForSeconds(0.5f);
    // 14. Home screen, or the next scripted tutorial match.
    InitQmGameData();
    Port<SdkPort>::Get().TrackEvent("app_home_show");
    // Home needs the tutorial flag and no scripted match left. With 2 scripted fish, 1 played
    // gives 1 and leads to another scripted match, while 2 played gives 0 and leads home.
    // LaunchPrepared tests for below 0 instead because it has already counted its own match.
    if (IsFinishTutorial() && TutorialSession() < 1) {
        flow::ShowHome();
        // Hidden after the home screen is shown, so that there is no gap between the two.
        flow::HideLoading();
        auto* award = EventManager::TryInstance();
        if (award && award->HasSleepingAward()) flow::ShowDailyCollectCoin();
    } else {
        RestartGamePlayWithNewSkin();
    }
    engine::log::Error("Gameservice: loading game success !!");
    startupFinished = true;
}

// Puts the run option's map into the record if the catalogue has it. An empty option or an unknown
// id leaves the saved selection alone. Nothing is saved here; the change stays in memory until the
// next save.
void GameService::SelectRunMap() {
    const std::string& id = MatchRunOptions::Current().mapId;
    if (id.empty()) return;
    const auto& maps = GameConfigManager::Instance()->FishDataConfig.MapDatas;
    if (std::none_of(maps.begin(), maps.end(), [&id](const MapData& m) { return m.Id == id; })) {
        engine::log::Error("SelectRunMap:: no catalogue map \"{}\": the saved selection stays", id);
        return;
    }
    user_record::required::Service()->userData->MapIdSelected = id;
}

void GameService::InitQmGameData() {
    Port<SdkPort>::Get().InitQmGameData();
    UserDataService* data = user_record::required::Service();
    // Done before Save so that whatever the new day changes in the record is stored with it.
    data->TrySetNewDay();
    data->Save(true);
}
