#include "sdk/bridge/AndroidBridge.h"

engine::NativeValue AndroidBridge::Box(const std::map<std::string, std::string>* m) {
    if (!m) return std::monostate{};
    engine::NativeMap out;
    for (auto& [k, v] : *m) out.emplace_back(k, v);
    return out;
}

void AndroidBridge::OnSingletonInit() {
    auto& registry = engine::NativeClassRegistry::Instance();
    try {
        androidBridgeClass = registry.LoadClass(kBridgeClass);
    } catch (const engine::NativeError&) {
        engine::log::Warn("AndroidBridge:OnsingletonInit can't find 'com.tarnell.game.AndroidBridge'");
    }
    if (!androidBridgeClass) {
        try {
            androidBridgeClass = registry.LoadClass(kFallbackClass);
        } catch (const engine::NativeError&) {
            engine::log::Warn("AndroidBridge:OnsingletonInit can't find 'androidx.appcompat.app.nat.vm.AB'");
        }
    }
    curActivity = registry.CurrentActivity();
    if (!curActivity) throw engine::NativeError(engine::NativeError::Kind::MissingObject, "AndroidManger curActivity is null !");
}

engine::NativeValue AndroidBridge::Dispatch(const std::string& method, const engine::NativeArgs& args) {
    if (androidBridgeClass) return androidBridgeClass->Call(method, args);
    if (curActivity) return curActivity->Call(method, args);
    throw engine::NativeError(engine::NativeError::Kind::MissingObject, "no bridge class nor activity for " + method);
}
