/*
 * Runs a room match on one client: it brings the fish into play, keeps the lists of players and
 * bots, and applies the room's events to them. On the master, Init starts a coroutine that steps
 * PollHandshake through spawning, hand-over, rendering and bots, each step waiting for reports
 * that HandleEvent collects in lists; other clients go straight to waiting for the end of loading.
 * Calls to the room go through Room(), and received events pass a sender check before they touch
 * any state. After loading, a ping loop on the master may pass the role to a player with a better
 * connection. The creation hooks must be set before Init, and the handlers are on only between
 * OnEnable and OnDisable.
 */
#include "online/net/PlayerOnlineManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "game/match/MatchFish.h"
#include "online/flow/RoomMatchLaunch.h"
#include "game/flow/GameService.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/GamePlayManager.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/RoomEventRules.h"

using MM = MultiplayerManager;
using online::ReceiverGroup;
using online::RoomPlayer;
using online::wire::StringAt;

namespace {

// The live multiplayer facade, or nothing.
MM* Multiplayer() { return MM::TryInstance(); }

// The facade's link as the host's room view.
class FacadeRoomView : public OnlineRoomView {
public:
    // Each query looks up the server again and falls back to a neutral value, here an empty id, so
    // the view holds no pointer that could go stale when the connection changes.
    std::string LocalUserId() const override {
        const ServerCallback* s = Server();
        const RoomPlayer* me = s ? s->LocalPlayer() : nullptr;
        return me ? me->userId : "";
    }
    bool IsMaster() const override {
        const ServerCallback* s = Server();
        return s && s->Link().IsMasterClient();
    }
    int MasterActor() const override {
        const ServerCallback* s = Server();
        return s ? s->Link().MasterClientActorNumber() : 0;
    }
    std::vector<RoomPlayer> Players() const override {
        const ServerCallback* s = Server();
        // The list is returned by value and is empty outside a room, so callers that loop over it
        // need no check of their own.
        return s && s->Link().InRoom() ? s->Link().Players() : std::vector<RoomPlayer>{};
    }
    double ServerTime() const override {
        const ServerCallback* s = Server();
        return s ? s->Link().ServerTime() : 0;
    }
    int Ping() const override {
        auto* m = Multiplayer();
        return m ? m->GetPing() : 0;
    }
    void Raise(uint8_t code, const engine::Json& content, ReceiverGroup group) override {
        if (auto* m = Multiplayer()) m->RaiseEventWithContent(code, content, group);
    }
    void SetMasterClient(int actor) override {
        if (ServerCallback* s = Server()) s->Link().SetMasterClient(actor);
    }
    void LeaveRoom() override {
        if (auto* m = Multiplayer()) m->ExistRoom();
    }

private:
    static ServerCallback* Server() {
        auto* m = Multiplayer();
        return m ? m->Server.Get() : nullptr;
    }
};

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool InRoomMatch() {
    GameService* gs = GameService::TryInstance();
    return gs && gs->GameplayMode == GameMode::Multiplayer;
}

}  // namespace

// The one list used both to register and to remove handlers. A code that HandleEvent handles but
// that is absent here would not be delivered to it by OnEnable's registration.
const std::vector<uint8_t>& PlayerOnlineManager::HandledCodes() {
    static const std::vector<uint8_t> codes = {
        MM::HostForceLeaveEventCode,     MM::HostLeaveEventCode,           MM::FinishTransferOwnerEventCode,
        MM::FinishRendererOwnerEventCode,
        MM::InitPlayerRendererEventCode, MM::FinishBotInitCountEventCode,  MM::InitBotRendererEventCode,
        MM::FinishPlayerPing,            MM::FinishPlayerPong,             MM::FishKilledEventCode,
        MM::FishUpdateKillEventCode,     MM::FishUpdatePointEventCode,     MM::FishPassiveSkill,
        MM::FishPassiveSkillEquip,       MM::FishPassiveSkillPerAlgae,     MM::FishPassiveSkillPerKill,
        MM::FishPassiveSkillPerSushi,    MM::FishPassiveSkillMaxCombo,     MM::FishPassiveSkillWhenLevelUp,
        MM::FishPassiveSkillSpawnObject, MM::FishPassiveSkillSwapBody,     MM::FishDirectionEventCode,
        MM::FishRushEventCode,           MM::BotDirectionEventCode,        MM::BotRushEventCode};
    return codes;
}

bool PlayerOnlineManager::SenderAllowed(uint8_t code, const engine::Json& content, int senderActor,
                                        const OnlineRoomView& view) {
    // Maps an actor number to a user id for the sender rules. An actor no longer in the player
    // list gives nullopt, which leaves the decision to the rules.
    auto userIdOf = [&view](int actor) -> std::optional<std::string> {
        for (const RoomPlayer& p : view.Players())
            if (p.actorNumber == actor) return p.userId;
        return std::nullopt;
    };
    return !room_events::SenderRefusal(code, content, senderActor, view.MasterActor(), userIdOf);
}

