// GamePlayManager: set-up, the state machine, the frame loop and the player's creation.
// The registry and ranking are fed in GamePlayRanking.cpp; the end of the match is
// MatchEnding's.
#include "game/match/GamePlayManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "GamePlayInternal.h"
#include "data/config/GameConfigManager.h"
#include "data/devpanel/GameConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocationService.h"
#include "game/flow/GameService.h"
#include "game/hud/Joystick.h"
#include "game/hud/UIControllerManager.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIRanking.h"
#include "game/match/CameraController.h"
#include "game/match/CoinGameplayManager.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/GamePlayScene.h"
#include "game/match/MapSceneBuilder.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"
#include "game/match/MatchScreenData.h"
#include "data/ports/SdkPort.h"
#include "game/ports/FishSpawnPort.h"
#include "game/ports/PopupSchedulePort.h"
#include "game/ports/RoomMatchPort.h"
#include "game/ports/TutorialPort.h"

namespace match {

// These names go into the match log. The switch has no default, so a compiler can warn when a new
// state lacks a name; a value outside the enum gives "Unknown".
const char* StateName(GameState s) {
    switch (s) {
        case GameState::Ready: return "Ready";
        case GameState::Tututorial: return "Tututorial";
        case GameState::ReadyToPlay: return "ReadyToPlay";
        case GameState::Playing: return "Playing";
        case GameState::Pausing: return "Pausing";
        case GameState::End: return "End";
        case GameState::Win: return "Win";
    }
    return "Unknown";
}

const char* ModeName(GameMode m) {
    switch (m) {
        case GameMode::Online: return "Online";
        case GameMode::Offline: return "Offline";
        case GameMode::EndlessOnline: return "EndlessOnline";
        case GameMode::EndlessOffline: return "EndlessOffline";
        case GameMode::Multiplayer: return "Multiplayer";
    }
    return "Unknown";
}



GameService* Flow() { return Existing<GameService>(); }

// The defaults are static so that the returned reference stays valid. They serve until the flow
// has a remote configuration, which lets callers read settings without a null check.
const FirebaseConfig& Remote() {
    static const FirebaseConfig defaults;
    GameService* gs = Flow();
    return gs && gs->FirebaseRemoteConfig ? *gs->FirebaseRemoteConfig : defaults;
}

void Sound(const std::string& clip) {
    if (auto* audio = Existing<AudioController>()) audio->PlaySFX(clip);
}

void StopLoopingSound() {
    if (auto* audio = Existing<AudioController>()) audio->StopSFX();
}

void Music(const std::string& clip) {
    if (auto* audio = Existing<AudioController>()) audio->PlayBgMusic(clip);
}

void StopMusic() {
    if (auto* audio = Existing<AudioController>()) audio->StopBgMusic();
}

// The live flow is asked first, because the tutorial can finish during the match while setup keeps
// the value read at its start. The snapshot serves when there is no flow.
bool IsFinishTutorialNow(const MatchSetup& setup) {
    GameService* gs = Flow();
    return gs ? gs->IsFinishTutorial() : setup.isFinishTutorial;
}

// The result says whether there is a screen to wait for. Callers that wait store it in
// ScreenAnswer::shown.
bool ShowScreen(int id, std::any data) {
    GUIManagerBase* gui = Gui();
    if (!gui) return false;
    gui->ShowGUI(id, {std::move(data)});
    return true;
}

// Polled by the waits. An answer ends the wait first, then the absence of a screen, and last a
// screen that is neither opening nor open, which covers closing without a button.
bool ScreenGone(int id, const ScreenAnswer& a) {
    if (a.value != 0) return true;
    GUIManagerBase* gui = Gui();
    GUIHandlerBase* h = gui ? gui->Handler(id) : nullptr;
    if (!a.shown || !h) return true;
    return h->status != GUIStatus::Showing && h->status != GUIStatus::Showed;
}

}  // namespace match

using namespace match;

GamePlayManager* GamePlayManager::Live() { return IsInstanceValid() ? singleton.Get() : nullptr; }

