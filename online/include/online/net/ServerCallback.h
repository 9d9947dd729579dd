#pragma once
// The facade's side of the room link: it listens to the link, keeps the listener slots, the
// room's player list and one handler per event code, and sends the service requests.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "online/net/RoomEvent.h"
#include "online/net/RoomLink.h"

// (success, code): (true, 0); (false, -1) not sent, (false, -2) empty code, else the service's code.
using RoomRequestResult = std::function<void(bool, int16_t)>;

class ServerCallback : public engine::Component {
public:
    enum class RoomStatus { Idle = 0, Playing = 1 };

    static constexpr const char* HashtableFishID = "FishID";
    static constexpr const char* HashtableBladeID = "BladeID";
    static constexpr const char* HashtableCountryCode = "CountryCode";
    static constexpr const char* HashtableReadyStatus = "ReadyStatus";
    static constexpr const char* HashtableIsInGameplay = "IsInGameplay";
    static constexpr const char* HashtableFinishLoading = "FinishLoading";
    static constexpr const char* HashtablePlayerPing = "PlayerPing";
    static constexpr const char* HashtablePlayerName = "PlayerName";
    static constexpr const char* HashtableRoomStatus = "RoomStatus";
    static constexpr const char* HashtableRoomLoadingState = "RoomLoadingState";

    // Set by the first connection and never cleared.
    bool isConnectToMaster = false;

    engine::Event<void(const std::vector<online::RoomListing>&)> OnActionRoomListUpdate;
    engine::Event<void(const std::vector<online::RoomPlayer>&)> OnActionPlayerListUpdate;
    std::function<void()> OnFinishReconnect;      // cleared after use
    std::function<void()> OnFinishReconnectFail;
    engine::Event<void()> OnFinishJoinLobby;
    engine::Event<void()> OnPlayerLeaveRoom;
    engine::Event<void()> OnDisconnectCallback;
    RoomRequestResult OnFinishJoinOrCreateRoom;  // the latest request's
    // Refusals meaning the service takes no room now: too many creations from this address
    // (429) or a process holding all the rooms it may (503). The game shows its
    // service-down warning for them.
    static constexpr int16_t kErrorTooManyCreates = 429;
    static constexpr int16_t kErrorServiceFull = 503;
    static bool IsServiceDown(int16_t code) { return code == kErrorTooManyCreates || code == kErrorServiceFull; }

    std::vector<online::RoomPlayer> ListPlayerInRoom;
    std::map<uint8_t, RoomEventHandler> ListActionByEvent;
    // Room events sent and received by code since the last room was joined (a run's traffic).
    std::map<int, long> SentEvents, ReceivedEvents;
    long RefusedEvents = 0;  // events dropped by the event table's sender rules
    // "sent 44:120 61:900 … received …", for the run's log.
    std::string TrafficLine() const;

    // The link the next component takes; tests put a double here (and restore it).
    static std::function<std::unique_ptr<online::RoomLink>()>& LinkFactory();

    online::RoomLink& Link() { return *link_; }
    const online::RoomLink& Link() const { return *link_; }

    // Connects to an address; the connected callback runs the reconnect success action.
    void Connect(const std::string& endpoint);
    bool IsConnectToMaster() const { return isConnectToMaster; }
    // A connection attempt is under way.
    bool IsConnecting() const { return connecting_; }
    // Connected and not in a room: where the lobby and room requests start.
    bool IsReadyForRequests() const;

    void JoinLobby();
    void LeaveLobby() {}
    void CreateRoom(const std::string& code, const online::RoomOptions& options, RoomRequestResult result);
    void JoinRoom(const std::string& code, RoomRequestResult result);
    void JoinRandomRoom(RoomRequestResult result);
    void JoinOrCreateRoom(const std::string& code, const online::RoomOptions& options, RoomRequestResult result);

    void SetPlayerInfo(const std::string& name, const std::string& fishId, const std::string& bladeId,
                       const std::string& countryCode, bool ready, int ping);
    void SetPlayerFinishLoading();
    void SetPlayerInGameplay();
    void SetPlayerReady(bool ready);
    void UpdateRoomStatus(RoomStatus status);
    // Leaves the room; with a match running also clears it, drops every disconnect listener
    // and disconnects.
    void ExistRoom();
    void TryDisconnect();
    void ForceAllPlayerToLeaveRoom();
    void ClearEventCache() { ListActionByEvent.clear(); }
    void SetEvent(uint8_t code, RoomEventHandler handler);
    void RemoveEvent(uint8_t code);
    void SetPlayerLeaveRoomListerner(engine::Delegate<void()> d) { OnPlayerLeaveRoom.AddUnique(std::move(d)); }
    void RemovePlayerLeaveRoomListener(const engine::Delegate<void()>& d) { OnPlayerLeaveRoom.Remove(d); }

    // The local player as the room last reported it; nothing outside a room.
    const online::RoomPlayer* LocalPlayer() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void RefreshPlayers();
    void Report(bool ok, int16_t code);
    RoomRequestResult Store(RoomRequestResult result);
    online::RoomResult Answer(bool reportCreated);
    // A request that cannot go out (not ready, or an empty code when one is needed) is
    // answered at once with its failure code; true when refused.
    bool RefuseRequest(bool needsCode, const std::string& code);
    void PublishLocal(const engine::Json& changed);

    void OnConnected(bool ok, const std::string& error);
    void OnJoinedRoomCallback();
    void OnLeftRoomCallback();
    void OnPlayerChanged(const online::RoomPlayer& player);
    void OnPlayerPropertiesCallback(const online::RoomPlayer& player, const engine::Json& changed);
    void OnRoomListCallback(const std::vector<online::RoomListing>& rooms);
    void OnDisconnectedCallback(const std::string& reason);
    void OnEventCallback(int code, const engine::Json& content, int sender);

    std::unique_ptr<online::RoomLink> link_;
    uint64_t request_ = 0;
    bool connecting_ = false;  // the latest room request; older answers are dropped
};