// Builds the facade view on first use unless a view has been set already. The const_cast lets
// const methods such as IsRoomPlayer trigger that first use.
OnlineRoomView* PlayerOnlineManager::Room() const {
    if (!room) const_cast<PlayerOnlineManager*>(this)->room = std::make_shared<FacadeRoomView>();
    return room.get();
}

// ---- enabling

void PlayerOnlineManager::OnEnable() {
    if (!InRoomMatch()) return;
    auto* m = Multiplayer();
    if (!m) return;
    m->SetPlayerListener(ENGINE_DELEGATE(void(const std::vector<RoomPlayer>&), this, OnListPlayerUpdate));
    if (ServerCallback* s = m->Server.Get()) {
        s->Link().OnPlayerLeft.AddUnique(ENGINE_DELEGATE(void(const RoomPlayer&), this, OnPlayerLeftRoom));
        s->Link().OnMasterClientSwitched.AddUnique(ENGINE_DELEGATE(void(int), this, OnMasterClientSwitched));
    }
    // The facade stores these actions, so they capture a Ref and test it instead of holding a bare
    // this pointer, which would dangle if the facade kept an action longer than the manager lives.
    engine::Ref<PlayerOnlineManager> self(this);
    for (uint8_t code : HandledCodes())
        m->SetRaiseEventAction(code, [self](const RoomEvent& e) {
            if (auto* h = self.Get()) h->HandleEvent(e);
        });
    handlersOn = true;
}

void PlayerOnlineManager::OnDisable() {
    // Removal of event actions goes by code alone. Without this flag, disabling a manager that had
    // registered nothing could remove the actions of another one.
    if (!handlersOn) return;
    handlersOn = false;
    auto* m = Multiplayer();
    if (!m) return;
    m->RemovePlayerListener(ENGINE_DELEGATE(void(const std::vector<RoomPlayer>&), this, OnListPlayerUpdate));
    if (ServerCallback* s = m->Server.Get()) {
        s->Link().OnPlayerLeft.Remove(ENGINE_DELEGATE(void(const RoomPlayer&), this, OnPlayerLeftRoom));
        s->Link().OnMasterClientSwitched.Remove(ENGINE_DELEGATE(void(int), this, OnMasterClientSwitched));
    }
    for (uint8_t code : HandledCodes()) m->RemoveRaiseEventAction(code);
}

// ---- registries

void PlayerOnlineManager::RegisterPlayer(const std::string& playerID, OnlineFish* fish) { PlayerList[playerID] = fish; }

// A known id only gets its fish replaced, without a new count. The report is therefore tied to the
// list growing, not to how often a bot is registered.
void PlayerOnlineManager::RegisterBot(const std::string& botID, OnlineFish* bot) {
    for (auto& [id, b] : BotList)
        if (id == botID) {
            b = bot;
            return;
        }
    BotList.emplace_back(botID, bot);
    CheckTotalBotCount();
}

void PlayerOnlineManager::UnregisterPlayer(const std::string& playerID) { PlayerList.erase(playerID); }

void PlayerOnlineManager::RemoveBot(const std::string& botID) {
    std::erase_if(BotList, [&](const auto& e) { return e.first == botID; });
}

// Players are searched first. An id found in PlayerList ends the search even if its fish is gone,
// so the result can be null without the bots being looked at.
OnlineFish* PlayerOnlineManager::FindFish(const std::string& id) const {
    auto it = PlayerList.find(id);
    return it != PlayerList.end() ? it->second.Get() : FindBot(id);
}

OnlineFish* PlayerOnlineManager::FindBot(const std::string& id) const {
    for (const auto& [bid, b] : BotList)
        if (bid == id) return b.Get();
    return nullptr;
}

// Tests for equality, so with 5 bots needed the fifth new entry raises the report and a sixth does
// not.
void PlayerOnlineManager::CheckTotalBotCount() {
    if (static_cast<int>(BotList.size()) == NumberOfBotNeed)
        Room()->Raise(MM::FinishBotInitCountEventCode, engine::Json::array({Room()->LocalUserId()}), ReceiverGroup::MasterClient);
}

void PlayerOnlineManager::OnListPlayerUpdate(const std::vector<RoomPlayer>& players) {
    // Rebuilt from nothing on each update, so a player who has left or cleared the flag drops out.
    // Only a JSON boolean true counts as being in gameplay.
    ListPlayerReadyToInit.clear();
    for (const RoomPlayer& p : players) {
        auto it = p.properties.find(ServerCallback::HashtableIsInGameplay);
        if (it != p.properties.end() && it->is_boolean() && it->get<bool>() && !Contains(ListPlayerReadyToInit, p.userId))
            ListPlayerReadyToInit.push_back(p.userId);
    }
}