// Endless lengths come from the table up to level 5 and then grow by 60 a level: level 6 gives 6 *
// 60 - 150 = 210, level 7 gives 270. A negative level is treated like level 0. In the other modes
// except Multiplayer, a tutorial session of 0 or more takes the tutorial length.
float GamePlayManager::MatchLength(GameMode mode, int levelEndless, int tutorialSession,
                                   const GamePlayConfig& config) {
    if (mode == GameMode::EndlessOnline || mode == GameMode::EndlessOffline) {
        switch (levelEndless) {
            case 0: return 20;
            case 1: return 40;
            case 2: return 60;
            case 3: return 90;
            case 4: return 120;
            case 5: return 150;
            default: return levelEndless < 0 ? 20.0f : static_cast<float>(levelEndless) * 60.0f - 150.0f;
        }
    }
    if (mode == GameMode::Multiplayer) return 90;
    return static_cast<float>(tutorialSession < 0 ? config.TimeMatch : config.TimeMatchTuutorial);
}

void GamePlayManager::Awake() {
    singleton = this;
    // This publishes a pointer to a member, so it is valid only as long as the manager lives.
    // OnDestroy takes it back.
    EnergyRefill::Current() = &energy;
}

void GamePlayManager::OnEnable() { engine::Port<MatchPort>::Provide(this); }

void GamePlayManager::OnDisable() { engine::Port<MatchPort>::Withdraw(this); }

void GamePlayManager::OnDestroy() {
    // The comparison matters when another manager's Awake ran first: its pointer is then in place
    // and must not be cleared.
    if (EnergyRefill::Current() == &energy) EnergyRefill::Current() = nullptr;
}

// Changes the state and tells the log, the coin manager and the listeners. Setting the current
// state again does nothing, so listeners hear real changes only. curState is written before they
// are called, so they already see the new value; the info line prints the old one.
void GamePlayManager::SetCurState(GameState state) {
    if (state == curState) return;
    engine::log::Info("CurState:: {}", StateName(curState));
    curState = state;
    MatchLog::Write("state", {{"state", StateName(state)}});
    if (auto* coins = CoinManager.Get()) coins->UpdateGameState(state);
    OnGameStateChanged.Invoke(state);
}

// The quiet variant: the change is logged, but the coin manager and the listeners are not told.
// The ending uses it for End and Win.
void GamePlayManager::StoreState(GameState state) {
    if (state == curState) return;
    curState = state;
    MatchLog::Write("state", {{"state", StateName(state)}});
}

// Takes a snapshot of what the match depends on, so later changes to the profile do not alter a
// running match. Without the flow it is an offline match with the tutorial finished and session
// -1, the value for no tutorial.
void GamePlayManager::ReadSetup() {
    GameService* gs = Flow();
    UserDataService* data = Data();
    UserData* user = User();
    // Starting from a fresh record keeps values of the previous match from surviving where a
    // service is absent.
    setup = MatchSetup{};
    setup.mode = gs ? gs->GameplayMode : GameMode::Offline;
    setup.isFinishTutorial = gs ? gs->IsFinishTutorial() : true;
    setup.tutorialSession = gs ? gs->TutorialSession() : -1;
    setup.isNoAds = user && user->IsNoAds;
    setup.levelEndless = user ? user->levelEndless : 0;
    setup.speedScale = data ? data->GetScaleSpeed() : 1.0f;
    if (GameConfigManager* cfg = Existing<GameConfigManager>()) {
        setup.config = cfg->GamePlayConfig;
        setup.snowBall = cfg->SnowBallDataConfig.SnowBallDatas;
        std::string mapId = data ? data->GetMapIdSelected() : (gs ? gs->CurrentSession.MapId : std::string());
        // A room match is played on the room's map, not on the player's own selection.
        if (setup.mode == GameMode::Multiplayer && gs && !gs->CurrentSession.MapId.empty()) mapId = gs->CurrentSession.MapId;
        // The map is copied into setup. An unknown id throws, since the scene, the mode and the
        // rewards depend on the map.
        if (MapData* map = cfg->FishDataConfig.GetMapById(mapId)) setup.map = *map;
        else throw std::runtime_error("no catalogue map \"" + mapId + "\" for the match");
    }
}

