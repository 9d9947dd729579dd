/*
 * Drives a player's fish in an online match by splitting each action between the client that owns
 * the fish and the master. The owner moves and rushes at once and raises an event, and the other
 * clients repeat the action when that event arrives. Deaths, points and passive skills are decided
 * by the master alone: on other clients those calls do nothing until
 * PlayerOnlineManager::HandleEvent passes the master's event to the matching Online method.
 * InitOnlinePlayer gives the fish its data and enters it in the match.
 */
#include "online/net/PlayerOnlineController.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/match/GamePlayManager.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/OnlineFishRelay.h"
#include "online/net/PlayerOnlineManager.h"

namespace relay = online::relay;
using online::ReceiverGroup;
using MM = MultiplayerManager;

bool PlayerOnlineController::IsMine() const { return relay::IsLocalUser(OwnerUserId); }

// Also called from OnDirectionReponse for remote fish. IsMine is false there, so the move is
// applied without being raised again, which would otherwise send it round the room endlessly.
void PlayerOnlineController::Move(engine::Vector2 direction, std::optional<float> angle) {
    FishBehavior::Move(direction, angle);
    if (IsMine()) relay::Raise(MM::FishDirectionEventCode, relay::MoveOf(*this, OwnerUserId, angle).ToData(), ReceiverGroup::All);
}

// The message is built from the fish and not from isActive, so PlayerController::Rush has to run
// first for it to carry the new state.
void PlayerOnlineController::Rush(bool isActive) {
    PlayerController::Rush(isActive);
    if (IsMine()) relay::Raise(MM::FishRushEventCode, relay::RushOf(*this, OwnerUserId).ToData(), ReceiverGroup::All);
}

// Does not kill the fish. The event goes to All, the master included, and the death happens on
// each client in OnlineFunctionKilled.
void PlayerOnlineController::Killed(MatchFish* killer) {
    if (!relay::IsMaster()) return;
    relay::Raise(MM::FishKilledEventCode,
                 engine::Json::array({OwnerUserId, online::wire::FishRecordJson(Data.GetFishBaseForMultiplayer()),
                                      online::wire::FishRecordJson(relay::RecordOf(killer))}),
                 ReceiverGroup::All);
}

// The master applies the points directly and so sends to Others; with All it would receive its own
// event and add the gain a second time. The record is taken after the update, so that it holds the
// new total.
void PlayerOnlineController::UpdatePoint(int point) {
    if (!relay::IsMaster()) return;
    PlayerController::UpdatePoint(point);
    relay::Raise(MM::FishUpdatePointEventCode,
                 engine::Json::array({OwnerUserId, online::wire::FishRecordJson(Data.GetFishBaseForMultiplayer()), point}),
                 ReceiverGroup::Others);
}

namespace {
void SendId(uint8_t code, const std::string& id) {
    if (relay::IsMaster()) relay::Raise(code, engine::Json::array({id}), ReceiverGroup::All);
}
}  // namespace

void PlayerOnlineController::CheckPassiveSkill() { SendId(MM::FishPassiveSkill, OwnerUserId); }
void PlayerOnlineController::CheckPassiveSkillPerAlgae() { SendId(MM::FishPassiveSkillPerAlgae, OwnerUserId); }
void PlayerOnlineController::CheckPassiveSkillPerSushi() { SendId(MM::FishPassiveSkillPerSushi, OwnerUserId); }
void PlayerOnlineController::CheckPassiveSkillWhenLevelUp() { SendId(MM::FishPassiveSkillWhenLevelUp, OwnerUserId); }

void PlayerOnlineController::CheckPassiveSkillEquip(bool isRevive) {
    if (relay::IsMaster())
        relay::Raise(MM::FishPassiveSkillEquip, engine::Json::array({OwnerUserId, isRevive}), ReceiverGroup::All);
}

void PlayerOnlineController::CheckPassiveSkillPerKill(const FishBase& fishKilled) {
    if (relay::IsMaster())
        relay::Raise(MM::FishPassiveSkillPerKill,
                     engine::Json::array({OwnerUserId, online::wire::FishRecordJson(fishKilled.GetFishBaseForMultiplayer())}),
                     ReceiverGroup::All);
}