bool PlayerOnlineManager::IsRoomPlayer(const std::string& id) const {
    for (const RoomPlayer& p : Room()->Players())
        if (p.userId == id) return true;
    return false;
}

// ---- handshake

void PlayerOnlineManager::Init(int botRequestNumber) {
    engine::log::Error("Call Init Here, reset all Data");
    isFinishLoading = isFinishGame = false;
    // CheckTotalBotCount compares against this number and the SpawnBots step counts up to it, so
    // it is set before the handshake starts.
    NumberOfBotNeed = botRequestNumber;
    // The spawn points form one shared queue: PollHandshake gives the front ones to the players
    // and what is left to the bots.
    if (auto* env = engine::GameObject::FindObjectOfType<EnvironmentManager>()) positionList = env->GetListPosition(10, 2);
    PlayerList.clear();
    playerRecords.clear();
    // PollHandshake compares the sizes of these lists with the number of fish. Reports left from
    // an earlier match would satisfy it at once, so they go before the state returns to
    // WaitPlayers.
    ListPlayerTransferCompleted.clear();
    ListPlayerRendererCompleted.clear();
    ListPlayerInitBotCompleted.clear();
    botsSpawned = 0;
    wait = {};
    initState = InitState::WaitPlayers;
    if (auto* m = Multiplayer()) m->SetPlayerInGameplay();
    // Only the master runs the steps. Another client has its fish made by the master's events and
    // just waits for isFinishLoading.
    if (!Room()->IsMaster()) {
        for (int i = 1; i <= 6; ++i) engine::log::Error("Init State {}", i);
        initState = InitState::WaitFinish;
    } else {
        engine::log::Error("Init State 1");
    }
    // The previous coroutine is stopped first, as two of them would both advance the same state.
    // On an inactive object none is started, and the state moves only when PollHandshake is called
    // directly.
    if (isActiveAndEnabled()) {
        StopCoroutine(handshake);
        handshake = StartCoroutine(IWaitForAllPlayerInit());
    }
}

// The state change ends the coroutine loop. The event goes to All, so the master leaves through
// the same branch of HandleEvent as everyone else.
void PlayerOnlineManager::Abandon(const char* why) {
    engine::log::Error("Init Fail, Force all player to return to lobby ({})", why);
    initState = InitState::Abandoned;
    Room()->Raise(MM::HostLeaveEventCode, engine::Json::array(), ReceiverGroup::All);
}

