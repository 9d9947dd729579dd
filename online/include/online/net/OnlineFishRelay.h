#pragma once
// What the networked player fish and bot share: the master's relays of a fish's game events,
// the receiving side's dead reckoning, and the body swap.
#include <optional>
#include <string>

#include "arena/fish/FishBehavior.h"
#include "online/net/OnlineFish.h"
#include "online/net/RoomLink.h"

class PlayerOnlineManager;

namespace online::relay {

// The host of the current room match, or null outside one.
PlayerOnlineManager* Host();
bool IsMaster();
bool IsLocalUser(const std::string& userId);
double ServerTime();
void Raise(uint8_t code, const engine::Json& content, online::ReceiverGroup group);

FishMoveMessage MoveOf(const FishBehavior& fish, const std::string& id, std::optional<float> angle);
FishRushMessage RushOf(const FishBehavior& fish, const std::string& id);
// The wire record of any match fish (a fish of the arena, or an empty record with its id).
FishBaseMultiplayer RecordOf(const MatchFish* fish);
// Event 42 for the fish: skill 5, 6 or 21 at its position, along its direction for 6.
void SendSpawn(const FishBehavior& fish, const std::string& id, SkillEnum skill);
// The master's pick for a body swap: a locked fish when any is locked, else an unlocked one
// other than the first; nothing when the catalogue has too few fish.
std::optional<std::string> PickSwapFish();
// Applies a swap on this client; false when the fish id is not in the catalogue.
bool ApplySwapBody(FishBehavior& fish, const std::string& newFishId);
// The catch-up of a received move over `catchUp` seconds.
void DeadReckon(FishBehavior& fish, const FishMoveMessage& m, float catchUp);

}  // namespace online::relay
