/*
 * Opens native ads by placement name and brings their results back to the game. OpenAd stores the
 * callbacks under the placement, mutes the listener and calls the platform; the native messages
 * VideoCallBack and AdStart later find, remove and run them. Embedded ads take another path: a UI
 * rectangle is converted to screen pixels, if needed after a coroutine has waited for the
 * placement to be ready. Callbacks and pending waits are kept in maps keyed by placement, so the
 * names must match those the native side reports.
 */
#include "sdk/ads/ADManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/AudioController.h"
#include "sdk/ads/Sound.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/SdkText.h"

namespace {

constexpr const char* kTag = "ADManger";

class ADAndroid final : public ADBase {
public:
    bool IsAdReady(const std::string& adName) override { return SafeNativeCall<bool>(kTag, "isAdReady", adName); }
    void OpenAd(const std::string& adName) override { SafeNativeCall(kTag, "openAd", adName); }
    void OpenYsAd(const std::string& adName, int width, int height, int x, int y) override {
        SafeNativeCall(kTag, "openYsAd", adName, width, height, x, y, 1);
    }
    void CloseAd(const std::string& adName) override { SafeNativeCall(kTag, "closeAd", adName); }
};

// Every step of the ad manager also goes to the SDK's own log.
void AdLog(const std::string& text) {
    if (auto* core = CoreManager::Instance())
        core->Log(kTag, text);
    else
        engine::log::Info("{}: {}", kTag, text);
}

}  // namespace

std::unique_ptr<ADBase> MakeADAndroid() { return std::make_unique<ADAndroid>(); }

const char* ADResultName(ADResult r) {
    switch (r) {
        case ADResult::Success: return "Success";
        case ADResult::Failed: return "Failed";
        default: return "NotReady";
    }
}

std::string ADParam::ToString() const { return engine::json::ToJson(*this); }

// Overwrites the remembered state, so a second call before SoundOpen would remember "paused" and
// the sound would stay off after the ad.
void Sound::SoundMute() {
    engine::log::Error("Sound 保存打开广告前，音效状态");
    audioListennerPause = AudioController::ListenerPaused();
    AudioController::SetListenerPaused(true);
}

// Restores the remembered state rather than always unpausing, so a game that was silent before the
// ad stays silent.
void Sound::SoundOpen() {
    engine::log::Error("Sound 恢复打开广告前，音效状态");
    AudioController::SetListenerPaused(audioListennerPause);
}

void ADManager::init() {
    // The implementation is made once; later calls keep it. Until then IsAdReady is false and open
    // or close requests do not reach the platform.
    if (!mInterface) {
        mInterface = MakeADAndroid();
        mInterface->init();
    }
}

void ADManager::Awake() {
    OnNative("VideoCallBack", [this](const std::string& t) { VideoCallBack(t); });
    OnNative("AdStart", [this](const std::string& t) { AdStart(t); });
}

bool ADManager::IsAdReady(const std::string& adName) { return mInterface && mInterface->IsAdReady(adName); }

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun) {
    AdLog("OpenAd : " + adName);
    // A banner is opened without the readiness check. For other placements the callback gets
    // NotReady with a null record, so callbacks must not assume a record.
    if (!IsAdReady(adName) && adName != "banner") {
        if (callBackFun) callBackFun(ADResult::NotReady, nullptr);
        return;
    }
    if (callBackFun) {
        // Skipped when the listener is already paused, as during a second request, so the state
        // saved by the first one is not replaced by "paused".
        if (!AudioController::ListenerPaused()) Sound::SoundMute();
        AddCallBackFun(adName, std::move(callBackFun));
    }
    // Both callbacks are stored before the platform is called, so a result that arrives during
    // that call finds them.
    if (adStartFun) AddPlayCallBackFun(adName, std::move(adStartFun));
    if (mInterface) mInterface->OpenAd(adName);
}