PlayerOnlineManager::InitState PlayerOnlineManager::PollHandshake() {
    using W = HandshakeWait::State;
    // Polls the shared wait with the condition of the current state. On success the wait is reset,
    // so that the next state gets its full time; on a timeout the match is abandoned; otherwise
    // the state stays for the next poll.
    auto step = [&](bool met, InitState next, const char* what) {
        W s = wait.Poll(met);
        if (s == W::Done) {
            wait = {};
            initState = next;
            return true;
        }
        if (s == W::TimedOut) Abandon(what);
        return false;
    };
    switch (initState) {
        case InitState::WaitPlayers: {
            std::vector<RoomPlayer> players = Room()->Players();
            // Inactive players are dropped, so the match does not wait for someone who is
            // disconnected, nor does it spawn a fish for them.
            std::erase_if(players, [](const RoomPlayer& p) { return p.isInactive; });
            bool all = std::all_of(players.begin(), players.end(),
                                   [&](const RoomPlayer& p) { return Contains(ListPlayerReadyToInit, p.userId); });
            // all_of is true for an empty list, so the second test keeps the handshake from going
            // on while no player is known. On failure the returned state may be Abandoned, because
            // step can time out.
            if (!step(all && !players.empty(), InitState::WaitTransfer, "players in the match scene")) return initState;
            // Highest actor number first: actors 1, 2 and 5 take spawn points in the order 5, 2,
            // 1.
            std::sort(players.begin(), players.end(), [](auto& a, auto& b) { return a.actorNumber > b.actorNumber; });
            for (const RoomPlayer& p : players) {
                FishBaseMultiplayer rec = Multiplayer() ? Multiplayer()->GetFishBaseInfo(p) : FishBaseMultiplayer{};
                // The id must not be empty, because ParseFishRecord refuses such a record and
                // InitOnlinePlayer compares it with the fish's owner.
                if (rec.PlayerID.empty()) rec.PlayerID = p.userId;
                if (!positionList.empty()) {
                    rec.CacheLocalPosition = positionList.front();
                    positionList.pop_front();
                }
                // A player for whom no fish is made stays out of PlayerList, and the later steps,
                // which compare against its size, do not wait for that player.
                if (SpawnPlayer)
                    if (OnlineFish* f = SpawnPlayer(p, rec)) {
                        PlayerList[p.userId] = f;
                        // Kept as text and sent unchanged in the next state, so that all clients
                        // start from the same record, spawn point included.
                        playerRecords[p.userId] = online::wire::FishRecordJson(rec);
                        // The fish is its player's from here; the master reports the hand-over.
                        Room()->Raise(MM::FinishTransferOwnerEventCode, engine::Json::array({p.userId}),
                                      ReceiverGroup::MasterClient);
                    }
            }
            engine::log::Error("Init State 2");
            return initState;
        }
        case InitState::WaitTransfer:
            // The list holds each id once, so 3 fish need reports for 3 different ids and a
            // repeated report does not count.
            if (step(ListPlayerTransferCompleted.size() >= PlayerList.size(), InitState::WaitRenderer, "ownership transfers")) {
                engine::log::Error("Init State 3");
                // Sent only after all hand-overs are in. The event goes to All: the master
                // initialises the fish it has, and the other clients make theirs on receipt.
                for (auto& [id, f] : PlayerList) {
                    (void)f;
                    Room()->Raise(MM::InitPlayerRendererEventCode, engine::Json::array({id, playerRecords[id]}),
                                  ReceiverGroup::All);
                }
            }
            return initState;
        case InitState::WaitRenderer:
            if (step(ListPlayerRendererCompleted.size() >= PlayerList.size(), InitState::SpawnBots, "fish renderers"))
                engine::log::Error("Init State 4");
            return initState;
        case InitState::SpawnBots:
            // One bot for each call. With 3 needed, three calls spawn indexes 0, 1 and 2 and the
            // fourth goes on to initialise them. The counter rises even if SpawnBot makes nothing,
            // so the state cannot get stuck.
            if (botsSpawned < NumberOfBotNeed) {
                if (SpawnBot) SpawnBot(botsSpawned);
                ++botsSpawned;
                return initState;
            }
            engine::log::Error("Init State 5");
            // Bots are initialised together once they all exist, from the spawn points the players
            // left over. When the queue is empty, the rest get a default Vector2.
            for (auto& [id, b] : BotList) {
                engine::Vector2 at;
                if (!positionList.empty()) {
                    at = positionList.front();
                    positionList.pop_front();
                }
                if (InitBotOnMaster && b) InitBotOnMaster(*b, at);
            }
            initState = InitState::WaitBots;
            return initState;
        case InitState::WaitBots: {
            // Polled without step, because a timeout here does not abandon the match: the state
            // moves on whether the wait is done or has run out, and only Waiting holds it back.
            W s = wait.Poll(ListPlayerInitBotCompleted.size() >= PlayerList.size());
            if (s == W::Waiting) return initState;
            wait = {};
            engine::log::Error("Finish all Info, close Loading screen and Play");
            // Without the facade the event that closes the loading screen is raised directly on
            // the room view, so a view set from outside works as well.
            if (auto* m = Multiplayer()) m->RaiseEventCloseLoadingLevel();
            else Room()->Raise(MM::HideLoadingGameplayEventCode, engine::Json::array(), ReceiverGroup::All);
            StartPingLoop();
            engine::log::Error("Init State 6");
            initState = InitState::WaitFinish;
            return initState;
        }
        case InitState::WaitFinish:
            // The flag is not set in this method; master and other clients alike stay here until
            // loading is reported as finished.
            if (isFinishLoading) initState = InitState::Done;
            return initState;
        default:
            return initState;
    }
}

engine::Routine PlayerOnlineManager::IWaitForAllPlayerInit() {
    co_await engine::NextFrame();
    while (initState != InitState::Done && initState != InitState::Abandoned) {
        // Remembered before the poll, since PollHandshake may change the state, and the pause
        // below depends on the state just handled. The first NextFrame also keeps any step from
        // running inside Init itself.
        InitState before = initState;
        PollHandshake();
        // Bots are spawned one a frame; every other step polls every 0.5 s.
        if (before == InitState::SpawnBots) {
            co_await engine::NextFrame();
        } else {
            co_await engine::WaitForSeconds(HandshakeWait::kPoll);
        }
    }
}

// Takes only ids of players now in the room, and each just once. The handshake counts entries, so
// a stray or repeated id would let a step finish too early.
void PlayerOnlineManager::AddAck(std::vector<std::string>& list, const engine::Json& content) {
    if (!content.is_array() || content.empty()) {
        engine::log::Error("Failt to get Data");
        return;
    }
    auto id = StringAt(content, 0);
    if (!id || id->empty()) {
        engine::log::Error("Parse Error");
        return;
    }
    if (!IsRoomPlayer(*id) || Contains(list, *id)) return;
    list.push_back(*id);
    engine::log::Error("Finish Transfer Cross Device, UserID: {}", *id);
}

// ---- ping and master role