void GamePlayManager::Init() {
    engine::log::Error("OnGameplayManager Start");
    MatchLog::BeginMatch();
    SetCurState(GameState::Ready);
    Music("bgMusic");
    // Must come before the lines below, which take the map mode, the level and the configuration
    // from setup.
    ReadSetup();
    // The argument true includes inactive objects, so a slot switched off for the last map can be
    // found and switched on again.
    for (auto* slot : gameObject()->GetComponentsInChildren<MapModeSlot>(true))
        slot->gameObject()->SetActive(slot->mode == setup.map.MapMode);

    // Reopens ClearAll, which the end of the previous match had closed.
    isClearAll = false;
    ending.Reset();
    tryFishId.clear();
    registry.Reset();
    UserData* user = User();
    if (user) user->isLoseBefore15s = false;

    float length = MatchLength(setup.mode, setup.levelEndless, setup.tutorialSession, setup.config);
    // A one-time mark for the first endless start at level 0, flushed at once so that it survives
    // a sudden exit.
    if (setup.IsEndless() && setup.levelEndless == 0 && PlayerPrefsHelper::GetInt("FirstTimeEndlessStart", 0) == 0) {
        PlayerPrefsHelper::SetInt("FirstTimeEndlessStart", 1);
        engine::Settings::Instance().Flush();
    }
    // Both start equal, so the time played, their difference, begins at 0.
    timeGamePlay = totalTimeGamePlay = length;
    playedTime = 0;

    totalBuyTime = 0;
    ToggleUIInput(GameConfig::EnableUI());

    // The entry count of the map, and its statistics event.
    int entries = 1;
    // Counts how often this map was entered. A known map goes up by one and stops at INT32_MAX; a
    // new one is added with 1, which is also the value entries already holds for the event below.
    if (user) {
        CountTable& table = user->UserMapEntryDic();
        bool found = false;
        for (auto& [id, count] : table)
            if (id == setup.map.Id) {
                count = count < INT32_MAX ? count + 1 : count;
                entries = count;
                found = true;
                break;
            }
        if (!found) table.emplace_back(setup.map.Id, 1);
        if (UserDataService* data = Data()) data->SaveUserMapEntryData();
    }
    engine::Port<SdkPort>::Get().TrackEventWithAttributes("self_map", {{"time", std::to_string(entries)}, {"level", setup.map.Id}});

    startGame = StartCoroutine(IStartGame());
}