void ADManager::AddCallBackFun(const std::string& positionName, ADCallback callBackFun) {
    if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    auto it = callFunDt.find(positionName);
    if (it == callFunDt.end()) {
        callFunDt.emplace(positionName, std::move(callBackFun));
        return;
    }
    // A second request before the result: both run on it.
    it->second = [first = std::move(it->second), second = std::move(callBackFun)](ADResult r, const ADParam* p) {
        // Requests run in the order they were made, and both get the same result. Chaining nests,
        // so a third request runs after these two.
        first(r, p);
        second(r, p);
    };
}

void ADManager::AddPlayCallBackFun(const std::string& positionName, AdStartCallback callBackFun) {
    if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    auto it = callOnShowFunDt.find(positionName);
    if (it == callOnShowFunDt.end()) {
        callOnShowFunDt.emplace(positionName, std::move(callBackFun));
        return;
    }
    it->second = [first = std::move(it->second), second = std::move(callBackFun)](bool s, const std::string& p) {
        first(s, p);
        second(s, p);
    };
}

void ADManager::RunResult(const std::string& adName, ADResult result, const ADParam* param) {
    auto it = callFunDt.find(adName);
    // A result nobody waits for leaves the sound alone, which matches OpenAd: it mutes only when a
    // callback is given.
    if (it == callFunDt.end()) return;
    AdLog("ecpm = " + std::to_string(param ? param->ecpm : 0));
    // The sound comes back before the callback runs, so the callback sees the state from before
    // the ad and may itself open another one.
    Sound::SoundOpen();
    ADCallback cb = std::move(it->second);
    callFunDt.erase(it);  // before the call: it may open the placement again
    cb(result, param);
    AdLog("openType = " + (param ? param->openType : std::string()));
}

void ADManager::VideoCallBack(const std::string& param) {
    AdLog("VideoCallBack param = " + param);
    // Six or more '#'-separated parts are dropped without running any callback; shorter text goes
    // on to be read as JSON.
    if (!sdktext::IsBlank(param) && sdktext::Split(param, '#', 7).size() > 5) {
        engine::log::Warn("ADManger: VideoCallBack with more than five parts ignored");
        return;
    }
    ADParam p;
    // Blank text skips parsing and goes on with a default-constructed record.
    if (!sdktext::IsBlank(param) && !engine::json::FromJsonOverwrite(param, p)) {
        // No placement can be read: the SDK shows one ad at a time, so every waiting
        // placement ends, as a failure.
        engine::log::Error("ADManger: VideoCallBack is not a result record; every waiting ad fails");
        std::vector<std::string> waiting;
        // The names are copied first because RunResult erases entries and its callbacks may add
        // new ones, either of which would upset a loop over the map itself.
        for (auto& [name, cb] : callFunDt) waiting.push_back(name);
        for (auto& name : waiting) {
            ADParam failed;
            failed.adName = name;
            RunResult(name, ADResult::Failed, &failed);
        }
        return;
    }
    AdLog("positionName = " + p.adName);
    RunResult(p.adName, p.GetResult(), &p);
}

// Expects the flag and the placement joined by '#': "true#video" runs the start callback of
// "video" with true. Only the exact word "true" counts as started, and without a '#' the placement
// is empty.
void ADManager::AdStart(const std::string& param) {
    AdLog("AdStart param = " + param);
    if (sdktext::IsBlank(param)) return;
    auto parts = sdktext::Split(param, '#', 2);
    bool started = parts[0] == "true";
    std::string position = parts.size() > 1 ? parts[1] : "";
    auto it = callOnShowFunDt.find(position);
    if (it == callOnShowFunDt.end()) return;
    AdStartCallback cb = std::move(it->second);
    // Erased before the call, so the callback can register itself again for the same placement.
    callOnShowFunDt.erase(it);
    cb(started, position);
}

// Climbs from the rect itself through its parents and returns the root of the nearest canvas; null
// for a null rect or when no canvas is found.
engine::ui::Canvas* ADManager::FindRootCanvas(engine::ui::RectTransform* rect) {
    for (engine::Transform* t = rect ? &rect->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::ui::Canvas>()) return c->rootCanvas();
    return nullptr;
}