std::optional<RoomPlayer> PlayerOnlineManager::FindBestPingPlayerOnline(const std::vector<std::string>& skip) const {
    std::optional<RoomPlayer> best;
    int bestPing = 0;
    for (const RoomPlayer& p : Room()->Players()) {
        if (Contains(skip, p.userId)) continue;
        // A player without a live fish is skipped, because the ping is stored on the fish.
        auto it = PlayerList.find(p.userId);
        if (it == PlayerList.end() || !it->second) continue;
        // The comparison is strict, so of two players with equal ping the one listed first in the
        // room is kept.
        if (!best || it->second->CurrentPing < bestPing) {
            best = p;
            bestPing = it->second->CurrentPing;
        }
    }
    return best;
}

bool PlayerOnlineManager::CheckHandOver() {
    auto best = FindBestPingPlayerOnline();
    auto mineIt = PlayerList.find(Room()->LocalUserId());
    OnlineFish* mine = mineIt != PlayerList.end() ? mineIt->second.Get() : nullptr;
    if (!best || !mine || best->userId == Room()->LocalUserId()) return false;
    // The lookup cannot fail and the fish is not null, since FindBestPingPlayerOnline returns only
    // players with a live entry in PlayerList.
    OnlineFish* theirs = PlayerList.at(best->userId).Get();
    // Both conditions must hold. 100 ms against 60 hands the role over; 100 against 75 does not,
    // as the gain is only 25, and 65 against 10 does not, as 65 is still acceptable. The margin of
    // 30 keeps the role from bouncing between players with similar pings.
    if (mine->CurrentPing > 70 && mine->CurrentPing - theirs->CurrentPing > 30) {
        engine::log::Error("Master role handed to actor {}: ping {} ms against {} ms", best->actorNumber,
                           theirs->CurrentPing, mine->CurrentPing);
        Room()->SetMasterClient(best->actorNumber);
        return true;
    }
    return false;
}

void PlayerOnlineManager::StartPingLoop() {
    // Stopping the old loop first keeps a single one running, since both the end of the handshake
    // and a change of master call this method.
    StopCoroutine(pingPlayer);
    if (isActiveAndEnabled()) pingPlayer = StartCoroutine(IStartPingPlayer());
}

engine::Routine PlayerOnlineManager::IStartPingPlayer() {
    double last = engine::Time::realtimeSinceStartup();
    bool changed = false;
    while (!changed) {
        co_await engine::NextFrame();
        // The time is taken again before the two-second wait below, so the wait is part of the
        // interval and rounds start a little over 3 s apart, not 5.
        if (engine::Time::realtimeSinceStartup() - last > 3) {
            last = engine::Time::realtimeSinceStartup();
            Room()->Raise(MM::FinishPlayerPing, engine::Json::array(), ReceiverGroup::All);
            // Gives the answers time to arrive. CheckHandOver reads CurrentPing, which the
            // FinishPlayerPong events fill in, so without the pause it would compare values from
            // the round before.
            co_await engine::WaitForSeconds(2);
            // A hand-over ends the loop here; the new master starts its own from
            // OnMasterClientSwitched.
            changed = CheckHandOver();
        }
    }
}

void PlayerOnlineManager::OnMasterClientSwitched(int newMasterActor) {
    // Each client tells its bots about the change, while only the client that is now master goes
    // on past the next test.
    for (auto& [id, b] : BotList)
        if (b) b->OnOwnershipTransfered();
    if (!Room()->IsMaster()) return;
    // The bots' brains run on the master (each bot reads the role every frame): they are ours now.
    if (isFinishLoading)
        engine::log::Error("Master client switched to actor {}: taking over {} bots", newMasterActor, BotList.size());
    StartPingLoop();
}

// OnlineFish is not itself known to be a component, so the cast crosses to the component side of
// the same object. A null fish gives a null cast, so callers may pass one. No event is raised:
// only the local object is destroyed.
void PlayerOnlineManager::NetworkDestroy(OnlineFish* fish) {
    if (auto* c = dynamic_cast<engine::Component*>(fish)) engine::Destroy(c->gameObject());
}

void PlayerOnlineManager::ClearAllPlayer() {
    auto& tweens = engine::TweenManager::Instance();
    // Loops over a copy, because a destroyed player fish erases itself from PlayerList in
    // OnDestroy, which would invalidate an iterator into the list itself.
    for (auto& [id, ref] : std::map<std::string, OnlineFishRef>(PlayerList)) {
        OnlineFish* f = ref.Get();
        auto* fish = dynamic_cast<MatchFish*>(f);
        if (!fish) continue;
        // Tweens and pending invokes are stopped before the fish is returned and destroyed, so
        // that none of them acts on it afterwards.
        tweens.Kill(&fish->transform());
        fish->CancelInvoke();
        fish->ReturnToPool2();
        NetworkDestroy(f);
    }
    PlayerList.clear();
    for (auto& [id, b] : std::vector<std::pair<std::string, OnlineFishRef>>(BotList)) NetworkDestroy(b.Get());
    BotList.clear();
}