// Brings the match from loading to play: scene, arena, player, tutorial or short delay, hints,
// then the input bindings. The waits split it over many frames, so services and the HUD are looked
// up again where they are needed.
engine::Routine GamePlayManager::IStartGame() {
    startRealTime = engine::Time::realtimeSinceStartup();
    engine::log::Error("On IStartGame {}", ModeName(setup.mode));
    std::string sceneName = setup.map.AssetId;
    if (!sceneName.empty()) {
        // The builder has to be registered under this name before the scene manager is asked to
        // load it.
        MapSceneBuilder::Register(sceneName);
        auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        // A null operation counts as finished, so a load that could not start does not hold up the
        // match.
        auto loaded = engine::WaitUntil([op] { return !op || op->isDone(); });
        co_await loaded;
    }
    engine::log::Error("On load scene {}", sceneName);
    auto afterLoad = engine::WaitForSeconds(0.25f);
    co_await afterLoad;

    // Looked up only after the map scene has loaded, so that an environment belonging to that
    // scene can be found.
    envScript = Existing<EnvironmentManager>();
    if (auto* env = envScript.Get()) env->Init();
    auto afterArena = engine::WaitForSeconds(0.25f);
    co_await afterArena;

    // In a room match the player's fish is not created here: the room supplies it through
    // RegisterPlayerAsMainPlayer.
    if (setup.mode == GameMode::Multiplayer) {
        if (auto* ui = UIGame.Get()) ui->OnDefaultGameplay();
        engine::Port<RoomMatchPort>::Get().BeginRoomMatch(*gameObject());
    } else {
        if (!CoinManager) CoinManager = engine::GameObject::FindObjectOfType<CoinGameplayManager>();
        if (auto* coins = CoinManager.Get()) coins->Init();
        CreatePlayer();
    }

    if (setup.isFinishTutorial) {
        SetCurState(GameState::ReadyToPlay);
        if (setup.mode != GameMode::Multiplayer) {
            auto beforeMove = engine::WaitForSeconds(1.0f);
            co_await beforeMove;
            // CreatePlayer left the fish inactive. It appears after the one-second delay and
            // starts off to the right.
            if (MatchFish* p = player.Get()) {
                p->gameObject()->SetActive(true);
                p->Move({1, 0}, 0.0f);
                p->SetFishState(FishState::Move);
            }
        }
    } else {
        if (auto* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingHandler);
        SetCurState(GameState::Tututorial);
        ShowUIWithState(GameState::Tututorial);
        // The overlay reports every step; without one the steps finish at once.
        engine::Ref<GamePlayManager> self = this;
        engine::GameObject* overlay = UITutorial.Get();
        // The callbacks hold a Ref instead of a raw pointer, so a step reported after the manager
        // is gone finds null and does nothing.
        const bool started =
            overlay && engine::Port<TutorialPort>::Get().StartFirstMatchTutorial(
                           *overlay,
                           [self](const std::string& step, bool pause) {
                               if (GamePlayManager* m = self.Get()) m->OnFinishTutorial(step, pause);
                           },
                           [self](bool down) {
                               if (GamePlayManager* m = self.Get()) m->OnRushAction(down);
                           });
        if (!started) {
            // Stands in for the overlay: the first step shows the fish and sets it moving, the
            // second sets ReadyToPlay, without which the wait below would not end.
            OnFinishTutorial("step2_joystick", false);
            OnFinishTutorial("finishTutorial", false);
        }
    }

    // Passes at once when the tutorial was already finished. Otherwise it holds until
    // OnFinishTutorial receives "finishTutorial".
    auto ready = engine::WaitUntil([this] { return curState == GameState::ReadyToPlay; });
    co_await ready;

    ShowUIWithState(GameState::ReadyToPlay);
    if (CameraController* cam = Existing<CameraController>()) {
        if (setup.map.MapMode == MapMode::SnowBall) cam->SetZoomSnowBall();
        else cam->ResetZoom();
    }

    // Keeps the loading screen up for at least 2 real seconds from the start: after 1.7 seconds of
    // loading it waits 0.3 more, after 3 it does not wait. Tutorial sessions from 1 upwards skip
    // this.
    if (IsFinishTutorialNow(setup) && setup.tutorialSession < 1) {
        double start = startRealTime;
        auto twoSeconds = engine::WaitUntil([start] { return engine::Time::realtimeSinceStartup() - start >= 2.0; });
        co_await twoSeconds;
    }
    engine::Port<SdkPort>::Get().HideBannerAds();
    if (auto* gui = Gui()) {
        gui->CloseAll();
        gui->HideGUI(GUIName::GUI_LoadingHandler);
    }
    auto afterClose = engine::WaitForSeconds(0.15f);
    co_await afterClose;
    // Tutorial sessions are left out of the played games that the popup schedule counts.
    if (setup.tutorialSession < 0) engine::Port<PopupSchedulePort>::Get().CountPlayedGame();
    if (setup.map.MapMode == MapMode::SnowBall) {
        auto snowScreens = ISnowBallScreens();
        co_await snowScreens;
    }

    if (setup.IsEndless()) {
        // The game-play hint of the first and third runs, answered before the run goes on.
        if (engine::Port<TutorialPort>::Get().CanShowGamePlayTutorial()) {
            auto finished = std::make_shared<bool>(false);
            EndlessTutorialData d;
            d.OnGamePlayFinished = [finished] { *finished = true; };
            GUIManagerBase* gui = Gui();
            if (gui) gui->ShowGUI(GUIName::GUI_EndlessTutorialHandler, {EndlessTutorialState::GamePlay, d});
            else *finished = true;
            // The screen is looked up on each poll, so the wait also ends when the hint is closed
            // without its callback or its handler no longer exists.
            auto hintClosed = engine::WaitUntil([finished] {
                GUIManagerBase* g = Gui();
                GUIHandlerBase* h = g ? g->Handler(GUIName::GUI_EndlessTutorialHandler) : nullptr;
                return *finished || !h || (h->status != GUIStatus::Showing && h->status != GUIStatus::Showed);
            });
            co_await hintClosed;
        }
        // The first companion of a new run is shown before the match starts.
        if (ending.IsWaitForMiniFishFirstBonus()) {
            // The condition above has already checked that the user exists and the list is not
            // empty, so neither needs testing before back().
            UserData* user = User();
            auto closed = std::make_shared<bool>(false);
            BonusMiniFishPopupData d;
            d.FishId = user->listEndlessMiniFish.back();
            d.IsFirstMiniFish = user->listEndlessMiniFish.size() == 1;
            d.OnClose = [closed] { *closed = true; };
            GUIManagerBase* gui = Gui();
            if (gui) gui->ShowGUI(GUIName::GUI_BonusMiniFishHandler, {d});
            // Without a screen manager, or under autoplay, nobody would press close, so the wait
            // is released here.
            if (!gui || MatchRunOptions::Current().autoplay) *closed = true;
            auto bonusClosed = engine::WaitUntil([closed] {
                GUIManagerBase* g = Gui();
                GUIHandlerBase* h = g ? g->Handler(GUIName::GUI_BonusMiniFishHandler) : nullptr;
                return *closed || !h || (h->status != GUIStatus::Showing && h->status != GUIStatus::Showed);
            });
            co_await bonusClosed;
        }
        if (UserData* user = User()) {
            // Saved before play begins, so an endless match left halfway stays recorded as
            // finished. ILoseProcess sets the flag back to false when the level is survived.
            user->isFinishEndless = true;
            user->isPlayingEndless = false;
            if (UserDataService* data = Data()) data->Save(true);
        }
        if (auto* ui = UIGame.Get()) ui->StarEndlessEffect();
    }

    engine::Port<SdkPort>::Get().SetAdsStartCount(true);
    Sound("bgStartGame");
    if (auto* ui = UIGame.Get()) {
        // On snowball maps the HUD reports pushes, elsewhere rushes. AddUnique keeps a handler
        // from being bound twice when the same HUD serves another match.
        if (setup.map.MapMode == MapMode::SnowBall)
            ui->OnPushAction.AddUnique(ENGINE_DELEGATE(void(bool), this, OnPushAction));
        else
            ui->OnRushAction.AddUnique(ENGINE_DELEGATE(void(bool), this, OnRushAction));
        ui->OnActiveSkillAction.AddUnique(ENGINE_DELEGATE(void(), this, OnSkillBladeAction));
    }
    // A room match stays in ReadyToPlay here; this coroutine does not start its clock.
    if (setup.mode != GameMode::Multiplayer) SetCurState(GameState::Playing);
}

