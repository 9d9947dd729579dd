// The room service's framing: what the client sends, and what it makes of what arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/RoomWire.h"

using engine::Json;
namespace wire = engine::net::wire;

namespace {
// Taking ints lets callers write values above 0x7f without a cast, and building the string byte by
// byte keeps zero bytes that a C string literal would end at.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}
// Wraps the number 1 in `depth` arrays of one element: a depth of 3 gives 91 91 91 01.
std::string Nested(int depth) {
    std::string s(static_cast<size_t>(depth), static_cast<char>(0x91));  // fixarray of one
    s.push_back(0x01);
    return s;
}
}  // namespace

TEST(RoomWireTest, RoomMessagesRoundTrip) {
    Json payload{{"c", 44}, {"d", Json::array({"u1", Json::array({0.5, -1.0}), 0, 3.25})}, {"g", 1}};
    std::string frame = wire::EncodeRoomData("ev", payload);
    // The frame starts with the message code 13 and then the type as a MessagePack string: 0xa2
    // announces two bytes, "ev".
    EXPECT_EQ(frame.substr(0, 4), Bytes({13, 0xa2, 'e', 'v'}));
    wire::Frame f;
    std::string error;
    ASSERT_TRUE(wire::DecodeFrame(frame, f, error)) << error;
    EXPECT_EQ(f.code, wire::RoomData);
    EXPECT_EQ(f.type, "ev");
    ASSERT_TRUE(f.payload.has_value());
    EXPECT_EQ(*f.payload, payload);
    // Decodes into the frame that still holds the previous payload, so the check below also shows
    // that DecodeFrame clears what an earlier call left. A null payload is sent as no payload at
    // all.
    ASSERT_TRUE(wire::DecodeFrame(wire::EncodeRoomData("t", Json()), f, error));
    EXPECT_FALSE(f.payload.has_value());
}

TEST(RoomWireTest, LibraryFramesDecode) {
    // The expected fields for each frame; those a frame kind does not carry stay empty or 0. In
    // the error case 0xcd marks a 16-bit number whose bytes 0a 02 are read low byte first, giving
    // 0x020a = 522. A message whose type is the number 5 is reported as "i5".
    struct Case {
        const char* name;
        std::string bytes;
        uint8_t code;
        std::string type, token, serializer, errorMessage;
        int errorCode;
    } cases[] = {
        {"join", Bytes({10, 3, 'a', 'b', 'c', 4, 'n', 'o', 'n', 'e', 0}), wire::JoinRoom, "", "abc", "none", "", 0},
        {"error with a little-endian code", Bytes({11, 0xcd, 0x0a, 0x02, 0xa2, 'n', 'o'}), wire::Error, "", "", "", "no", 522},
        {"numbered message", Bytes({13, 0x05}), wire::RoomData, "i5", "", "", "", 0},
        {"str8 type", std::string("\x0d\xd9\x02hi", 5), wire::RoomData, "hi", "", "", "", 0},
        {"ping", Bytes({18}), wire::Ping, "", "", "", "", 0},
    };
    for (const auto& c : cases) {
        wire::Frame f;
        std::string error;
        ASSERT_TRUE(wire::DecodeFrame(c.bytes, f, error)) << c.name << ": " << error;
        EXPECT_EQ(f.code, c.code) << c.name;
        EXPECT_EQ(f.type, c.type) << c.name;
        EXPECT_EQ(f.reconnectionToken, c.token) << c.name;
        EXPECT_EQ(f.serializer, c.serializer) << c.name;
        EXPECT_EQ(f.errorMessage, c.errorMessage) << c.name;
        EXPECT_EQ(f.errorCode, c.errorCode) << c.name;
    }
}

TEST(RoomWireTest, BrokenFramesAreRefusedNeverTrusted) {
    // These two sit on either side of the depth limit: five levels past it must be refused, one
    // level below it must still decode. The second guards against a limit that is too strict.
    std::string deep = Bytes({13, 0xa1, 'x'}) + Nested(wire::kMaxPayloadDepth + 5);
    std::string ok = Bytes({13, 0xa1, 'x'}) + Nested(wire::kMaxPayloadDepth - 1);
    // Several entries announce more than they hold. The 0xdd array claims 0x7fffffff elements with
    // no bytes after the count, so the length has to be checked against the remaining input before
    // it is used to reserve memory or to read.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"empty", ""},
        {"join cut short", Bytes({10, 9, 'a'})},
        {"error without text", Bytes({11, 0x05})},
        {"message without a type", Bytes({13})},
        {"type longer than the frame", Bytes({13, 0xa9, 'a'})},
        {"payload cut short", Bytes({13, 0xa1, 'x', 0x92, 0x01})},
        {"array claiming more than the bytes", Bytes({13, 0xa1, 'x', 0xdd, 0x7f, 0xff, 0xff, 0xff})},
        {"string claiming more than the bytes", Bytes({13, 0xa1, 'x', 0xdb, 0x7f, 0xff, 0xff, 0xff, 'a'})},
        {"trailing bytes", Bytes({13, 0xa1, 'x', 0x01, 0x02})},
        {"unknown byte", Bytes({13, 0xa1, 'x', 0xc1})},
        {"map with a non-text key", Bytes({13, 0xa1, 'x', 0x81, 0x01, 0x02})},
        {"nested past the limit", deep},
    };
    for (const auto& [name, bytes] : broken) {
        wire::Frame f;
        std::string error;
        EXPECT_FALSE(wire::DecodeFrame(bytes, f, error)) << name;
        // A refusal must also say why, so an empty error text fails the case.
        EXPECT_FALSE(error.empty()) << name;
    }
    wire::Frame f;
    std::string error;
    EXPECT_TRUE(wire::DecodeFrame(ok, f, error)) << error;
}
