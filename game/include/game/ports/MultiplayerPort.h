#pragma once
// The online lobby (MultiplayerManager) as the application flow sees it. The manager provides
// it while it lives; with none the player is never in the lobby.
#include <functional>

#include "engine/Port.h"

struct MultiplayerPort {
    static constexpr const char* PortName = "MultiplayerPort";
    virtual ~MultiplayerPort() = default;

    // Connected and in the lobby.
    virtual bool InLobby() { return false; }
    // Leaves the lobby, removing the home listener first so no disconnect callback fires.
    virtual void Disconnect() {}
    // Disconnects the client with every listener left in place, so the flow's disconnect
    // listener takes a room match's player home; false when there was no connection to end.
    virtual bool TryDisconnect() { return false; }
    // The online buttons: the lobby over the menus (GameService.StartLobby).
    virtual void StartLobby() {}
    // After a room match: "Main", then the lobby (GameService.SceneToLobby).
    virtual void SceneToLobby() {}
    // Connected and free for lobby requests (after a room match: the result screen's retry).
    virtual bool IsReadyToJoinLobby() const { return false; }
    // Reconnects within `timeout` seconds, then one of the two runs.
    virtual void TryToReconnect(std::function<void()> onSuccess, std::function<void()> onFail, float timeout) {
        if (onFail) onFail();
    }
};