void GamePlayManager::Update() {
    float dt = engine::Time::deltaTime();
    // Tutorial time counts here too. Being separate from the countdown, this figure is unaffected
    // when SetTimeWin rewrites the clock.
    if (curState == GameState::Playing || curState == GameState::Tututorial) playedTime += dt;
    if (curState == GameState::Playing) {
        timeGamePlay -= dt;
        // The clock is held at 0 so that the HUD shows no negative time. The state leaves Playing
        // at once, so this branch does not start the ending again on the next frame.
        if (timeGamePlay <= 0) {
            timeGamePlay = 0;
            SetCurState(GameState::Pausing);
            WaitingContinue();
        }
        if (auto* ui = UIGame.Get()) ui->UpdateTimeSurvive(timeGamePlay);
    }
    if (curState == GameState::Tututorial) {
        timeGamePlay += dt;
        SteerByTutorialJoystick();
    }
    // Tested again because the clock above may just have ended the match. Steering and energy are
    // then skipped in the same frame.
    if (curState == GameState::Playing) {
        SteerByJoystick();
        if (setup.map.MapMode != MapMode::SnowBall) energy.CreateEnergy(&transform(), setup.config.MaxEnergy);
    }
}

// Passes the stick to the fish on each playing frame. A fish that drives itself is left alone, and
// a missing HUD or stick leaves its last movement as it was.
void GamePlayManager::SteerByJoystick() {
    MatchFish* fish = player.Get();
    if (!fish || fish->IsSelfDriven()) return;
    UIGamePlay* ui = UIGame.Get();
    UIControllerManager* controls = ui ? ui->controllerManager.Get() : nullptr;
    Joystick* stick = controls ? controls->JoystickInfo() : nullptr;
    if (!stick) return;
    fish->SetMove(stick->Direction(), stick->IsTouched());
}

void GamePlayManager::SteerByTutorialJoystick() {
    MatchFish* fish = player.Get();
    // The extra activity test matters in the tutorial, where the fish stays inactive until
    // "step2_joystick".
    if (!fish || fish->IsSelfDriven() || !fish->gameObject()->activeSelf()) return;
    if (Joystick* stick = engine::Port<TutorialPort>::Get().TutorialJoystick())
        fish->SetMove(stick->Direction(), stick->IsTouched());
}

// Called when the clock runs out. The false passed to Lose marks the player as a survivor, so the
// ending decides between win and game over without offering a revive.
void GamePlayManager::WaitingContinue() {
    SetCurState(GameState::Pausing);
    if (MatchFish* p = player.Get()) p->CloneFish();
    Lose(false);
}

// Sets the total as well as the remaining time, so the time played counts from 0 again. With 5
// passed in, the match ends 5 seconds later. Outside Playing the call is ignored.
void GamePlayManager::SetTimeWin(float time) {
    if (curState != GameState::Playing) return;
    timeGamePlay = totalTimeGamePlay = time;
}

MatchFish* GamePlayManager::Player() const { return player.Get(); }

engine::Vector3 GamePlayManager::GetPlayerPos() const {
    if (MatchFish* p = player.Get()) return p->transform().position();
    return {};
}

