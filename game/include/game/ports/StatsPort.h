#pragma once
// Statistics events with attributes, as the match sends them. The SDK layer provides it for
// the run; the null default drops the events.
#include <string>
#include <utility>
#include <vector>

#include "engine/Port.h"

struct StatsPort {
    static constexpr const char* PortName = "StatsPort";
    virtual ~StatsPort() = default;

    // YtAnalysis.OnTjCustom(eventId, attributes), attributes in the given order.
    virtual void TrackEvent(const std::string& eventId,
                            const std::vector<std::pair<std::string, std::string>>& attributes) {}
};
