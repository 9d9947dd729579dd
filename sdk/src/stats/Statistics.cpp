// Statistics: YtAnalysis, TjManager and the bridge implementation.
#include "engine/Json.h"
#include "engine/Log.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/stats/TjManager.h"
#include "sdk/stats/YtAnalysis.h"

namespace {

// Forwards each overload to the native side under the same method name, so the arguments alone
// tell the three forms apart. init is not overridden, so TjManager::init runs the one from TjBase.
class TjAndroid final : public TjBase {
public:
    void TJCustomEvent(const std::string& eventId) override { SafeNativeCall("TJ", "TJCustomEvent", eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label) override {
        SafeNativeCall("TJ", "TJCustomEvent", eventId, label);
    }
    void TJCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes) override {
        SafeNativeCall("TJ", "TJCustomEvent", eventId, attributes);
    }
};

// For the log line only: nothing is escaped. The map sorts by key, so b=2 and a=1 give "a:1,b:2".
std::string Pairs(const std::map<std::string, std::string>& dic) {
    std::string out;
    for (auto& [k, v] : dic) {
        if (!out.empty()) out += ",";
        out += k + ":" + v;
    }
    return out;
}

}  // namespace

std::unique_ptr<TjBase> MakeTjAndroid() { return std::make_unique<TjAndroid>(); }

// Must run before the TJCustomEvent methods, which use mInterface without a check. Later calls do
// nothing, so the interface is created and initialised once.
void TjManager::init() {
    if (!mInterface) {
        mInterface = MakeTjAndroid();
        mInterface->init();
    }
}
void TjManager::TJCustomEvent(const std::string& eventId) { mInterface->TJCustomEvent(eventId); }
void TjManager::TJCustomEvent(const std::string& eventId, const std::string& label) {
    mInterface->TJCustomEvent(eventId, label);
}
void TjManager::TJCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes) {
    mInterface->TJCustomEvent(eventId, attributes);
}

// Dumping each key and value through Json adds the quotes and escapes, so a quote inside a value
// doesn't end the string. An empty map gives "{}".
std::string TjManager::AttributesText(const std::map<std::string, std::string>& attributes) {
    std::string out = "{";
    bool first = true;
    for (auto& [k, v] : attributes) {
        if (!first) out += ",";
        first = false;
        out += engine::Json(k).dump() + ":" + engine::Json(v).dump();
    }
    return out + "}";
}

namespace QMClient::YtSDKBridge {

void YtAnalysis::OnTjCustom(const std::string& eventId) {
    // Without a TjManager the event is not sent, but it is still logged.
    if (auto* tj = TjManager::Instance()) tj->TJCustomEvent(eventId);
    engine::log::Error("Qm埋点    {}", eventId);
}

void YtAnalysis::OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value) {
    // Wraps the pair in a map, so a single attribute takes the same route and log format as many.
    OnTjCustom(eventId, std::map<std::string, std::string>{{key, value}});
}

void YtAnalysis::OnTjCustom(const std::string& eventId, const std::map<std::string, std::string>& dic) {
    if (auto* tj = TjManager::Instance()) tj->TJCustomEvent(eventId, dic);
    engine::log::Error("Qm埋点    {} = {}", eventId, Pairs(dic));
}

}  // namespace QMClient::YtSDKBridge
