// What the room service (or anything posing as it) sends the room client: one WebSocket
// message as the client decodes it, then the payload walked as the client reads it.
#include "FuzzSupport.h"

#include "engine/net/RoomWire.h"

std::vector<fuzz::Seed> fuzz::Seeds() {
    using engine::Json;
    namespace wire = engine::net::wire;
    std::vector<Seed> out;
    out.push_back({"join", std::string("\x0a\x03" "abc" "\x04" "none" "\x00", 11)});
    out.push_back({"error", std::string("\x0b\xcd\x0a\x02\xa2no", 7)});
    out.push_back({"welcome", wire::EncodeRoomData("welcome", Json{{"actor", 1}, {"userId", "u"}, {"master", 1},
                                                                   {"players", Json::array({Json{{"a", 1}, {"u", "u"}}})}})});
    out.push_back({"event", wire::EncodeRoomData("ev", Json{{"c", 44}, {"d", Json::array({"u", Json::array({0.5, 1})})}, {"a", 2}})});
    out.push_back({"rooms", wire::EncodeRoomData("rooms", Json::array({Json{{"name", "skewersea"}, {"roomId", "123456"}}}))});
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    engine::net::wire::Frame frame;
    std::string error;
    if (engine::net::wire::DecodeFrame(fuzz::Text(data, size), frame, error) && frame.payload) {
        size_t n = frame.payload->dump(-1, ' ', false, engine::Json::error_handler_t::replace).size();
        (void)n;
    }
    return 0;
}
