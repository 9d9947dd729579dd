#pragma once
// The game's client of the room service (server/): rooms named by a code, up to 8 players
// with actor numbers and one master client, room and player properties, numbered events to
// a receiver group, network objects with owners, a master-driven scene load, the service's
// clock and the round trip.
//
// Threading: the socket runs on a worker thread; every callback and notification below runs
// on the main thread, from the engine's frame loop (Poll, called before update each frame
// for every live client). A request made while the client cannot serve it reports failure
// through its callback on a later Poll, never at once and never not at all. Peer data
// (properties, event contents) arrives as parsed JSON; text that does not parse is logged and
// dropped, never delivered.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Json.h"

namespace engine::net {

enum class ReceiverGroup { Others = 0, All = 1, MasterClient = 2 };

struct RoomPlayer {
    int actorNumber = 0;
    std::string userId;    // the service's id of the player, published to everyone
    std::string nickName;
    bool isMaster = false;
    bool isInactive = false;  // dropped, and may still take its seat back
    engine::Json properties = engine::Json::object();
};

struct RoomListing {
    std::string name;      // the room's code
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    engine::Json properties = engine::Json::object();
};

struct RoomOptions {
    int maxPlayers = 8;    // 1 to 8
    bool isVisible = true; // listed in the lobby and found by a random join
    bool isOpen = true;    // joinable at all
    engine::Json properties = engine::Json::object();
};

enum class ClientState { Disconnected, Connecting, Connected, Joining, InRoom, Reconnecting };
const char* ToString(ClientState state);

class RoomClient {
public:
    using Done = std::function<void(bool ok, std::string error)>;
    // The service `make run` starts on this machine (server/, PORT 2567).
    static constexpr const char* kLoopbackEndpoint = "ws://127.0.0.1:2567";
    // A connect or matchmaking request that gets no answer within this time fails.
    static constexpr float kRequestTimeoutSeconds = 10.0f;
    // After an unexpected drop the client tries to take its seat back for this long.
    static constexpr float kReconnectSeconds = 10.0f;

    // Error codes of LastErrorCode besides the service's own (HTTP-like, e.g. 522 no such room).
    static constexpr int kErrorNotSent = -1;      // not connected, or another request is under way
    static constexpr int kErrorEmptyName = -2;    // a join by name without a name
    static constexpr int kErrorTimedOut = -3;     // no answer within the time-out
    static constexpr int kErrorUnreachable = -4;  // nothing answered at the address

    RoomClient();
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Service address, e.g. "ws://127.0.0.1:2567". Checks that the service answers; fails
    // (false + reason) when nothing answers within the time-out.
    void Connect(const std::string& endpoint, Done done);
    // Leaves the room (OnLeftRoom) and the lobby and forgets the service; OnDisconnected runs.
    void Disconnect();
    bool IsConnected() const;
    ClientState State() const;
    const std::string& Endpoint() const;
    // The code of the last request that failed (see the kError constants), 0 after a success.
    int LastErrorCode() const;
    void SetRequestTimeoutSeconds(float seconds);
    void SetReconnectSeconds(float seconds);

    // The name shown to the other players; published with the next join, or at once when in a room.
    void SetNickName(const std::string& nickName);
    const std::string& NickName() const;

    // Room listing updates arrive through OnRoomListUpdate (the whole list each time).
    void JoinLobby(Done done = {});
    void LeaveLobby();
    bool InLobby() const;
    std::vector<RoomListing> RoomList() const;

    void CreateRoom(const std::string& name, const RoomOptions& options, Done done);
    void JoinRoom(const std::string& name, Done done);
    void JoinRandomRoom(Done done);
    void JoinOrCreateRoom(const std::string& name, const RoomOptions& options, Done done);
    void LeaveRoom();

    bool InRoom() const;
    std::string RoomName() const;
    std::string LocalUserId() const;
    int LocalActorNumber() const;
    int MasterClientActorNumber() const;
    bool IsMasterClient() const;
    int MaxPlayers() const;
    bool IsRoomOpen() const;
    bool IsRoomVisible() const;
    std::vector<RoomPlayer> Players() const;  // in actor order
    // Valid until the next Poll or request.
    const RoomPlayer* FindPlayer(int actorNumber) const;
    const RoomPlayer* LocalPlayer() const;
    engine::Json RoomProperties() const;

    // Merged into the room's table and published to all, the sender included.
    void SetRoomProperties(const engine::Json& changed);
    // Merged into the local player's table and published to all, the sender included.
    void SetLocalPlayerProperties(const engine::Json& changed);
    void SetMasterClient(int actorNumber);  // master only
    void SetRoomOpen(bool open);            // master only
    void SetRoomVisible(bool visible);      // master only
    void RaiseEvent(int code, const engine::Json& content, ReceiverGroup group);

    // Network objects: created from a template name, owned by a player. Instantiate answers
    // the new view id at once (0 when not in a room); everyone, the sender included, gets
    // OnInstantiate.
    int Instantiate(const std::string& templateName, const engine::Json& data);
    // Granted by the service only when asked by the master or the current owner.
    void TransferOwnership(int viewId, int newOwnerActor);
    int OwnerOf(int viewId) const;  // 0 when unknown
    void LoadLevel(const std::string& sceneName);  // master only; everyone gets OnLoadLevel

    double ServerTime() const;  // the service's clock in seconds, synchronised
    int Ping() const;           // last round trip in ms (at least 1 once measured, 0 before)

    // Delivers what the worker received; the engine calls it every frame.
    void Poll();

    engine::Event<void(int code, const engine::Json& content, int senderActor)> OnEvent;
    engine::Event<void()> OnJoinedRoom;
    engine::Event<void()> OnLeftRoom;
    engine::Event<void(const RoomPlayer&)> OnPlayerEntered;
    engine::Event<void(const RoomPlayer&)> OnPlayerLeft;
    engine::Event<void(int newMasterActor)> OnMasterClientSwitched;
    engine::Event<void(const engine::Json& changed)> OnRoomPropertiesChanged;
    engine::Event<void(const RoomPlayer&, const engine::Json& changed)> OnPlayerPropertiesChanged;
    engine::Event<void(const std::vector<RoomListing>&)> OnRoomListUpdate;
    engine::Event<void(const std::string& reason)> OnDisconnected;
    engine::Event<void(int viewId, const std::string& templateName, int ownerActor, const engine::Json& data)>
        OnInstantiate;
    engine::Event<void(int viewId, int newOwnerActor)> OnOwnershipChanged;
    engine::Event<void(const std::string& sceneName)> OnLoadLevel;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;  // shared: a Poll keeps it alive if a callback destroys the client
};

}  // namespace engine::net
