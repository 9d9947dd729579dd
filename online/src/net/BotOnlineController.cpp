/*
 * Runs a match bot in an online room where one client, the master, decides and the others follow.
 * On the master, movement, rush, points and skill triggers become room events sent through the
 * relay functions. The other clients build their copy from the master's record and replay move and
 * rush messages on it. Methods that only raise an event change nothing on the spot, not even on
 * the master. BotID goes into each event, so InitBot has to run before the other methods send
 * anything.
 */
#include "online/net/BotOnlineController.h"

#include "engine/Log.h"
#include "game/match/GamePlayManager.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/OnlineFishRelay.h"
#include "online/net/PlayerOnlineManager.h"

namespace relay = online::relay;
using online::ReceiverGroup;
using MM = MultiplayerManager;

namespace {
// The role check sits here, so the callers below need none.
void SendId(uint8_t code, const std::string& id) {
    if (relay::IsMaster()) relay::Raise(code, engine::Json::array({id}), ReceiverGroup::All);
}
}  // namespace

bool BotOnlineController::IsMine() const { return relay::IsMaster(); }

void BotOnlineController::Update() {
    // Set before the base update, so the base sees the current role; after a change of master the
    // flag follows on the next update.
    isAI = relay::IsMaster();
    BotController::Update();
}

void BotOnlineController::InitBot(const BotLevelBase& level, const FishBase& data, engine::Vector2 position) {
    // BotID comes first because AddPlayer and the event below identify the bot by it.
    BotID = data.Id;
    BotController::InitBot(level, data, position);
    if (auto* gpm = GamePlayManager::TryInstance()) gpm->AddPlayer(BotID, this);
    // Followers arrive here through InitOnlineBot and stop, so only the master announces the bot.
    if (!relay::IsMaster()) return;
    FishBaseMultiplayer rec = data.GetFishBaseForMultiplayer();
    // The start position travels inside the record; InitOnlineBot reads it back from
    // CacheLocalPosition.
    rec.CacheLocalPosition = position;
    relay::Raise(MM::InitBotRendererEventCode,
                 engine::Json::array({BotID, online::wire::FishRecordJson(rec), engine::json::ToJson(level)}),
                 ReceiverGroup::All);
}

void BotOnlineController::InitOnlineBot(const std::string& recordJson, const std::string& levelJson) {
    // The master has already built this bot. Going on would run InitBot again and raise another
    // event.
    if (relay::IsMaster()) return;
    auto rec = online::wire::ParseFishRecord(recordJson, "event 26");
    auto level = online::wire::ParseBotLevel(levelJson);
    // If either text fails to parse, the bot stays uninitialised and BotID is untouched.
    if (!rec || !level) return;
    FishBase b = online::wire::GetFishBase(*rec);
    BotID = b.Id;
    InitBot(*level, b, {rec->CacheLocalPosition.x, rec->CacheLocalPosition.y});
}

void BotOnlineController::Move(engine::Vector2 direction, std::optional<float> angle) {
    // The base move runs first, so MoveOf reads the direction, angle and speed as they stand after
    // it.
    BotController::Move(direction, angle);
    if (relay::IsMaster()) relay::Raise(MM::BotDirectionEventCode, relay::MoveOf(*this, BotID, angle).ToData(), ReceiverGroup::All);
}

void BotOnlineController::Rush(bool isActive) {
    FishBehavior::Rush(isActive);
    // RushOf reads isRushing, not isActive, so the message carries the state that resulted from
    // the call.
    if (relay::IsMaster()) relay::Raise(MM::BotRushEventCode, relay::RushOf(*this, BotID).ToData(), ReceiverGroup::All);
}

void BotOnlineController::Killed(MatchFish* killer) {
    // The death itself is not applied here: OnlineFunctionKilled runs the base Killed.
    if (!relay::IsMaster()) return;
    relay::Raise(MM::FishKilledEventCode,
                 engine::Json::array({BotID, online::wire::FishRecordJson(Data.GetFishBaseForMultiplayer()),
                                      online::wire::FishRecordJson(relay::RecordOf(killer))}),
                 ReceiverGroup::All);
}

void BotOnlineController::UpdatePoint(int point) {
    if (!relay::IsMaster()) return;
    BotController::UpdatePoint(point);
    // The master has just counted the points, so the event goes to the others only; All would hand
    // it its own points back.
    relay::Raise(MM::FishUpdatePointEventCode,
                 engine::Json::array({BotID, online::wire::FishRecordJson(Data.GetFishBaseForMultiplayer()), point}),
                 ReceiverGroup::Others);
}