void PlayerOnlineController::SpawnDartFloating(bool) {
    if (relay::IsMaster()) relay::SendSpawn(*this, OwnerUserId, SkillEnum::RushSpawnDart);
}
void PlayerOnlineController::SpawnDartForward() {
    if (relay::IsMaster()) relay::SendSpawn(*this, OwnerUserId, SkillEnum::FireDartPerKill);
}
void PlayerOnlineController::SpawnChillyWaveFloating(bool) {
    if (relay::IsMaster()) relay::SendSpawn(*this, OwnerUserId, SkillEnum::RushSpawnChillyWave);
}

// The master picks the fish once and sends its id, so that all clients swap to the same body
// instead of each drawing its own.
void PlayerOnlineController::SwapFishBody() {
    if (!relay::IsMaster()) return;
    if (auto pick = relay::PickSwapFish())
        relay::Raise(MM::FishPassiveSkillSwapBody, engine::Json::array({OwnerUserId, *pick}), ReceiverGroup::All);
    else
        engine::log::Error("Null here");
}

// Runs on each client that gets the event, but both follow-up checks go through SendId and are
// therefore raised by the master only.
void PlayerOnlineController::OnlineSwapBody(const std::string& newFishId) {
    if (!relay::ApplySwapBody(*this, newFishId)) return;
    CheckPassiveSkillWhenLevelUp();
    CheckPassiveSkill();
}

void PlayerOnlineController::InitOnlinePlayer(const std::string& recordJson) {
    auto rec = online::wire::ParseFishRecord(recordJson, "event 23");
    if (!rec) return;
    engine::log::Error("how many call, ID={} with FishID={}", rec->PlayerID, rec->FishID);
    // A record for another player is dropped before anything is changed, so a mismatched id cannot
    // overwrite this fish.
    if (rec->PlayerID != OwnerUserId) return;
    FishBase b = online::wire::GetFishBase(*rec);
    b.Id = OwnerUserId;
    auto& skills = b.FishData.Skills;
    // The start protection is added only when the fish lacks Immortal10s, so that it does not get
    // both skills.
    if (std::find(skills.begin(), skills.end(), SkillEnum::Immortal10s) == skills.end())
        skills.push_back(SkillEnum::FirstPlayImmortal5s);
    PlayerController::Init(b, {rec->CacheLocalPosition.x, rec->CacheLocalPosition.y});
    if (auto* r = fishRenderer.Get()) r->MultiplayerSync(this, IsMine());
    // Sent after Init, because the master's WaitRenderer step counts these reports. Each client
    // sends one for each fish, and AddAck keeps an id only once.
    relay::Raise(MM::FinishRendererOwnerEventCode, engine::Json::array({OwnerUserId}), ReceiverGroup::MasterClient);
    if (auto* m = MM::TryInstance()) m->SetFinishLoading();
    if (auto* gpm = GamePlayManager::TryInstance()) {
        if (IsMine())
            gpm->RegisterPlayerAsMainPlayer(this);
        else
            gpm->AddPlayer(OwnerUserId, this);
    }
}

// The owner has already moved when its own event comes back, so the echo is ignored. For others
// the new direction is set first, then DeadReckon works from the message to make up for the delay.
void PlayerOnlineController::OnDirectionReponse(const FishMoveMessage& m) {
    if (IsMine()) return;
    Move(m.direction, m.angle);
    relay::DeadReckon(*this, m, online::kPlayerCatchUpTime);
}

void PlayerOnlineController::OnRushReponse(const FishRushMessage& m) {
    if (!IsMine()) Rush(m.isActive);
}

// A killer that is already dead cancels the kill. The base versions are named explicitly, since a
// virtual call to Killed would land in this class and make the master raise the event again.
void PlayerOnlineController::OnlineFunctionKilled(OnlineFish* killer) {
    if (killer && killer->IsOnlineDead()) return;
    auto* k = dynamic_cast<MatchFish*>(killer);
    if (IsMine())
        PlayerController::Killed(k);
    else
        FishBehavior::Killed(k);
}

void PlayerOnlineController::OnDestroy() {
    if (PlayerOnlineManager* h = relay::Host()) {
        // The entry is erased only if it still points to this fish. A newer fish registered under
        // the same id must stay in the list when the old one is destroyed.
        auto it = h->PlayerList.find(OwnerUserId);
        if (it != h->PlayerList.end() && it->second == this) h->PlayerList.erase(it);
    }
}
