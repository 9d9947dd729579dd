#pragma once
// The wire records of a room match: the move, rush and kill arrays and the JSON fish record.
// Names and order are the wire format. Every parse of peer content is defensive: a record
// whose elements are missing or of the wrong type is refused (false / nothing) and logged,
// never half-applied.
#include <optional>
#include <string>

#include "arena/fish/FishBase.h"
#include "data/config/BotLevelConfig.h"
#include "engine/Json.h"
#include "engine/Math.h"

struct FishMoveMessage {
    std::string userId;
    engine::Vector2 direction;
    float angle = 0;
    engine::Vector2 curPosition;
    float curAngle = 0;
    float curSpeed = 0;
    double serverTime = 0;

    engine::Json ToData() const;
    bool ParseData(const engine::Json& data);
    std::string ToString() const { return ToData().dump(); }
};

struct FishRushMessage {
    std::string userId;
    bool isActive = false;
    double serverTime = 0;

    engine::Json ToData() const;
    bool ParseData(const engine::Json& data);
    std::string ToString() const { return ToData().dump(); }
};

struct FishKillMessage {
    engine::Vector2 curPostion;
    float curAngle = 0;
    double serverTime = 0;

    engine::Json ToData() const;
    bool ParseData(const engine::Json& data);
    std::string ToString() const { return ToData().dump(); }
};

namespace online::wire {

// The ranges a peer's numbers must keep. A value outside is refused and logged like a
// malformed record, so no peer number reaches a conversion or a sum it could overflow.
// A fish's point total: never negative, and far enough inside int that rounding a row
// and adding accepted gains stay defined.
inline constexpr double kMaxPointTotal = 1.0e8;
// Points gained in one event: never negative.
inline constexpr int kMaxPointGain = 1000000;
// A round trip in ms: never negative, at most a minute (the hand-over subtracts two).
inline constexpr int kMaxPingMs = 60000;
// World coordinates: far beyond any map's bounds.
inline constexpr float kMaxCoordinate = 1.0e5f;
// A fish's final speed, either way, in world units a second.
inline constexpr float kMaxSpeed = 1.0e3f;
// A bot level's decision intervals, in seconds.
inline constexpr float kMaxBotInterval = 60.0f;

// 2- and 3-vectors travel as arrays of floats.
engine::Json Vec2(engine::Vector2 v);
engine::Json Vec3(engine::Vector3 v);
std::optional<engine::Vector2> ReadVec2(const engine::Json& j);
std::optional<engine::Vector3> ReadVec3(const engine::Json& j);
// The element at i of an event's content when it is a string; nothing otherwise.
std::optional<std::string> StringAt(const engine::Json& content, std::size_t i);
// The element at i when it is an integer within [min, max]; nothing otherwise.
std::optional<int> IntAt(const engine::Json& content, std::size_t i, int min, int max);

// The fish record as JSON text, its members in wire order.
std::string FishRecordJson(const FishBaseMultiplayer& record);
// The record from peer text; nothing (logged, naming `what`) unless it is an object whose
// PlayerID is a non-empty string and whose numbers keep their ranges (Point within
// [0, kMaxPointTotal], pingValue within [0, kMaxPingMs], the position's coordinates within
// kMaxCoordinate). Members of the wrong type keep their defaults.
std::optional<FishBaseMultiplayer> ParseFishRecord(const std::string& text, const char* what);
// The record turned back into a match record. A fish or blade id missing from the catalogue
// gives the catalogue's default fish or blade (logged), never an empty one.
FishBase GetFishBase(const FishBaseMultiplayer& record);
// The bot level record of event 26; nothing when it does not parse or a number is out of
// range (intervals within [0, kMaxBotInterval], the range within kMaxCoordinate, chances
// within [0, 1], a known first target).
std::optional<BotLevelBase> ParseBotLevel(const std::string& text);

}  // namespace online::wire