// Reports the rect and the window in canvas units. With a scale factor of 2, a 1080-pixel-wide
// canvas gives winWidth 540, and a rect whose left edge is at pixel 100 gives x 50.
void ADManager::ConvertNativeParam(engine::ui::RectTransform* rect, float& x, float& y, float& width, float& height,
                                   float& winWidth, float& winHeight) {
    // Cleared first because the caller passes uninitialised floats and the early returns below
    // leave them as they are.
    x = y = width = height = winWidth = winHeight = 0;
    engine::ui::Canvas* root = FindRootCanvas(rect);
    if (!root) return;
    float scale = root->scaleFactor();
    if (scale <= 0) return;
    engine::Rect canvasPx = root->pixelRect();
    engine::Rect r = rect->rect();
    engine::Rect screen = rect->GetScreenRect();  // top-left origin
    width = r.width;
    height = r.height;
    winWidth = canvasPx.width / scale;
    winHeight = canvasPx.height / scale;
    x = screen.x / scale;
    y = screen.y / scale;
    engine::log::Info("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", width, height, x, y,
                      winWidth, winHeight);
}

void ADManager::OpenYsAd(engine::ui::RectTransform* rect, const std::string& adName) {
    float x, y, w, h, ww, wh;
    ConvertNativeParam(rect, x, y, w, h, ww, wh);
    OpenYsAd(adName, w, h, x, y, ww, wh);
}

// Scales canvas units up to screen pixels. On a 1080-pixel-wide screen with winSizeW 540 the
// factor is 2, so width 200 becomes 400 and x 50 becomes 100.
void ADManager::OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                         float winSizeH) {
    AdLog("winSizeW:" + std::to_string(winSizeW) + " winSizeH:" + std::to_string(winSizeH));
    engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
    // Without a canvas the area is empty rather than a division by zero.
    float sx = winSizeW > 0 ? screen.x / winSizeW : 0;
    float sy = winSizeH > 0 ? screen.y / winSizeH : 0;
    // The casts cut off the fraction, so 166.5 becomes 166.
    int pw = static_cast<int>(sx * width), ph = static_cast<int>(sy * height);
    int px = static_cast<int>(sx * x), py = static_cast<int>(sy * y);
    AdLog(fmt::format("openYsAd: w: {}  h:{}  x:{}  y:{}, {},{}", pw, ph, px, py, screen.x, screen.y));
    if (mInterface) mInterface->OpenYsAd(adName, pw, ph, px, py);
}

// Allows one pending wait per placement; a repeated request is logged and dropped until the ad has
// opened or CloseAd cancels the wait.
void ADManager::OpenYsAdWhenReady(engine::ui::RectTransform* rect, const std::string& positionName) {
    if (ysEnumDics.count(positionName)) {
        AdLog("Don't open same positionName repeated!");
        return;
    }
    engine::Ref<engine::ui::RectTransform> target(rect);
    // The entry must exist before the coroutine starts. A ready placement can open inside
    // StartCoroutine and erase it; adding it afterwards would leave a stale entry that blocks
    // later requests.
    ysEnumDics[positionName] = {};
    auto handle = StartCoroutine(ExecuteWhenAdReady(positionName, [this, target, positionName] {
        // The position is measured now, not when the request was made, so layout changes during
        // the wait count. A null target gives an empty area at 0,0.
        OpenYsAd(target.Get(), positionName);
        ysEnumDics.erase(positionName);
    }));
    // It may have opened at once.
    if (auto it = ysEnumDics.find(positionName); it != ysEnumDics.end()) it->second = handle;
}

// Checks once a second with no time limit. The parameters are taken by value because the coroutine
// outlives the call that started it.
engine::Routine ADManager::ExecuteWhenAdReady(std::string positionName, std::function<void()> callback) {
    while (!IsAdReady(positionName)) co_await engine::WaitForSeconds(1);
    AdLog("ExecuteWhenAdReady callback");
    callback();
}

void ADManager::CloseAd(const std::string& adName) {
    AdLog("CloseAd : " + adName);
    // The pending wait is stopped first; otherwise it could open the ad after this close. The
    // platform is told to close either way.
    if (auto it = ysEnumDics.find(adName); it != ysEnumDics.end()) {
        it->second.Stop();
        ysEnumDics.erase(it);
    }
    if (mInterface) mInterface->CloseAd(adName);
}