// The fish is looked up before the entry goes, because the list is the only link from the id to
// the object. An unknown id changes nothing.
void PlayerOnlineManager::CleanBot(const std::string& viewID) {
    OnlineFish* b = FindBot(viewID);
    if (!b) return;
    NetworkDestroy(b);
    RemoveBot(viewID);
}

void PlayerOnlineManager::OnPlayerLeftRoom(const RoomPlayer& player) {
    engine::log::Error("Player With ID Leave Room: {}", player.userId);
    engine::log::Error("Is Me new Master Client {}", Room()->IsMaster() ? "True" : "False");
    // Once the match runs, a leaving player costs only their own fish. The entry is erased by id
    // and not through the iterator, because OnDestroy may have removed it already.
    if (isFinishLoading) {
        auto it = PlayerList.find(player.userId);
        if (it != PlayerList.end()) NetworkDestroy(it->second.Get());
        PlayerList.erase(player.userId);
        engine::log::Error("PlayerList Count: {}", PlayerList.size());
        return;
    }
    engine::log::Error("Fire Event HostLeave");
    // During loading the handshake has counted on this player's reports, so the whole match is
    // called off instead of going on without them.
    Room()->Raise(MM::HostLeaveEventCode, engine::Json::array(), ReceiverGroup::All);
}

void PlayerOnlineManager::OnPlayerLeaveRoom() {
    // A master who leaves during the match first names a successor, skipping itself in the search.
    // The order matters, as the role can be assigned only while still in the room.
    if (Room()->IsMaster() && isFinishLoading)
        if (auto best = FindBestPingPlayerOnline({Room()->LocalUserId()})) Room()->SetMasterClient(best->actorNumber);
    Room()->LeaveRoom();
}

bool PlayerOnlineManager::CheckWinCondition() {
    // Exactly one fish may be left and it must be a player: 1 player and 0 bots pass, 0 players
    // and 1 bot fail the second test.
    if (PlayerList.size() + BotList.size() != 1 || PlayerList.size() != 1) return false;
    OnlineFish* last = PlayerList.begin()->second.Get();
    // The last player's own client is the one that declares the win; the others see a remote fish
    // and return false.
    if (!last || !last->IsMine()) return false;
    isFinishGame = true;
    if (auto* gpm = GamePlayManager::TryInstance()) gpm->SetTimeWin(1);
    return true;
}

// ---- events

