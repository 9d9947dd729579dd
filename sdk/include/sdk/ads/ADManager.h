#pragma once
// The game side of the SDK's advertising: readiness, opening rewarded, full-screen and
// native ads by placement, the result callback of each placement until the SDK's result
// message, and the sound muted while an ad plays.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "sdk/ads/ADParam.h"
#include "sdk/bridge/YtSingleton.h"

namespace engine::ui {
class RectTransform;
class Canvas;
}  // namespace engine::ui

class ADBase {
public:
    virtual ~ADBase() = default;
    virtual void init() {}
    virtual bool IsAdReady(const std::string& adName) { return false; }
    virtual void OpenAd(const std::string& adName) {}
    virtual void OpenYsAd(const std::string& adName, int width, int height, int x, int y) {}
    virtual void CloseAd(const std::string& adName) {}
};
std::unique_ptr<ADBase> MakeADAndroid();

class ADManager : public Yt::Extend::MonoSingleton<ADManager, ADBase> {
public:
    using ADCallback = std::function<void(ADResult, const ADParam*)>;
    using AdStartCallback = std::function<void(bool started, const std::string& positionName)>;

    void init() override;

    bool IsAdReady(const std::string& adName);
    void OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun = nullptr);
    void CloseAd(const std::string& adName);
    void AddCallBackFun(const std::string& positionName, ADCallback callBackFun);
    void AddPlayCallBackFun(const std::string& positionName, AdStartCallback callBackFun);
    bool HasCallBack(const std::string& positionName) const { return callFunDt.count(positionName) > 0; }

    // Native ads in a rectangle of a screen.
    static engine::ui::Canvas* FindRootCanvas(engine::ui::RectTransform* rect);
    void ConvertNativeParam(engine::ui::RectTransform* rect, float& x, float& y, float& width, float& height,
                            float& winWidth, float& winHeight);
    void OpenYsAd(engine::ui::RectTransform* rect, const std::string& adName);
    void OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                  float winSizeH);
    void OpenYsAdWhenReady(engine::ui::RectTransform* rect, const std::string& positionName);
    bool IsWaitingForReady(const std::string& positionName) const { return ysEnumDics.count(positionName) > 0; }

    // Answers of the native side.
    void VideoCallBack(const std::string& param);
    void AdStart(const std::string& param);

protected:
    void Awake() override;

private:
    engine::Routine ExecuteWhenAdReady(std::string positionName, std::function<void()> callback);
    void RunResult(const std::string& adName, ADResult result, const ADParam* param);

    std::map<std::string, ADCallback> callFunDt;
    std::map<std::string, AdStartCallback> callOnShowFunDt;
    std::map<std::string, engine::RoutineHandle> ysEnumDics;
};

// The ad bridge component on the YtManager object: it only registers itself.
class YtAdBridge : public engine::Component {
public:
    static inline engine::Ref<YtAdBridge> Instance;

protected:
    void Awake() override { Instance = this; }
};
