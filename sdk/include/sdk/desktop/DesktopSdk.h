#pragma once
// The desktop stand-in of the publisher's native SDK: the classes the game's bridge loads
// by name, whose methods do what the SDK does on a phone and answer asynchronous requests
// by messages to the managers' scene objects on a later frame. Its behaviour comes from
// SdkConfig ("sdk.json").
#include <map>
#include <set>
#include <string>

#include "engine/Object.h"
#include "engine/bridge/NativeValue.h"

namespace engine {
class NativeObject;
}
#include "sdk/desktop/SdkConfig.h"

class DesktopAdPanel;

class DesktopSdk {
public:
    static constexpr const char* kActivityName = "skewersea.desktop.GameActivity";

    static DesktopSdk& Instance();

    // Registers the SDK's bridge class and the current activity with this behaviour.
    void Install(const SdkConfig& config);
    // The same with the data folder's sdk.json.
    void Install();
    // Takes the classes away again.
    void Uninstall();
    bool IsInstalled() const { return installed_; }

    const SdkConfig& config() const { return config_; }
    SdkConfig& config() { return config_; }

    // The full-screen ad on show, or nothing.
    DesktopAdPanel* ShowingAd() const;
    // Placements with an open native area.
    const std::set<std::string>& OpenNativeAreas() const { return nativeAreas_; }
    bool HasGameSystemUrl() const { return !gameSystemUrl_.empty(); }
    const std::string& AccountId() const { return accountId_; }
    // The scene name last sent with setSceneName.
    const std::string& SceneName() const { return sceneName_; }

private:
    DesktopSdk() = default;
    void RegisterMethods();
    void RegisterCoreServices(engine::NativeObject& c);
    bool IsAdReady(const std::string& placement) const;
    void OpenAd(const std::string& placement);
    void AnswerAd(const std::string& placement, int adResult) const;
    void OpenPage(const std::string& what, const std::string& url) const;

    SdkConfig config_;
    bool installed_ = false;
    double startReal_ = 0;
    std::string gameSystemUrl_;
    std::string accountId_;
    std::string reportedUserData_;
    std::string sceneName_;
    std::set<std::string> nativeAreas_;
    engine::Ref<DesktopAdPanel> showing_;
};