void PlayerOnlineManager::HandleEvent(const RoomEvent& e) {
    const engine::Json& d = e.CustomData;
    // Comes before the content is used for anything else, so an event from the wrong sender
    // changes nothing but the refusal count.
    if (!SenderAllowed(e.Code, d, e.Sender, *Room())) {
        ++refusedEvents;
        engine::log::Error("PlayerOnlineManager:: event {} from actor {} is not allowed from that sender; ignored", e.Code,
                           e.Sender);
        return;
    }
    // A player left while the match was loading: everyone goes back to the lobby. Once the
    // match runs, nobody leaves on it.
    if (e.Code == MM::HostLeaveEventCode) {
        if (isFinishLoading) {
            ++refusedEvents;
            engine::log::Error("PlayerOnlineManager:: event {} refused: the room match has started", e.Code);
            return;
        }
        if (auto* m = Multiplayer()) m->AbandonThisRoom(e);
        return;
    }
    if (!d.is_array() || d.empty()) {
        if (e.Code == MM::FinishTransferOwnerEventCode || e.Code == MM::FinishRendererOwnerEventCode)
            engine::log::Error("Failt to get Data");
        // The ping request is sent with an empty array and must still get through, while the other
        // codes need at least one element. For an empty array StringAt gives nullopt below, which
        // the ping case does not use.
        if (e.Code != MM::FinishPlayerPing) return;
    }
    auto id = StringAt(d, 0);
    // Counts and logs a refusal. It returns void, so a case can leave the method with "return
    // refuse(...)".
    auto refuse = [&](const char* why) {
        ++refusedEvents;
        engine::log::Error("PlayerOnlineManager:: event {} refused: {}", e.Code, why);
    };
    switch (e.Code) {
        case MM::HostForceLeaveEventCode:
            // The host sends a player out during the match too: back to the lobby with the kick message.
            if (!id || *id != Room()->LocalUserId()) return;
            engine::log::Error("Kicked by the host during the room match");
            if (auto* launch = RoomMatchLaunch::TryInstance()) launch->LeaveMatchToLobby("ID_GUI_LOBBY_HOST_KICK");
            return;
        case MM::FinishTransferOwnerEventCode: AddAck(ListPlayerTransferCompleted, d); return;
        case MM::FinishRendererOwnerEventCode: AddAck(ListPlayerRendererCompleted, d); return;
        case MM::FinishBotInitCountEventCode:
            engine::log::Error("Event Fired OnFinishGenerateBot");
            if (id && !Contains(ListPlayerInitBotCompleted, *id)) ListPlayerInitBotCompleted.push_back(*id);
            return;
        case MM::InitPlayerRendererEventCode: {
            auto rec = StringAt(d, 1);
            if (!id || !rec) return refuse("expected [id, record]");
            // The master finds the fish it spawned itself. Another client has none yet and makes
            // one, but only for an id that is in the room, so no fish appears for an unknown
            // player.
            auto it = PlayerList.find(*id);
            if (it == PlayerList.end() && MakeLocalPlayer && IsRoomPlayer(*id))
                if (OnlineFish* made = MakeLocalPlayer(*id)) it = PlayerList.insert_or_assign(*id, made).first;
            if (it != PlayerList.end() && it->second) it->second->InitOnlinePlayer(*rec);
            return;
        }
        case MM::InitBotRendererEventCode: {
            auto rec = StringAt(d, 1), level = StringAt(d, 2);
            if (!id || !rec || !level) return refuse("expected [id, record, level]");
            // The master has set up its bots through InitBotOnMaster, and a second initialisation
            // from the event would replace that state.
            if (Room()->IsMaster()) return;
            OnlineFish* b = FindBot(*id);
            // No entry is added here, because the arena's MakeLocalBot hook registers the new bot
            // itself, and that registration also drives the bot count report.
            if (!b && MakeLocalBot) b = MakeLocalBot(*id);
            if (b) b->InitOnlineBot(*rec, *level);
            return;
        }
        case MM::FinishPlayerPing: {
            auto it = PlayerList.find(Room()->LocalUserId());
            // A client without a live fish of its own stays silent. The answer goes to All, so
            // each client holds the pings and a new master can compare them.
            if (it != PlayerList.end() && it->second)
                Room()->Raise(MM::FinishPlayerPong, engine::Json::array({it->first, Room()->Ping()}), ReceiverGroup::All);
            return;
        }
        case MM::FinishPlayerPong: {
            auto ping = online::wire::IntAt(d, 1, 0, online::wire::kMaxPingMs);
            if (!id || !ping) return refuse("expected [id, ping in ms within range]");
            auto it = PlayerList.find(*id);
            if (it != PlayerList.end() && it->second) it->second->CurrentPing = *ping;
            return;
        }
        case MM::FishKilledEventCode: {
            auto killerText = StringAt(d, 2);
            if (!id || !killerText) return refuse("expected [victim, record, killer record]");
            auto killerRec = online::wire::ParseFishRecord(*killerText, "event 31 killer");
            // An unreadable or unknown killer becomes null and the victim still dies; only the
            // ranking update below depends on the killer being found.
            OnlineFish* killer = killerRec ? FindFish(killerRec->PlayerID) : nullptr;
            if (OnlineFish* victim = FindFish(*id)) {
                victim->OnlineFunctionKilled(killer);
                if (killer) {
                    // A bound RefreshRanking takes the place of the direct call to
                    // GamePlayManager, so the ranking is told once and not twice.
                    if (!RefreshRanking.Empty())
                        RefreshRanking(*id, 0);
                    else if (auto* gpm = GamePlayManager::TryInstance()) gpm->NotifyPointChanged(*id, 0, true);
                }
            }
            return;
        }
        case MM::FishUpdateKillEventCode:
            if (auto rec = StringAt(d, 1)) online::wire::ParseFishRecord(*rec, "event 32");
            return;
        case MM::FishUpdatePointEventCode: {
            auto recText = StringAt(d, 1);
            auto gain = online::wire::IntAt(d, 2, 0, online::wire::kMaxPointGain);
            if (!id || !recText || !gain) return refuse("expected [id, record, points gained within range]");
            auto rec = online::wire::ParseFishRecord(*recText, "event 34");
            if (!rec) return refuse("the fish record does not parse");
            // The record and the gain are checked before the lookup. For a MatchFish the sum is
            // then formed in double, so adding the gain cannot overflow an int before it is
            // compared with the limit.
            OnlineFish* f = FindFish(*id);
            if (!f) return;
            // Accepted gains must not carry a total past the range either.
            if (auto* fish = dynamic_cast<MatchFish*>(f);
                fish && static_cast<double>(fish->GetPoint()) + *gain > online::wire::kMaxPointTotal)
                return refuse("the points gained take the fish's total out of range");
            // The two numbers serve different ends: the ranking gets the master's total from the
            // record, cut to a whole number (120.6 becomes 120), while the fish itself adds the
            // gain.
            int point = static_cast<int>(rec->Point);
            if (!RefreshRanking.Empty())
                RefreshRanking(*id, point);
            else if (auto* gpm = GamePlayManager::TryInstance()) gpm->NotifyPointChanged(*id, point, true);
            f->UpdatePointOnline(*gain);
            return;
        }
        case MM::FishPassiveSkill:
        case MM::FishPassiveSkillEquip:
        case MM::FishPassiveSkillPerAlgae:
        case MM::FishPassiveSkillPerKill:
        case MM::FishPassiveSkillPerSushi:
        case MM::FishPassiveSkillWhenLevelUp: {
            if (!id) return refuse("expected [id]");
            OnlineFish* f = FindFish(*id);
            if (!f) return;
            if (e.Code == MM::FishPassiveSkill) f->OnlineCheckPassiveSkill();
            else if (e.Code == MM::FishPassiveSkillEquip) f->OnlineCheckPassiveSkillEquip(false);
            else if (e.Code == MM::FishPassiveSkillPerAlgae) f->OnlineCheckPassiveSkillAlgae();
            else if (e.Code == MM::FishPassiveSkillPerSushi) f->OnlineCheckPassiveSkillPerSushi();
            else if (e.Code == MM::FishPassiveSkillWhenLevelUp) f->OnlinecheckPassiveSkillWhenLevelUp();
            else {
                // Of the codes that share this case, the kill skill is the one that reads a second
                // element: the record of the killed fish, rebuilt into a full FishBase before it
                // is passed on.
                auto recText = StringAt(d, 1);
                auto rec = recText ? online::wire::ParseFishRecord(*recText, "event 38") : std::nullopt;
                if (!rec) return refuse("the killed fish's record does not parse");
                f->OnlineCheckPassiveSkillPerKill(online::wire::GetFishBase(*rec));
            }
            return;
        }
        case MM::FishPassiveSkillMaxCombo: return;
        case MM::FishPassiveSkillSpawnObject: {
            auto skillId = online::wire::IntAt(d, 1, INT32_MIN, INT32_MAX);
            // The size test has to come before d[2] and d[3] are read, since StringAt and IntAt
            // check only their own index.
            if (!id || d.size() < 4 || !skillId) return refuse("expected [id, skill, position, rotation]");
            auto pos = online::wire::ReadVec3(d[2]);
            auto rot = online::wire::ReadVec3(d[3]);
            if (!pos || !rot) return refuse("position or rotation is not a 3-vector");
            if (std::fabs(pos->x) > online::wire::kMaxCoordinate || std::fabs(pos->y) > online::wire::kMaxCoordinate ||
                std::fabs(pos->z) > online::wire::kMaxCoordinate)
                return refuse("the position is out of range");
            OnlineFish* f = FindFish(*id);
            int skill = *skillId;
            // This test and the dispatch below must agree. The final else takes what is left, so
            // an id added only here would end up in OnlineSpawnChillyWaveFloating.
            if (skill != 5 && skill != 6 && skill != 21) {
                engine::log::Error("Undefined Skill ID: {}", skill);
                return;
            }
            if (!f) return;
            if (skill == 5) f->OnlineSpawnDartFloating(*id, *pos, *rot);
            else if (skill == 6) f->OnlineSpawnDartForward(*id, *pos, *rot);
            else f->OnlineSpawnChillyWaveFloating(*id, *pos, *rot);
            return;
        }
        case MM::FishPassiveSkillSwapBody: {
            auto fishId = StringAt(d, 1);
            if (!id || !fishId) return refuse("expected [id, fish id]");
            if (OnlineFish* f = FindFish(*id)) f->OnlineSwapBody(*fishId);
            return;
        }
        case MM::FishDirectionEventCode: case MM::BotDirectionEventCode: {
            FishMoveMessage m;
            if (!m.ParseData(d)) return refuse("the move does not parse");
            // count comes before operator[], which would insert an empty entry for an unknown id
            // and so change PlayerList.size(), on which the handshake and CheckWinCondition rely.
            // A player's move is looked up among players only and a bot's among bots only.
            OnlineFish* f = e.Code == MM::FishDirectionEventCode
                                ? (PlayerList.count(m.userId) ? PlayerList[m.userId].Get() : nullptr)
                                : FindBot(m.userId);
            if (f) f->OnDirectionReponse(m);
            return;
        }
        case MM::FishRushEventCode: case MM::BotRushEventCode: {
            FishRushMessage m;
            if (!m.ParseData(d)) return refuse("the rush does not parse");
            // Uses the same split lookup as the move, again without adding an entry for an unknown
            // player.
            OnlineFish* f = e.Code == MM::FishRushEventCode
                                ? (PlayerList.count(m.userId) ? PlayerList[m.userId].Get() : nullptr)
                                : FindBot(m.userId);
            if (f) f->OnRushReponse(m);
            return;
        }
        default: return;
    }
}