// Builds the spawn record from the session and the catalogue, has the port create the fish, then
// makes it known to the camera, the ranking and the HUD. An unknown fish or blade id falls back to
// the first catalogue entry; an empty catalogue throws. A missing trail is accepted.
void GamePlayManager::CreatePlayer() {
    GameConfigManager* configs = Existing<GameConfigManager>();
    if (!configs) return;
    auto& fdc = configs->FishDataConfig;
    GameService* gs = Flow();
    SessionData session = gs ? gs->CurrentSession : SessionData{};

    PlayerSpawnInfo info;
    std::optional<FishData> fish = fdc.GetFishById(session.FishId);
    if (!fish && !fdc.FishDatas.empty()) {
        engine::log::Error("player fish \"{}\" not in the catalogue: the first fish plays", session.FishId);
        fish = fdc.FishDatas.front().Clone();
    }
    std::optional<BladeData> blade = fdc.GetBladeById(session.BladeId);
    if (!blade && !fdc.BladeDatas.empty()) {
        engine::log::Error("player blade \"{}\" not in the catalogue: the first blade plays", session.BladeId);
        blade = fdc.BladeDatas.front().Clone();
    }
    if (!fish || !blade) throw std::runtime_error("no fish or blade in the catalogue for the player");
    std::optional<TrailData> trail = fdc.GetTrailById(session.TrailId);

    info.Id = "0";
    info.Name = session.PlayerName;
    if ((setup.mode == GameMode::Online || setup.mode == GameMode::EndlessOnline) && Existing<LocationService>())
        info.CountryCode = Existing<LocationService>()->GetCountryCode();
    // This edits the player's own copy of the fish data. A fish that already has Immortal10s does
    // not get the 5-second start immunity on top.
    auto& skills = fish->Skills;
    if (std::find(skills.begin(), skills.end(), SkillEnum::Immortal10s) == skills.end())
        skills.push_back(SkillEnum::FirstPlayImmortal5s);

    UIGamePlay* ui = UIGame.Get();
    // The blade skill is usable on relic maps only. Elsewhere skillBlade is 0, the value
    // ShowBladeSkillButtonAgain reads as no skill.
    const bool relicSkill = setup.map.MapMode == MapMode::Relic && blade->skillInfo &&
                            blade->skillInfo->skill != SkillsBladeEnum::None;
    if (relicSkill) {
        skillBlade = static_cast<int>(blade->skillInfo->skill);
        timeActive = blade->skillInfo->activeTime;
        cooldownBladeSkill = blade->skillInfo->cooldownTime;
        SetIconSkill();
        if (ui) SetActive(ui->activeSkillBtn, true);
    } else {
        skillBlade = 0;
        if (ui) SetActive(ui->activeSkillBtn, false);
    }
    // Snowball maps replace the chosen blade if the catalogue has this one, so playerBladeId below
    // holds the replacement.
    if (setup.map.MapMode == MapMode::SnowBall)
        if (auto snow = fdc.GetBladeById("winterfrost")) blade = snow;

    if (!setup.IsEndless()) {
        if (ui) ui->OnDefaultGameplay();
        info.Point = 0;
    } else {
        UserData* user = User();
        // A new run without companions gets its first one here. This must come before the list is
        // copied into the spawn record, or the fish would start without it.
        if (user && user->levelEndless == 0 && user->listEndlessMiniFish.empty()) ending.AddRandomMiniFish();
        if (user) info.ListMiniFishId = user->listEndlessMiniFish;
        float pointEndless = user ? user->pointEndless : 0;
        engine::log::Error("PointEndless {}", pointEndless);
        // Endless matches continue from the points stored at the end of the last one, while normal
        // modes start at 0.
        info.Point = pointEndless;
        if (ui) ui->OnEndlessGameplay();
    }

    info.fishData = std::move(*fish);
    info.bladeData = std::move(*blade);
    if (trail) {
        info.hasTrail = true;
        info.trailData = std::move(*trail);
    }
    // The blade has been moved into info, so its id is read from there. UpdateEndGame compares it
    // with the relic trial blade.
    playerBladeId = info.bladeData.Id;
    if (CameraController* cam = Existing<CameraController>()) info.position = cam->RandomPos();

    MatchFish* created = engine::Port<FishSpawnPort>::Get().CreatePlayer(info);
    if (!created) {
        engine::log::Error("no player fish: nothing provides the fish spawner");
        return;
    }
    player = created;
    // Hidden until IStartGame or the tutorial step "step2_joystick" switches it on.
    created->gameObject()->SetActive(false);
    if (CameraController* cam = Existing<CameraController>()) {
        cam->Player = created->gameObject();
        cam->FollowPlayer();
    }
    // The board learns the player's id before AddPlayer registers the fish.
    if (auto* board = UIRanking.Get()) board->playerId = created->FishId();
    AddPlayer(created->FishId(), created);
    UpdatePlayerEnergy(created->GetCurEnergy(), created->GetMaxEnergy());
}

