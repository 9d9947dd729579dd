#pragma once
// The room match host of the match scene, on every client: the master's start handshake
// (each wait limited), the in-match event handlers, the registries of networked player fish
// and bots, the ping loop that hands the master role to a better connection, the win check
// and leaving the room. Handlers refuse events from a sender the protocol does not allow.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "online/net/OnlineFish.h"
#include "online/net/RoomEvent.h"
#include "online/net/RoomLink.h"

// The room as the host sees it. The game's view reads the facade's link; tests give their own.
class OnlineRoomView {
public:
    virtual ~OnlineRoomView() = default;
    virtual std::string LocalUserId() const = 0;
    virtual bool IsMaster() const = 0;
    virtual int MasterActor() const = 0;
    // In the room's order (actor order).
    virtual std::vector<online::RoomPlayer> Players() const = 0;
    virtual double ServerTime() const = 0;
    virtual int Ping() const = 0;
    virtual void Raise(uint8_t code, const engine::Json& content, online::ReceiverGroup group) = 0;
    virtual void SetMasterClient(int actor) = 0;
    virtual void LeaveRoom() = 0;
};

// One wait of the handshake: checked at once, then every 0.5 s; past 10 s it has timed out.
struct HandshakeWait {
    static constexpr float kPoll = 0.5f;
    static constexpr float kLimit = 10.0f;
    enum class State { Done, Waiting, TimedOut };
    float counter = 0;
    State Poll(bool met) {
        if (met) return State::Done;
        counter += kPoll;
        return counter > kLimit ? State::TimedOut : State::Waiting;
    }
};

class PlayerOnlineManager : public engine::Component {
public:
    enum class InitState { Idle, WaitPlayers, WaitTransfer, WaitRenderer, SpawnBots, WaitBots, WaitFinish, Done, Abandoned };

    // The handler codes the host registers while enabled in a room match.
    static const std::vector<uint8_t>& HandledCodes();
    // Whether the protocol lets `senderActor` send event `code` with this content.
    static bool SenderAllowed(uint8_t code, const engine::Json& content, int senderActor, const OnlineRoomView& room);

    // Registries, in insertion order where order is visible.
    std::map<std::string, OnlineFishRef> PlayerList;
    std::vector<std::pair<std::string, OnlineFishRef>> BotList;
    std::vector<std::string> ListPlayerReadyToInit;
    std::vector<std::string> ListPlayerTransferCompleted;
    std::vector<std::string> ListPlayerRendererCompleted;
    std::vector<std::string> ListPlayerInitBotCompleted;
    bool isFinishLoading = false;
    bool isFinishGame = false;
    int NumberOfBotNeed = 0;
    std::deque<engine::Vector2> positionList;

    // The room view; the facade's link unless a test sets one.
    void SetRoomView(std::shared_ptr<OnlineRoomView> view) { room = std::move(view); }
    OnlineRoomView* Room() const;
    // The master's spawns of the handshake; the match scene supplies them. A spawn answers
    // the new fish (already registered) or null when it could not be made.
    std::function<OnlineFish*(const online::RoomPlayer&, const FishBaseMultiplayer&)> SpawnPlayer;
    std::function<void(int botIndex)> SpawnBot;
    std::function<void(OnlineFish& bot, engine::Vector2 position)> InitBotOnMaster;
    // Fish a client makes itself when the master's event 23 or 26 names one it lacks.
    std::function<OnlineFish*(const std::string& ownerUserId)> MakeLocalPlayer;
    std::function<OnlineFish*(const std::string& botId)> MakeLocalBot;
    // The arena's networked fish for all of the above, and the map's spawn grid.
    void UseArenaFish();
    // The ranking row of a fish; the match controller's unless a test sets it.
    engine::Event<void(const std::string& id, int point)> RefreshRanking;

    void Init(int botRequestNumber);
    void RegisterPlayer(const std::string& playerID, OnlineFish* fish);
    void RegisterBot(const std::string& botID, OnlineFish* bot);
    void UnregisterPlayer(const std::string& playerID);
    void RemoveBot(const std::string& botID);
    void CheckTotalBotCount();
    void SetFinishLoading() { isFinishLoading = true; }
    void SetFinishGame(bool v) { isFinishGame = v; }
    void OnListPlayerUpdate(const std::vector<online::RoomPlayer>& players);
    OnlineFish* FindFish(const std::string& id) const;
    OnlineFish* FindBot(const std::string& id) const;

    // The handshake, one poll at a time (the routine calls it every 0.5 s).
    InitState State() const { return initState; }
    InitState PollHandshake();

    // Ping and master hand-over.
    std::optional<online::RoomPlayer> FindBestPingPlayerOnline(const std::vector<std::string>& skip = {}) const;
    // The check 2 s after each event 27; true when it handed the master role over.
    bool CheckHandOver();
    // On every client the bots' renderers follow the new master; the new master takes the
    // bots (their brains run where the master is) and runs the ping loop.
    void OnMasterClientSwitched(int newMasterActor);
    void OnPlayerLeftRoom(const online::RoomPlayer& player);
    void OnPlayerLeaveRoom();

    bool CheckWinCondition();

    // Every client holds its own copy of each networked fish and reaches the same destroy on
    // the same event (its clearing, a bot's death, a player's leave), so destroying the local
    // copy is the room-wide destroy.
    static void NetworkDestroy(OnlineFish* fish);
    // The match is cleared: every player fish (parts back to their pools) and every bot goes.
    void ClearAllPlayer();
    // 0.2 s after a bot's death on every client.
    void CleanBot(const std::string& viewID);

    // Every in-match event arrives here; the sender is checked first.
    void HandleEvent(const RoomEvent& e);

    int refusedEvents = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IWaitForAllPlayerInit();
    engine::Routine IStartPingPlayer();
    void Abandon(const char* why);
    void AddAck(std::vector<std::string>& list, const engine::Json& content);
    bool IsRoomPlayer(const std::string& id) const;
    void OnEvent(int code, const engine::Json& content, int sender);
    void StartPingLoop();

    std::shared_ptr<OnlineRoomView> room;
    std::map<std::string, std::string> playerRecords;  // the spawn records of event 23
    InitState initState = InitState::Idle;
    HandshakeWait wait;
    int botsSpawned = 0;
    bool handlersOn = false;
    engine::RoutineHandle handshake;
    engine::RoutineHandle pingPlayer;
};