void BotOnlineController::CheckMaxCombo() { SendId(MM::FishPassiveSkillMaxCombo, BotID); }
void BotOnlineController::CheckPassiveSkill() { SendId(MM::FishPassiveSkill, BotID); }
void BotOnlineController::CheckPassiveSkillPerAlgae() { SendId(MM::FishPassiveSkillPerAlgae, BotID); }
void BotOnlineController::CheckPassiveSkillPerSushi() { SendId(MM::FishPassiveSkillPerSushi, BotID); }
void BotOnlineController::CheckPassiveSkillWhenLevelUp() { SendId(MM::FishPassiveSkillWhenLevelUp, BotID); }

void BotOnlineController::CheckPassiveSkillEquip(bool isRevive) {
    if (relay::IsMaster()) relay::Raise(MM::FishPassiveSkillEquip, engine::Json::array({BotID, isRevive}), ReceiverGroup::All);
}

void BotOnlineController::CheckPassiveSkillPerKill(const FishBase& fishKilled) {
    if (relay::IsMaster())
        relay::Raise(MM::FishPassiveSkillPerKill,
                     engine::Json::array({BotID, online::wire::FishRecordJson(fishKilled.GetFishBaseForMultiplayer())}),
                     ReceiverGroup::All);
}

void BotOnlineController::SpawnDartFloating(bool) {
    if (relay::IsMaster()) relay::SendSpawn(*this, BotID, SkillEnum::RushSpawnDart);
}
// FireDartPerKill is the one skill for which SendSpawn adds the fish's direction; the two floating
// spawns send a zero vector.
void BotOnlineController::SpawnDartForward() {
    if (relay::IsMaster()) relay::SendSpawn(*this, BotID, SkillEnum::FireDartPerKill);
}
void BotOnlineController::SpawnChillyWaveFloating(bool) {
    if (relay::IsMaster()) relay::SendSpawn(*this, BotID, SkillEnum::RushSpawnChillyWave);
}

void BotOnlineController::SwapFishBody() {
    if (!relay::IsMaster()) return;
    // The pick is random, so the master draws once and sends the id; separate draws would give the
    // clients different bodies.
    if (auto pick = relay::PickSwapFish())
        relay::Raise(MM::FishPassiveSkillSwapBody, engine::Json::array({BotID, *pick}), ReceiverGroup::All);
    else
        engine::log::Error("Null here");
}

void BotOnlineController::OnlineSwapBody(const std::string& newFishId) {
    // An id missing from the catalogue ends the swap before the skill checks. Those checks go
    // through SendId, so only the master raises them.
    if (!relay::ApplySwapBody(*this, newFishId)) return;
    CheckPassiveSkillWhenLevelUp();
    CheckPassiveSkill();
}

void BotOnlineController::OnDirectionReponse(const FishMoveMessage& m) {
    if (relay::IsMaster()) return;
    // On a follower Move raises nothing, so replaying a message does not echo it back to the room.
    Move(m.direction, m.angle);
    relay::DeadReckon(*this, m, online::kBotCatchUpTime);
}

void BotOnlineController::OnRushReponse(const FishRushMessage& m) {
    if (!relay::IsMaster()) Rush(m.isActive);
}

void BotOnlineController::OnlineFunctionKilled(OnlineFish* killer) {
    // A kill by a fish that is already dead online is dropped. A null killer goes on, and
    // dynamic_cast leaves it null.
    if (killer && killer->IsOnlineDead()) return;
    // The base death shows the remains 0.2 s later; the host's clean-up follows them.
    BotController::Killed(dynamic_cast<MatchFish*>(killer));
    // The id is copied into the callback, which therefore does not need this bot when it runs; the
    // host is looked up again then, as it may have gone.
    std::string id = BotID;
    Invoke("CleanBot", 0.2f, [id] {
        if (PlayerOnlineManager* h = relay::Host()) h->CleanBot(id);
    });
}

void BotOnlineController::OnOwnershipTransfered() {
    if (auto* r = fishRenderer.Get()) r->MultiplayerSync(this, relay::IsMaster());
}

void BotOnlineController::ReturnToPool() {
    CheckSkillBladeEffect(1000);
    FishBehavior::ReturnToPool();
}

void BotOnlineController::OnDestroy() {
    // During a scene unload the host can be gone before the bot, hence the check.
    if (PlayerOnlineManager* h = relay::Host()) h->RemoveBot(BotID);
}
