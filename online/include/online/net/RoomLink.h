#pragma once
// The room service as the online layer sees it: one connection, the lobby, one room at a
// time with its players, properties and numbered events, and the master-driven scene load.
// Every callback runs on the main thread, from Poll (called once a frame by the facade).
// The game's room client (engine::net::RoomClient) and the test doubles implement it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Json.h"
#include "engine/net/RoomClient.h"

namespace online {

using engine::net::ReceiverGroup;
using engine::net::RoomListing;
using engine::net::RoomOptions;
using engine::net::RoomPlayer;

using RoomResult = std::function<void(bool ok, std::string error)>;

class RoomLink {
public:
    virtual ~RoomLink() = default;

    // Fails (false + reason) when nothing answers within the link's time-out.
    virtual void Connect(const std::string& endpoint, RoomResult done) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    virtual void JoinLobby() = 0;
    virtual void LeaveLobby() = 0;
    virtual void CreateRoom(const std::string& name, const RoomOptions& options, RoomResult done) = 0;
    virtual void JoinRoom(const std::string& name, RoomResult done) = 0;
    virtual void JoinRandomRoom(RoomResult done) = 0;
    virtual void JoinOrCreateRoom(const std::string& name, const RoomOptions& options, RoomResult done) = 0;
    virtual void LeaveRoom() = 0;
    virtual bool InRoom() const = 0;
    virtual std::string RoomName() const = 0;
    virtual int LocalActorNumber() const = 0;
    virtual int MasterClientActorNumber() const = 0;
    virtual bool IsMasterClient() const { return InRoom() && LocalActorNumber() == MasterClientActorNumber(); }
    // In actor order.
    virtual std::vector<RoomPlayer> Players() const = 0;
    virtual engine::Json RoomProperties() const = 0;
    // Published to all, the sender included.
    virtual void SetRoomProperties(const engine::Json& changed) = 0;
    virtual void SetLocalPlayerProperties(const engine::Json& changed) = 0;
    virtual void SetLocalNickName(const std::string& name) = 0;
    virtual void SetMasterClient(int actorNumber) = 0;
    virtual void SetRoomOpen(bool open) = 0;
    virtual void SetRoomVisible(bool visible) = 0;
    virtual void RaiseEvent(int code, const engine::Json& content, ReceiverGroup group) = 0;
    virtual void LoadLevel(const std::string& sceneName) = 0;
    virtual double ServerTime() const = 0;
    virtual int Ping() const = 0;
    // Delivers what arrived since the last call.
    virtual void Poll() = 0;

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
    engine::Event<void(const std::string& sceneName)> OnLoadLevel;
};

// The link the facade uses in the running game.
std::unique_ptr<RoomLink> MakeRoomLink();

}  // namespace online
