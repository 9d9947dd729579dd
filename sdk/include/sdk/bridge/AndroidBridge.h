#pragma once
// The one door from the game to the publisher SDK's native bridge class: static methods of
// that class called by name with boxed arguments and typed results; when the class cannot
// be loaded, the same methods on the current activity. Failures surface as NativeError.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "sdk/bridge/YtSingleton.h"

class AndroidBridge : public Yt::Extend::Singleton<AndroidBridge> {
public:
    static constexpr const char* kBridgeClass = "com.tarnell.game.AndroidBridge";
    static constexpr const char* kFallbackClass = "androidx.appcompat.app.nat.vm.AB";

    std::shared_ptr<engine::NativeObject> curActivity;
    std::shared_ptr<engine::NativeObject> androidBridgeClass;

    // CallFun("openAd", name); CallFun<bool>("isAdReady", name)
    template <class R = void, class... A>
    R CallFun(const std::string& method, const A&... args) {
        engine::NativeValue v = Dispatch(method, engine::NativeArgs{Box(args)...});
        if constexpr (!std::is_void_v<R>) return engine::NativeCast<R>(v);
    }

    // Methods of the activity object itself; without one nothing happens and a typed call
    // answers the type's default.
    template <class R = void, class... A>
    R CallActivityFun(const std::string& method, const A&... args) {
        if (!curActivity) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        engine::NativeValue v = curActivity->Call(method, engine::NativeArgs{Box(args)...});
        if constexpr (!std::is_void_v<R>) return engine::NativeCast<R>(v);
    }

    // Boxing of the argument kinds the SDK layer passes.
    static engine::NativeValue Box(const std::string& s) { return s; }
    static engine::NativeValue Box(const char* s) { return std::string(s ? s : ""); }
    static engine::NativeValue Box(bool b) { return b; }
    static engine::NativeValue Box(int i) { return i; }
    static engine::NativeValue Box(int64_t l) { return l; }
    static engine::NativeValue Box(double d) { return d; }
    static engine::NativeValue Box(float f) { return static_cast<double>(f); }
    static engine::NativeValue Box(const engine::NativeMap& m) { return m; }
    // A dictionary travels as a filled map, in the dictionary's order; absent as no object.
    static engine::NativeValue Box(const std::map<std::string, std::string>* m);
    static engine::NativeValue Box(const std::map<std::string, std::string>& m) { return Box(&m); }

protected:
    void OnSingletonInit() override;

private:
    friend class Yt::Extend::Singleton<AndroidBridge>;
    AndroidBridge() = default;
    engine::NativeValue Dispatch(const std::string& method, const engine::NativeArgs& args);
};

// A bridge call from a platform class: a failure is logged under the tag and answers the
// type's default (nothing, "", false, 0) instead of reaching the game.
template <class R = void, class... A>
R SafeNativeCall(const char* tag, const std::string& method, const A&... args) {
    try {
        return AndroidBridge::Instance().CallFun<R>(method, args...);
    } catch (const engine::NativeError& e) {
        engine::log::Error("{}: native call {} failed: {}", tag, method, e.what());
        if constexpr (!std::is_void_v<R>) return R{};
    }
}
