#pragma once
// The game's only entry for statistics: one custom event per call, sent through TjManager
// and written to the log.
#include <map>
#include <string>

namespace QMClient::YtSDKBridge {

class YtAnalysis {
public:
    static void OnTjCustom(const std::string& eventId);
    static void OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value);
    static void OnTjCustom(const std::string& eventId, const std::map<std::string, std::string>& dic);
};

}  // namespace QMClient::YtSDKBridge

using QMClient::YtSDKBridge::YtAnalysis;
