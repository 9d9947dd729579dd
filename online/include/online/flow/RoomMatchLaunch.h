#pragma once
// The application flow of the online road: from the menus into the lobby, from the lobby
// into a room, and from the host's Play (event 11) into the room match on "atlantic"; back
// to the lobby or home after a kick, a dropped connection or the match.
#include <string>

#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"
#include "game/ports/RoomMatchPort.h"
#include "online/net/RoomEvent.h"
#include "online/screens/LobbyScreen.h"

class RoomMatchLaunch : public SingletonMono<RoomMatchLaunch>, public RoomMatchPort {
public:
    static constexpr const char* kRoomMatchMap = "atlantic";

    // Raised once a room match scene stands (mode Multiplayer, the match set up).
    engine::Event<void()> OnRoomMatchLoaded;
    int roomMatchesLaunched = 0;

    // The lobby's parameters as the flow always shows it.
    LobbyScreen::Data LobbyData(const std::string& forceLeaveMsg = "");

    void StartLobby();
    // The lobby opened by its id from a menu's online door: the flow's listener and the
    // menus' hiding as StartLobby does; answers the lobby's parameters.
    LobbyScreen::Data EnterLobbyFromDoor();
    void OpenWaitingRoom();
    void CloseWaitingRoom();
    void ForceReturnLobby();
    // "Main", then the lobby (with a message when one is given).
    void SceneToLobby(const std::string& forceLeaveMsg = "");
    // Out of the room and the match at once (the room abandoned, a kick during the match):
    // reconnect and go to the lobby, or home when that fails.
    void LeaveMatchToLobby(const std::string& forceLeaveMsg = "");

    void SetShowLoadingLevel();
    void RemoveShowLoadingLevel();
    void SetHideLoadingLevel();
    void RemoveHideLoadingLevel();

    void StartMultiplayer();
    void OnLoadLevelMultiplayer(const RoomEvent& e);
    void ShowGamePlayMultiplayer();
    void StartLoadMultiplayerGameplay();
    void OnFinishLoadLevelMultiplayer(const RoomEvent& e);

    // The service's scene load of the room match (the master's own, or the one it sent).
    void LoadRoomMatchScene(const std::string& sceneName);
    // Between an accepted event 11 and the match scene standing.
    bool IsLaunching() const { return launching; }
    // A room match scene is up.
    static bool RoomMatchRunning();

    // RoomMatchPort: the host of the room match joins the match scene and starts the handshake.
    void BeginRoomMatch(engine::GameObject& matchRoot) override;
    void EndRoomMatch() override;
    void SetFinishGame() override;
    void ClearAllPlayer() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ILoadRoomMatch();
    void OnServiceLoadLevel(const std::string& sceneName);
    void ShowLobby(const std::string& forceLeaveMsg);
    void AddHomeListener();
    // The match display's ping label gets the ping component.
    static void AttachPingLabel();
    // The connection dropped: a launch still waiting for its scene goes home with a message.
    void OnDisconnectedWhileLaunching();

    bool launching = false;
    bool sceneLoading = false;
    bool subscribed = false;
};
