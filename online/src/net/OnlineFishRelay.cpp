/*
 * Holds the steps shared by online fish: finding the match's PlayerOnlineManager, sending events
 * through its room, building messages and records from a fish, and applying a body swap or a
 * position correction to one. Role, user id, server time and sending all go through Host, which
 * searches again on each call. Without a host they give false or 0 or send nothing, so such a
 * client does not count as master.
 */
#include "online/net/OnlineFishRelay.h"

#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/PlayerOnlineManager.h"

namespace online::relay {

PlayerOnlineManager* Host() {
    auto* m = engine::GameObject::FindObjectOfType<PlayerOnlineManager>();
    return m;
}

bool IsMaster() {
    PlayerOnlineManager* h = Host();
    return h && h->Room()->IsMaster();
}

bool IsLocalUser(const std::string& userId) {
    PlayerOnlineManager* h = Host();
    // An empty id is refused first, or it would match a local user id that is still empty.
    return h && !userId.empty() && h->Room()->LocalUserId() == userId;
}

double ServerTime() {
    PlayerOnlineManager* h = Host();
    return h ? h->Room()->ServerTime() : 0;
}

void Raise(uint8_t code, const engine::Json& content, online::ReceiverGroup group) {
    if (PlayerOnlineManager* h = Host()) h->Room()->Raise(code, content, group);
}

FishMoveMessage MoveOf(const FishBehavior& fish, const std::string& id, std::optional<float> angle) {
    FishMoveMessage m;
    m.userId = id;
    m.direction = fish.CurDirection;
    m.angle = angle.value_or(0);
    m.curPosition = fish.transform().position();
    m.curAngle = fish.CurAngle;
    // The speed sent is the effective one, since the receiver extrapolates with it: 5 with a bonus
    // of 2 and a penalty of 1 goes out as 6.
    m.curSpeed = fish.CurSpeed + fish.plusSpeed - fish.negativeSpeed;
    // The server's clock is shared, so the receiver can work out the message's age from this
    // stamp.
    m.serverTime = ServerTime();
    return m;
}

FishRushMessage RushOf(const FishBehavior& fish, const std::string& id) {
    return FishRushMessage{id, fish.isRushing, ServerTime()};
}

FishBaseMultiplayer RecordOf(const MatchFish* fish) {
    // A fish of another class gives a record with only its id filled in, and null gives a default
    // record, so callers may pass a null killer.
    if (auto* f = dynamic_cast<const FishBehavior*>(fish)) return f->Data.GetFishBaseForMultiplayer();
    FishBaseMultiplayer r;
    if (fish) r.PlayerID = fish->FishId();
    return r;
}

void SendSpawn(const FishBehavior& fish, const std::string& id, SkillEnum skill) {
    engine::Vector3 at = fish.transform().position();
    // Only the forward dart needs a direction; other skills send a zero vector, which keeps the
    // event at four elements.
    engine::Vector3 along = skill == SkillEnum::FireDartPerKill ? engine::Vector3(fish.CurDirection) : engine::Vector3();
    Raise(MultiplayerManager::FishPassiveSkillSpawnObject,
          engine::Json::array({id, static_cast<int>(skill), wire::Vec3(at), wire::Vec3(along)}), online::ReceiverGroup::All);
}

std::optional<std::string> PickSwapFish() {
    auto* cfg = GameConfigManager::TryInstance();
    auto* data = UserDataService::TryInstance();
    if (!cfg) return std::nullopt;
    std::vector<std::string> locked, unlocked;
    // Without user data each fish counts as locked, so the pick is then made from the whole
    // catalogue.
    for (const FishData& f : cfg->FishDataConfig.FishDatas)
        (data && data->IsFishUnlocked(f.Id) ? unlocked : locked).push_back(f.Id);
    auto& rng = engine::Random::Global();
    // Locked fish are preferred; the unlocked ones are used only when none is locked. The upper
    // bound is exclusive, so the size itself is not drawn.
    if (!locked.empty()) return locked[rng.Range(0, static_cast<int>(locked.size()))];
    if (unlocked.size() < 2) return std::nullopt;
    // The first unlocked fish is left out: with three the index is 1 or 2. That is why at least
    // two are needed.
    return unlocked[rng.Range(1, static_cast<int>(unlocked.size()))];
}

bool ApplySwapBody(FishBehavior& fish, const std::string& newFishId) {
    auto* cfg = GameConfigManager::TryInstance();
    auto found = cfg ? cfg->FishDataConfig.GetFishById(newFishId) : std::nullopt;
    // The id comes from a room event, so it is looked up before anything is changed; an unknown
    // one leaves the fish as it was.
    if (!found) {
        engine::log::Error("OnlineSwapBody:: fish \"{}\" is not in the catalogue; the body stays", newFishId);
        return false;
    }
    fish.Data.FishData = *found;
    auto* data = UserDataService::TryInstance();
    // Speed and energy are kept apart from the catalogue data, so they are set again for the new
    // body, energy to its full value.
    fish.CurSpeed = found->MoveSpeed * (data ? data->GetScaleSpeed() : 1.0f);
    fish.CurEnergy = static_cast<float>(found->MaxEnergy);
    if (auto* r = fish.fishRenderer.Get()) r->ChangeBody(found->Id);
    return true;
}

void DeadReckon(FishBehavior& fish, const FishMoveMessage& m, float catchUp) {
    // Uses the fish's position at this moment, so it has to run when the message is handled, not
    // later with a stored result.
    float speed = DeadReckoningSpeed(m, ServerTime(), fish.transform().position());
    fish.LatencyFishPos(speed, catchUp);
}

}  // namespace online::relay