// The room-match counterpart of CreatePlayer for a fish that already exists. It makes the same
// connections to the camera, board and HUD, but the fish becomes active and starts moving right
// away.
void GamePlayManager::RegisterPlayerAsMainPlayer(MatchFish* fish) {
    if (!fish) return;
    player = fish;
    if (CameraController* cam = Existing<CameraController>()) {
        cam->Player = fish->gameObject();
        cam->FollowPlayer();
    }
    if (auto* board = UIRanking.Get()) board->playerId = fish->FishId();
    AddPlayer(fish->FishId(), fish);
    UpdatePlayerEnergy(fish->GetCurEnergy(), fish->GetMaxEnergy());
    fish->gameObject()->SetActive(true);
    fish->Move({1, 0}, 0.0f);
    fish->SetFishState(FishState::Move);
}

// Maps the blade skill to the index of its icon. A skill without a case leaves the current icon
// unchanged.
void GamePlayManager::SetIconSkill() {
    UIGamePlay* ui = UIGame.Get();
    if (!ui) return;
    int look = -1;
    switch (static_cast<SkillsBladeEnum>(skillBlade)) {
        case SkillsBladeEnum::DemonBlood: look = 2; break;
        case SkillsBladeEnum::CircleOfDeath: look = 4; break;
        case SkillsBladeEnum::DragonBless: look = 1; break;
        case SkillsBladeEnum::EngineHeart: look = 0; break;
        case SkillsBladeEnum::PlasmaStrike: look = 3; break;
        default: break;
    }
    if (look >= 0) iconSkillLook = look;
}

// The tutorial overlay and the normal HUD exclude each other: one is shown when the other is
// hidden. The refresh comes first so that the visibility set below has the last word. Snowball
// maps show the snow bar in place of the energy display.
void GamePlayManager::ShowUIWithState(GameState state) {
    UIGamePlay* ui = UIGame.Get();
    if (!ui) return;
    ui->RefreshUIGameplay();
    const bool tutorial = state == GameState::Tututorial;
    ui->gameObject()->SetActive(!tutorial);
    if (auto* board = UIRanking.Get()) board->gameObject()->SetActive(!tutorial);
    ui->ShowInputBtn(!tutorial);
    SetActive(UITutorial, tutorial);
    if (state == GameState::End || state == GameState::Win) SetActive(ui->activeSkillBtn, false);
    if (setup.map.MapMode == MapMode::SnowBall) {
        SetActive(ui->energyPart, false);
        if (auto* bar = ui->snowBar.Get()) bar->gameObject()->SetActive(true);
    }
}

// Handles the steps reported by the tutorial overlay. The pause flag sets the state first, then
// the step may change it: "finishTutorial" ends in ReadyToPlay whatever the flag was, which
// releases the wait in IStartGame. An unknown step changes only the state.
void GamePlayManager::OnFinishTutorial(const std::string& step, bool isPauseGame) {
    SetCurState(isPauseGame ? GameState::Pausing : GameState::Tututorial);
    MatchFish* p = player.Get();
    if (step == "step2_joystick") {
        if (p) {
            p->gameObject()->SetActive(true);
            p->SetMove({0, 0}, true);
            p->SetFishState(FishState::Move);
        }
    } else if (step == "step3_btnrush") {
        SteerByTutorialJoystick();
    } else if (step == "step4") {
        // This step releases the rush, so the fish does not keep rushing once the lesson is over.
        OnRushAction(false);
    } else if (step == "finishTutorial") {
        SetCurState(GameState::ReadyToPlay);
        if (GameService* gs = Flow()) gs->SetIsFinishTutorial(true);
    }
}

void GamePlayManager::OnRushAction(bool isActive) {
    if (MatchFish* p = player.Get()) p->Rush(isActive);
}

void GamePlayManager::OnPushAction(bool isActive) {
    if (MatchFish* p = player.Get()) p->SpawnSnowBall(isActive);
}

