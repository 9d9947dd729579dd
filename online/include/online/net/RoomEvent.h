#pragma once
// A numbered room event as its handler receives it.
#include <cstdint>
#include <functional>

#include "engine/Json.h"

struct RoomEvent {
    uint8_t Code = 0;
    // The values array; an empty array when the sender sent something else.
    engine::Json CustomData = engine::Json::array();
    int Sender = 0;
};

using RoomEventHandler = std::function<void(const RoomEvent&)>;
