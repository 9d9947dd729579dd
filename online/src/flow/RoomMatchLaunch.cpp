/*
 * Takes the player from the online lobby through the waiting room into a room match and back. A
 * launch starts when StartMultiplayer raises the show-loading event; OnLoadLevelMultiplayer
 * handles it and prepares the session, and the room service then names the scene through
 * OnServiceLoadLevel. ILoadRoomMatch loads that scene and sets the match up, and the hide-loading
 * event finally switches the game to Playing. Two flags guard the path: launching covers the whole
 * launch, sceneLoading only the part after the scene load was accepted. Both must be cleared on
 * every exit, or the next launch is refused.
 */
#include "online/flow/RoomMatchLaunch.h"

#include <algorithm>
#include <exception>

#include "OnlineUi.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/ports/LadderPort.h"
#include "data/ports/MatchPort.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocationService.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "game/match/ArenaSetup.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/PlayerOnlineManager.h"
#include "online/screens/PingServerUpdate.h"
#include "online/screens/RoomScreen.h"
#include "online/screens/WaitingToPlayPopup.h"

namespace {
MultiplayerManager* Facade() { return MultiplayerManager::TryInstance(); }

// The filler names of event 11: a JSON list of {Name, Country}; nothing when it does not parse.
std::optional<std::vector<NameInfo>> ParseBotNames(const engine::Json& element) {
    // The event carries the list as a string holding JSON text, so it is parsed a second time
    // here.
    if (!element.is_string()) return std::nullopt;
    auto parsed = engine::ParseJson(element.get<std::string>(), "event 11 bot names");
    if (!parsed || !parsed->is_array()) return std::nullopt;
    std::vector<NameInfo> names;
    for (const auto& item : *parsed) {
        NameInfo n;
        // One bad entry rejects the whole list, so the caller never stores half of it.
        if (!item.is_object() || !engine::json::FromJsonValue(item, n)) return std::nullopt;
        names.push_back(n);
        // At most eight names are kept; with twelve sent, the last four are not even looked at. An
        // empty array is valid and gives an empty list.
        if (names.size() >= 8) break;
    }
    return names;
}
}  // namespace

void RoomMatchLaunch::Awake() {
    // Other code reaches the room match through this port, so it is provided even when no server
    // is found below.
    engine::Port<RoomMatchPort>::Provide(this);
    if (auto* m = GetComponent<MultiplayerManager>())
        if (auto* s = m->Server.Get()) {
            s->Link().OnLoadLevel.AddUnique(ENGINE_DELEGATE(void(const std::string&), this, OnServiceLoadLevel));
            // Remembered so that OnDestroy removes the delegate only if it was really added.
            subscribed = true;
        }
}

// Undoes Awake. The delegate has to be built from the same object and method as the one added,
// since that is how it is matched for removal.
void RoomMatchLaunch::OnDestroy() {
    engine::Port<RoomMatchPort>::Withdraw(this);
    if (!subscribed) return;
    if (auto* m = GetComponent<MultiplayerManager>())
        if (auto* s = m->Server.Get())
            s->Link().OnLoadLevel.Remove(ENGINE_DELEGATE(void(const std::string&), this, OnServiceLoadLevel));
}

// Builds the callbacks the lobby screen gets. They hold a Ref instead of a bare this, because the
// screen may call them after this component is gone; each one then does nothing. An empty
// forceLeaveMsg is what the ordinary entries pass.
LobbyScreen::Data RoomMatchLaunch::LobbyData(const std::string& forceLeaveMsg) {
    engine::Ref<RoomMatchLaunch> self(this);
    LobbyScreen::Data d;
    d.OnFinishCreateRoom = [self] {
        if (auto* l = self.Get()) l->OpenWaitingRoom();
    };
    d.OnLeaveOnlineLobby = [self] {
        if (auto* l = self.Get()) l->CloseWaitingRoom();
    };
    d.ForceLeaveMsg = forceLeaveMsg;
    return d;
}

void RoomMatchLaunch::AddHomeListener() {
    auto* m = Facade();
    auto* gs = GameService::TryInstance();
    if (m && gs) m->SetDisconnectListener(ENGINE_DELEGATE(void(), gs, DisconnectToHome));
    if (m) m->SetDisconnectListener(ENGINE_DELEGATE(void(), this, OnDisconnectedWhileLaunching));
}

