#pragma once
// The room service's framing (Colyseus' protocol): the first byte of every WebSocket
// message is its kind; room messages carry a type string and a msgpack payload.
//   JOIN_ROOM  10: [u8 len][reconnection token][u8 len][serializer id][number: handshake length][...]
//   ERROR      11: [number: code][string: message]
//   LEAVE_ROOM 12: (nothing)
//   ROOM_DATA  13: [string: type][msgpack payload, optional]
//   PING       18: (nothing)
// "number" and "string" use the library's own prefixes (msgpack's, with little-endian lengths).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine::net::wire {

enum Code : uint8_t { JoinRoom = 10, Error = 11, LeaveRoom = 12, RoomData = 13, RoomState = 14, RoomStatePatch = 15,
                      RoomDataBytes = 17, Ping = 18 };

// The deepest nesting a peer's payload may have.
inline constexpr int kMaxPayloadDepth = 64;

struct Frame {
    uint8_t code = 0;
    std::string type;                  // RoomData: the message type
    std::optional<engine::Json> payload;  // RoomData: the decoded payload, when it had one
    std::string reconnectionToken;     // JoinRoom
    std::string serializer;            // JoinRoom
    int errorCode = 0;                 // Error
    std::string errorMessage;          // Error
};

// A one-byte frame (the join acknowledgement, a leave request, a ping).
std::string EncodeCode(Code code);
// A room message: type and payload (a null payload sends none).
std::string EncodeRoomData(std::string_view type, const engine::Json& payload);
// Decodes one frame; false with the reason when it is malformed (never throws).
bool DecodeFrame(std::string_view bytes, Frame& out, std::string& error);
// msgpack to JSON, refusing truncated data, trailing bytes and nesting deeper than kMaxPayloadDepth.
std::optional<engine::Json> DecodeMsgpack(std::string_view bytes, std::string& error);

}  // namespace engine::net::wire