// Triggers the skill that CreatePlayer stored. EngineHeart also swaps the energy display for the
// skill bar.
void GamePlayManager::OnSkillBladeAction() {
    MatchFish* p = player.Get();
    if (!p) return;
    p->ActiveBladeSkill(skillBlade);
    if (static_cast<SkillsBladeEnum>(skillBlade) == SkillsBladeEnum::EngineHeart)
        if (UIGamePlay* ui = UIGame.Get()) {
            SetActive(ui->energyPart, false);
            SetActive(ui->skillBar, true);
        }
}

void GamePlayManager::ToggleUIInput(bool isOn) {
    if (UIGamePlay* ui = UIGame.Get()) ui->SetAlphaInputBtn(isOn ? 1.0f : 0.0f);
}

void GamePlayManager::UpdatePlayerEnergy(float current, float max) {
    if (UIGamePlay* ui = UIGame.Get()) ui->UpdatePlayerEnergy(current, max);
}

void GamePlayManager::UpdatePlayerCoin(int coins) {
    if (UIGamePlay* ui = UIGame.Get()) ui->UpdateCoin(coins);
}

void GamePlayManager::UpdatePlayerKill(int kills, int combo) {
    if (UIGamePlay* ui = UIGame.Get()) {
        ui->UpdateKill(kills);
        ui->UpdateCombo(combo);
    }
    // Raised outside the HUD check, so skills that depend on kills still hear of them without a
    // HUD.
    PlayerUpdateSkillAction.Invoke(kills);
}

void GamePlayManager::EngergyDestroy() { energy.EngergyDestroy(); }

// Adding -1 reports one coin fewer to the coin manager; ChestDestroy does the same for chests.
void GamePlayManager::CoinDestroy() {
    if (auto* coins = CoinManager.Get()) coins->AddCoinCount(-1);
}

void GamePlayManager::ChestDestroy() {
    if (auto* coins = CoinManager.Get()) coins->AddChestCount(-1);
}

void GamePlayManager::EnableReviveCharm(bool isOn) {
    if (UserData* user = User()) user->isGetRevideCharm = isOn;
}

// Returns the fish and pooled objects of a finished match. The guard lets it run once until Init
// clears isClearAll, so the ending and a result button may both call it.
void GamePlayManager::ClearAll() {
    StopLoopingSound();
    if (isClearAll) {
        engine::log::Error("ClearAll before !!");
        return;
    }
    engine::log::Error("ClearAll called");
    auto& tweens = engine::TweenManager::Instance();
    tweens.Kill(this);
    tweens.Kill(&transform());
    CancelInvoke();

    MatchFish* self = player.Get();
    // Stops what could still act on the fish, its tweens and delayed calls, before it goes back to
    // the pool. Tweens can be tied to the fish or to its transform, so both are cleared.
    auto settle = [&](MatchFish* fish) {
        tweens.Kill(fish);
        tweens.Kill(&fish->transform());
        fish->CancelInvoke();
        fish->ReturnToPool();
    };
    for (const auto& ref : registry.Handles()) {
        MatchFish* fish = ref.Get();
        // The player's fish is settled once, below.
        if (fish && fish != self) settle(fish);
    }
    // The player comes after the others because it takes a second step, ReturnToPool2. The
    // reference is read again in case it changed during the loop.
    if ((self = player.Get())) {
        settle(self);
        self->ReturnToPool2();
    }
    if (setup.mode == GameMode::Multiplayer) engine::Port<RoomMatchPort>::Get().ClearAllPlayer();
    // The registry is emptied only after the loop above has used its handles.
    registry.ClearFish();

    // Everything the pools lent out comes back to them, so the next match reuses it.
    auto& pools = engine::PoolManager::Instance();
    for (const auto& info : pools.List()) {
        for (engine::GameObject* go : pools.Objects(info.name)) {
            // A pool can still list an object that has since been destroyed, and touching its
            // components would fail.
            if (!engine::IsAlive(go)) continue;
            for (auto* c : go->GetComponents<engine::Component>()) c->CancelInvoke();
            tweens.Kill(&go->transform());
            pools.Return(go);
        }
    }
    if (setup.map.MapMode == MapMode::SnowBall)
        if (UIGamePlay* ui = UIGame.Get(); ui && ui->snowBar)
            if (auto* full = engine::ui::TemplateRefs::FindByName(ui->snowBar->gameObject(), "effectFullBar"))
                full->SetActive(false);
    isClearAll = true;
}

void GamePlayManager::Pause() { SetCurState(GameState::Pausing); }
// Returning to Playing lets Update count down from the time left when the match was paused.
void GamePlayManager::Resume() { SetCurState(GameState::Playing); }
void GamePlayManager::End() { SetCurState(GameState::End); }