// Acts only in the gap between the accepted event and the start of the scene load. Clearing
// launching also makes LoadRoomMatchScene ignore a load request that arrives late. Once
// sceneLoading is set, ILoadRoomMatch owns the cleanup and this returns at once.
void RoomMatchLaunch::OnDisconnectedWhileLaunching() {
    if (!launching || sceneLoading) return;
    launching = false;
    engine::log::Error("OnLoadLevelMultiplayer:: the connection dropped before the room match loaded");
    if (auto* gs = GameService::TryInstance()) gs->Home();
    online::ui::ShowWarning("ID_GUI_LOBBY_CONNECT_FAIL");
}

void RoomMatchLaunch::ShowLobby(const std::string& forceLeaveMsg) {
    online::ui::Show(GUIName::GUI_LobbyHandler, {LobbyData(forceLeaveMsg)});
}

void RoomMatchLaunch::StartLobby() {
    AddHomeListener();
    ShowLobby("");
    // These screens are hidden only after the lobby was shown, and only if they are up.
    for (int id : {GUIName::GUI_MapOceanHandler, GUIName::GUI_ChoseFishHandler, GUIName::GUI_EndGameV2Handler})
        if (online::ui::IsShowed(id)) online::ui::Hide(id);
}

// Does the same preparation as StartLobby but shows nothing: the caller gets the data and opens
// the lobby screen itself.
LobbyScreen::Data RoomMatchLaunch::EnterLobbyFromDoor() {
    AddHomeListener();
    for (int id : {GUIName::GUI_MapOceanHandler, GUIName::GUI_ChoseFishHandler, GUIName::GUI_EndGameV2Handler})
        if (online::ui::IsShowed(id)) online::ui::Hide(id);
    return LobbyData("");
}

// Swaps the lobby for the room screen. Play only raises the event; leaving goes back through
// StartLobby, while a forced leave takes ForceReturnLobby so that the lobby can show a reason.
void RoomMatchLaunch::OpenWaitingRoom() {
    online::ui::Hide(GUIName::GUI_LobbyHandler);
    engine::Ref<RoomMatchLaunch> self(this);
    RoomScreen::Data d;
    d.OnClickPlay = [self] {
        if (auto* l = self.Get()) l->StartMultiplayer();
    };
    d.OnClickLeave = [self] {
        if (auto* l = self.Get()) l->StartLobby();
    };
    d.OnForceLeave = [self] {
        if (auto* l = self.Get()) l->ForceReturnLobby();
    };
    online::ui::Show(GUIName::GUI_RoomHandler, {d});
}

// Runs when the player leaves the online lobby altogether: back to the fish choice, with the
// connection dropped last.
void RoomMatchLaunch::CloseWaitingRoom() {
    if (auto* m = Facade()) m->OnClickLeaveLobby();
    online::ui::Show(GUIName::GUI_ChoseFishHandler);
    if (auto* m = Facade()) m->TryDisconnect();
}

void RoomMatchLaunch::ForceReturnLobby() {
    AddHomeListener();
    ShowLobby("ID_GUI_LOBBY_HOST_KICK");
    online::ui::Hide(GUIName::GUI_ChoseFishHandler);
}

// Loads the main scene and opens the lobby from the completion callback. The message is captured
// by value because the callback runs after this call has returned.
void RoomMatchLaunch::SceneToLobby(const std::string& forceLeaveMsg) {
    GameService* gs = GameService::TryInstance();
    if (!gs) return;
    engine::Ref<RoomMatchLaunch> self(this);
    StartCoroutine(gs->ILoadScene(SceneName::Main, [self, forceLeaveMsg] {
        RoomMatchLaunch* l = self.Get();
        if (!l) return;
        // Has to come before ShowLobby, otherwise it would close the lobby just opened.
        online::ui::CloseAll();
        l->AddHomeListener();
        l->ShowLobby(forceLeaveMsg);
        engine::log::Info("RoomMatchLaunch:: back in the lobby after the room match");
    }));
}

