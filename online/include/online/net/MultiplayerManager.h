#pragma once
// The game's one door to the room service: connection and region, the lobby, rooms named by
// a code, the local player's properties, one handler per numbered event, and the listener
// slots the screens and the flow use. It lives on a kept object for the whole run and
// provides the MultiplayerPort while enabled.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arena/fish/FishBase.h"
#include "data/config/BotNameConfig.h"
#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"
#include "game/ports/MultiplayerPort.h"
#include "online/net/RoomEvent.h"
#include "online/net/RoomEventRules.h"
#include "online/net/ServerCallback.h"

class MultiplayerManager : public SingletonMono<MultiplayerManager>, public MultiplayerPort {
public:
    // The event codes, one constant per event of the room's table (server/events.json).
#define SKEWERSEA_EVENT_CONSTANT(code, name, who, payload) static constexpr uint8_t name = code;
    SKEWERSEA_ROOM_EVENTS(SKEWERSEA_EVENT_CONSTANT)
#undef SKEWERSEA_EVENT_CONSTANT

    // The scene the service loads for a room match, and the reconnect time-out of the flow.
    static constexpr const char* kMatchScene = "GamePlay";
    static constexpr float kReconnectTimeout = 10;
    // A region change gives up after this many polls of 0.5 s.
    static constexpr int kRegionPollLimit = 20;

    uint8_t maxPlayerInRoom = 8;
    engine::Ref<ServerCallback> Server;
    // The filler bot names of the last event 11.
    std::vector<NameInfo> ListBotNameCache;

    // The kept object "[@MultiplayerManager]" with its ServerCallback, made once.
    static MultiplayerManager* Create();

    // Connection
    bool IsConnected() const;
    bool IsConnectToLobby() const;
    bool IsRoomMaster() const;
    int GetPing() const;
    std::string GetCloudRegion() const { return cloudRegion; }
    bool IsReadyToJoinLobby() const override;
    void TryToReconnect(std::function<void()> onSuccess, std::function<void()> onFail, float timeout) override;
    // Reconnects to the saved region; onDone once connected, onFail after the poll limit.
    void TryToChangeRegion(std::function<void()> onDone, std::function<void()> onFail = nullptr);
    bool TryDisconnect() override;
    void ResetSetting() { fixedRegion.clear(); }

    // Lobby and rooms
    void OnClickJoinLobby(engine::Delegate<void()> callback);
    void OnClickLeaveLobby();
    void ExistLobby();
    void OnClickCreateRoom(const std::string& code, RoomRequestResult result);
    void OnClickJoinOrCreate(const std::string& code, RoomRequestResult result);
    void OnClickJoinRandomRoom(const std::string& unused, RoomRequestResult result);
    void OnClickJoinRoom(const std::string& code, RoomRequestResult result);
    void ExistRoom();
    void LockCurrentRoom();
    void MoveToGameplay();
    int GetMaxPlayer() const { return maxPlayerInRoom; }

    // Local player and room data
    void SetPlayerInfo();
    bool GetPlayerIsReady() const;
    void SetMyPlayerReady(bool ready);
    void SetFinishLoading();
    void SetPlayerInGameplay();
    FishBaseMultiplayer GetFishBaseInfo(const online::RoomPlayer& player) const;
    void SetPlayerInfoToSession();
    std::vector<NameInfo> GetListPlayerName() const;
    std::vector<NameInfo> GetListBotNameInfo() const;
    static ServerCallback::RoomStatus GetRoomStatus(const online::RoomListing& room);

    // Events
    void SetRaiseEventAction(uint8_t code, RoomEventHandler handler);
    void RemoveRaiseEventAction(uint8_t code);
    void RaiseEventWithContent(uint8_t code, const engine::Json& content, online::ReceiverGroup group);
    void RaiseEventShowLoadingLevel();
    void RaiseEventCloseLoadingLevel();

    // Listeners (removal matches target and method)
    void SetPlayerListener(engine::Delegate<void(const std::vector<online::RoomPlayer>&)> d);
    void RemovePlayerListener(const engine::Delegate<void(const std::vector<online::RoomPlayer>&)>& d);
    void SetPlayerLeaveRoomListener(engine::Delegate<void()> d);
    void RemovePlayerLeaveRoomListener(const engine::Delegate<void()>& d);
    void SetDisconnectListener(engine::Delegate<void()> d);
    void RemoveDisconnectListener(const engine::Delegate<void()>& d);
    void SetRoomListener(engine::Delegate<void(const std::vector<online::RoomListing>&)> d);
    void RemoveRoomListener(const engine::Delegate<void(const std::vector<online::RoomListing>&)>& d);

    // Handler of event 14: leave, end a loading match, back to the lobby (home on failure).
    void AbandonThisRoom(const RoomEvent& e);
    int LogEventGameStart() const;
    void LogEventGameQuit(int) const {}

    // MultiplayerPort
    bool InLobby() override { return IsConnectToLobby(); }
    void Disconnect() override;
    void StartLobby() override;
    void SceneToLobby() override;

    // Routines of the waits (public for the tests' step-by-step runs).
    engine::Routine IWaitForReconnect(float timeout);
    engine::Routine IChangeRegion(std::function<void()> onDone, std::function<void()> onFail);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string fixedRegion;   // the service's fixed-region setting ("" = best)
    std::string cloudRegion;   // the region of the current connection
    engine::RoutineHandle reconnectWait;
    engine::RoutineHandle regionChange;
    void ConnectFixedRegion();
};
