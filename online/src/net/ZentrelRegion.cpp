/*
 * Reads the saved region from player prefs and turns a region token into a service address.
 */
#include "online/net/ZentrelRegion.h"

#include <algorithm>
#include <string_view>

#include "data/player/PlayerPrefsHelper.h"
#include "engine/Log.h"

namespace {
// Built on first use, so it is ready whenever SetRunEndpoint or Endpoint is called.
std::string& RunEndpoint() {
    static std::string endpoint;
    return endpoint;
}
}  // namespace

bool ZentrelRegion::IsKnown(const std::string& token) {
    return std::any_of(ListRegion.begin(), ListRegion.end(), [&](const char* t) { return token == t; });
}

std::string ZentrelRegion::LastRegion() {
    std::string token = PlayerPrefsHelper::GetString(kLastRegionKey, "");
    if (IsKnown(token)) return token;
    engine::log::Error("ZentrelRegion:: unknown saved region \"{}\"; the service picks", token);
    return "";
}

std::string ZentrelRegion::Endpoint(const std::string& token) {
    // A run endpoint overrides the saved address of every token until it is set back to empty.
    if (!RunEndpoint().empty()) return RunEndpoint();
    std::string address = PlayerPrefsHelper::GetString(kSettingPrefix + token, kLoopbackService);
    // A key saved as empty also falls back to the loopback service.
    return address.empty() ? std::string(kLoopbackService) : address;
}

void ZentrelRegion::SetRunEndpoint(const std::string& endpoint) { RunEndpoint() = endpoint; }