// Leaves the room first, then ends the match if there is one, and only then reconnects. A
// successful reconnect leads to the lobby with the given message; a failed one goes to the home
// screen, as there is no connection for a lobby to use.
void RoomMatchLaunch::LeaveMatchToLobby(const std::string& forceLeaveMsg) {
    MultiplayerManager* m = Facade();
    if (!m) return;
    m->ExistRoom();
    MatchPort& match = engine::Port<MatchPort>::Get();
    if (match.HasMatch()) {
        match.End();
        match.ClearAll();
    }
    engine::Ref<RoomMatchLaunch> self(this);
    m->TryToReconnect(
        [self, forceLeaveMsg] {
            if (auto* l = self.Get()) l->SceneToLobby(forceLeaveMsg);
        },
        [] {
            if (auto* gs = GameService::TryInstance()) gs->Home();
        },
        MultiplayerManager::kReconnectTimeout);
}

// Registers the handler that starts a launch. RemoveShowLoadingLevel unregisters it by the same
// event code.
void RoomMatchLaunch::SetShowLoadingLevel() {
    engine::Ref<RoomMatchLaunch> self(this);
    if (auto* m = Facade())
        m->SetRaiseEventAction(MultiplayerManager::ShowLoadingGameplayEventCode, [self](const RoomEvent& e) {
            if (auto* l = self.Get()) l->OnLoadLevelMultiplayer(e);
        });
}

void RoomMatchLaunch::RemoveShowLoadingLevel() {
    if (auto* m = Facade()) m->RemoveRaiseEventAction(MultiplayerManager::ShowLoadingGameplayEventCode);
}

// Registers the handler that ends the loading phase; RemoveHideLoadingLevel is its counterpart.
void RoomMatchLaunch::SetHideLoadingLevel() {
    engine::Ref<RoomMatchLaunch> self(this);
    if (auto* m = Facade())
        m->SetRaiseEventAction(MultiplayerManager::HideLoadingGameplayEventCode, [self](const RoomEvent& e) {
            if (auto* l = self.Get()) l->OnFinishLoadLevelMultiplayer(e);
        });
}

void RoomMatchLaunch::RemoveHideLoadingLevel() {
    if (auto* m = Facade()) m->RemoveRaiseEventAction(MultiplayerManager::HideLoadingGameplayEventCode);
}

// Only raises the event. The local launch begins when OnLoadLevelMultiplayer receives it, not
// here.
void RoomMatchLaunch::StartMultiplayer() {
    if (auto* m = Facade()) m->RaiseEventShowLoadingLevel();
}

// Needs both the multiplayer mode and a live match: the mode is set before the scene loads, so
// alone it would report a match too early.
bool RoomMatchLaunch::RoomMatchRunning() {
    GameService* gs = GameService::TryInstance();
    return gs && gs->GameplayMode == GameMode::Multiplayer && engine::Port<MatchPort>::Get().HasMatch();
}

void RoomMatchLaunch::OnLoadLevelMultiplayer(const RoomEvent& e) {
    MultiplayerManager* m = Facade();
    if (!m) return;
    // A second 11 would count and launch the match twice.
    if (launching || RoomMatchRunning()) {
        engine::log::Error("OnLoadLevelMultiplayer:: a room match is already starting; event 11 ignored");
        return;
    }
    ServerCallback* s = m->Server.Get();
    // Inside a room the launch is the host's decision, so an event from another actor is dropped
    // before it changes any state.
    if (s && s->Link().InRoom() && e.Sender != s->Link().MasterClientActorNumber()) {
        engine::log::Error("OnLoadLevelMultiplayer:: event 11 from actor {}, who is not the host; ignored", e.Sender);
        return;
    }
    // The names are optional. An event without data leaves the cached list as it was, just as an
    // unreadable list does.
    if (!e.CustomData.empty()) {
        if (auto names = ParseBotNames(e.CustomData[0]))
            m->ListBotNameCache = std::move(*names);
        else
            engine::log::Error("OnLoadLevelMultiplayer:: the bot names of event 11 do not parse; the last ones stay");
    }
    m->SetPlayerInfoToSession();
    // Set before the call below, which resets it when it gives up. LoadRoomMatchScene refuses
    // every request while this is false.
    launching = true;
    ShowGamePlayMultiplayer();
    m->LogEventGameStart();
}

