#pragma once
// The room's event table as the game reads it: compiled from server/events.json, the file
// the room service applies too. Each event has a code, a constant name, who may send it and
// the element types of its content. The client applies the sender rules to every event it
// receives (a service that forwards a forged one changes nothing here).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/Json.h"
#include "online/net/RoomEventTable.h"

enum class RoomEventSender {
    Anyone,  // every client
    Master,  // only the room's current master client
    Owner,   // anyone, but content element 0 is the sender's own user id
};

struct RoomEventRule {
    uint8_t code = 0;
    const char* name = "";
    RoomEventSender sender = RoomEventSender::Anyone;
    const char* payload = "";  // element types joined by commas: string, json, int, number, bool, vec2, vec3
};

namespace room_events {

// Every event of the table, in the table's order.
std::span<const RoomEventRule> Rules();
// The rule of a code; nothing for a code outside the table (the game has no handler for it).
const RoomEventRule* Find(int code);

// Why an event may not be handled as coming from `senderActor`, or nothing when it may.
// `userIdOf` answers an actor's user id (asked only for owner-named events).
std::optional<std::string> SenderRefusal(int code, const engine::Json& content, int senderActor, int masterActor,
                                         const std::function<std::optional<std::string>(int actor)>& userIdOf);

// Why `content` lacks the event's payload shape, or nothing when it has it (more elements
// than listed are allowed).
std::optional<std::string> PayloadMismatch(const RoomEventRule& rule, const engine::Json& content);

}  // namespace room_events
