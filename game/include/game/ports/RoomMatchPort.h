#pragma once
// The room match's host as the match controller sees it. The online flow provides it while
// it lives; with none a room match has no networked fish.
#include "engine/GameObject.h"
#include "engine/Port.h"

struct RoomMatchPort {
    static constexpr const char* PortName = "RoomMatchPort";
    virtual ~RoomMatchPort() = default;

    // The match scene stands: the host joins it under `matchRoot` and starts the handshake.
    virtual void BeginRoomMatch(engine::GameObject& matchRoot) {}
    // The local player's room match ended: hand the master role on and leave the room.
    virtual void EndRoomMatch() {}
    // The match's room-match end began: the host's win check stops.
    virtual void SetFinishGame() {}
    // The match is cleared: the host destroys its networked fish and bots.
    virtual void ClearAllPlayer() {}
};