// Prepares the local side of the launch: locks the room, updates progress and bot settings, shows
// the waiting popup and asks for the move to gameplay. Each early return clears launching so that
// a later event can try again.
void RoomMatchLaunch::ShowGamePlayMultiplayer() {
    MultiplayerManager* m = Facade();
    GameService* gs = GameService::TryInstance();
    UserDataService* data = UserDataService::TryInstance();
    auto* cfg = GameConfigManager::TryInstance();
    if (!m || !gs || !data || !data->userData || !cfg) {
        launching = false;
        return;
    }
    m->LockCurrentRoom();
    // An exception here is logged and the launch goes on. The steps after the one that threw are
    // skipped, so a failing RefreshProgressForMap also leaves the played count and the bot names
    // untouched.
    try {
        engine::Port<LadderPort>::Get().RefreshProgressForMap(gs->CurrentSession.MapId);
        data->AddUserPlayedCount();
        // Uses the played count that the line above has just raised, so this match is already
        // included.
        cfg->BotLevelConfig.RandomBotAppear(data->UserPlayedCount());
        std::string country = LocationService::TryInstance() ? LocationService::TryInstance()->GetCountryCode() : "";
        cfg->BotNameConfig.RandomNewBotName(country);
        data->userData->GameCountBetweenLevelProgress += 1;
    } catch (const std::exception& ex) {
        engine::log::Error("loading_gameplay_multiplayer:: {}", ex.what());
    }
    // A live connection to the room service is a reachable network, whatever the device says.
    if (!engine::Device::IsNetworkReachable() && !m->IsConnected()) {
        launching = false;
        return;
    }
    // Set after the last early return, so an abandoned launch leaves the previous mode in place.
    gs->GameplayMode = GameMode::Multiplayer;
    if (auto* location = LocationService::TryInstance()) location->RefeshLocation();
    // Clears the screen before the waiting popup goes up; the other way round the popup would be
    // closed too.
    online::ui::CloseAll();
    WaitingToPlayPopup::Data d;
    d.ListBot = m->GetListBotNameInfo();
    online::ui::Show(GUIName::GUI_WaitingToPlayHandler, {d});
    StartLoadMultiplayerGameplay();
}

void RoomMatchLaunch::StartLoadMultiplayerGameplay() {
    if (auto* m = Facade()) m->MoveToGameplay();
}

// Ends the waiting phase for this player. As with the launch event, a sender who is not the room's
// master is ignored while in a room.
void RoomMatchLaunch::OnFinishLoadLevelMultiplayer(const RoomEvent& e) {
    MultiplayerManager* m = Facade();
    ServerCallback* s = m ? m->Server.Get() : nullptr;
    if (s && s->Link().InRoom() && e.Sender != s->Link().MasterClientActorNumber()) {
        engine::log::Error("OnFinishLoadLevelMultiplayer:: event 12 from actor {}, not the master; ignored", e.Sender);
        return;
    }
    online::ui::CloseAll();
    auto* host = engine::GameObject::FindObjectOfType<PlayerOnlineManager>();
    if (host) host->SetFinishLoading();
    // Only ReadyToPlay moves to Playing, so a repeated event cannot push a match in another state
    // back into play.
    if (auto* gpm = GamePlayManager::TryInstance())
        if (gpm->CurState() == GameState::ReadyToPlay) gpm->SetCurState(GameState::Playing);
}

// Walks from the gameplay manager down to the label text, with null carried through at each step,
// so one check at the end covers every missing link.
void RoomMatchLaunch::AttachPingLabel() {
    auto* gpm = GamePlayManager::TryInstance();
    UIGamePlay* ui = gpm ? gpm->UIGame.Get() : nullptr;
    engine::GameObject* group = ui ? ui->PingOnlinePvPGo.Get() : nullptr;
    engine::GameObject* label = group ? engine::ui::TemplateRefs::FindByName(group, "Label") : nullptr;
    auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
    if (!text) {
        engine::log::Error("BeginRoomMatch:: the match display has no ping label");
        return;
    }
    // A label that already has the component is left alone, so calling this again does not add a
    // second one.
    if (label->GetComponent<PingServerUpdate>()) return;
    auto* ping = label->AddComponent<PingServerUpdate>();
    // The label is assigned before the first UpdateServer call, so the component has its text from
    // the start.
    ping->label = text;
    ping->UpdateServer();
}

void RoomMatchLaunch::BeginRoomMatch(engine::GameObject& matchRoot) {
    // The display's ping shows the measured round trip, as the lobby's does.
    AttachPingLabel();
    // Created under the match root, so the host object belongs to the match's own object tree.
    auto* go = engine::GameObject::Create("PlayerOnlineManager", &matchRoot.transform());
    auto* host = go->AddComponent<PlayerOnlineManager>();
    host->UseArenaFish();
    MultiplayerManager* m = Facade();
    ServerCallback* s = m ? m->Server.Get() : nullptr;
    // Outside a room the local player is counted alone.
    int players = s && s->Link().InRoom() ? static_cast<int>(s->Link().Players().size()) : 1;
    // Passes ten minus the players, held between 0 and 10: 4 players give 6, no room gives 9, and
    // 12 players would give -2 and so become 0.
    host->Init(std::clamp(10 - players, 0, 10));
}

// Does nothing without a host object. The traffic line is logged before the host handles the
// leaving.
void RoomMatchLaunch::EndRoomMatch() {
    if (auto* host = engine::GameObject::FindObjectOfType<PlayerOnlineManager>()) {
        if (ServerCallback* s = Facade() ? Facade()->Server.Get() : nullptr)
            engine::log::Info("room traffic: {}", s->TrafficLine());
        host->OnPlayerLeaveRoom();
    }
}

void RoomMatchLaunch::SetFinishGame() {
    if (auto* host = engine::GameObject::FindObjectOfType<PlayerOnlineManager>()) host->SetFinishGame(true);
}

void RoomMatchLaunch::ClearAllPlayer() {
    if (auto* host = engine::GameObject::FindObjectOfType<PlayerOnlineManager>()) host->ClearAllPlayer();
}

void RoomMatchLaunch::OnServiceLoadLevel(const std::string& sceneName) { LoadRoomMatchScene(sceneName); }

// Accepts a load request only for the match scene, only during a launch started here, and only
// once.
void RoomMatchLaunch::LoadRoomMatchScene(const std::string& sceneName) {
    if (sceneName != MultiplayerManager::kMatchScene) {
        engine::log::Error("LoadRoomMatchScene:: the service asked for scene \"{}\"; only the match scene loads",
                           sceneName);
        return;
    }
    if (!launching || sceneLoading) return;  // not launched here, or already on its way
    // Set before the coroutine starts, so a second request from the service is turned away while
    // the first is still waiting.
    sceneLoading = true;
    StartCoroutine(ILoadRoomMatch());
}

// Builds the pools if needed, loads the gameplay scene and starts the match. Failures in pool
// creation or match setup are logged and lead home, and both flags are cleared on every path out.
engine::Routine RoomMatchLaunch::ILoadRoomMatch() {
    GameService* gs = GameService::TryInstance();
    if (!gs) {
        launching = sceneLoading = false;
        co_return;
    }
    co_await engine::WaitForEndOfFrame();
    // The first room match of a run finds no match pools: build them before the scene.
    if (gs->CurPoolList.empty()) {
        try {
            gs->CreatePool();
        } catch (const std::exception& ex) {
            engine::log::Error("create_pool:: {}", ex.what());
            // Cleared before going home, because the coroutine ends here and does not reach the
            // common reset below.
            launching = sceneLoading = false;
            gs->Home();
            co_return;
        }
    }
    // Stays false unless the completion callback runs. Capturing it by reference works because it
    // lives in this coroutine, which waits for the load to finish.
    bool loaded = false;
    auto load = gs->ILoadScene(SceneName::GamePlay, [&loaded] { loaded = true; });
    co_await load;
    co_await engine::WaitForEndOfFrame();
    if (loaded) {
        try {
            // The arena is set up before the match port is initialised; an exception from either
            // sends the player home and marks the load as failed.
            ArenaSetup::Begin(ArenaSetup::FromServices());
            engine::Port<MatchPort>::Get().Init();
            ++roomMatchesLaunched;
            engine::log::Error("Gameservice: room match loaded on {} !!", gs->CurrentSession.MapId);
        } catch (const std::exception& ex) {
            engine::log::Error("init_gameplay:: {}", ex.what());
            loaded = false;
            gs->Home();
        }
    }
    // From here RoomMatchRunning takes over from launching as the guard against another launch
    // event. The flags are reset before OnRoomMatchLoaded, which therefore runs with the launch
    // already closed.
    launching = sceneLoading = false;
    if (loaded) OnRoomMatchLoaded();
}
