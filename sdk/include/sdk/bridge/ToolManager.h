#pragma once
// The SDK utility manager: vibration, toasts, key handling and quitting the application.
#include <memory>
#include <string>

#include "sdk/bridge/YtSingleton.h"

class ToolBase {
public:
    virtual ~ToolBase() = default;
    virtual void init() {}
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(int64_t milliseconds) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(const std::string& text) {}
    virtual std::string HexUnicodeToStr(const std::string& text) { return ""; }
};
std::unique_ptr<ToolBase> MakeToolAndroid();

class ToolManager : public Yt::Extend::MonoSingleton<ToolManager, ToolBase> {
public:
    void init() override;
    void ShockPhone();
    void ShockPhoneTime(int64_t milliseconds);
    // The application ends (on the desktop: pause notification, then quit).
    void ApplicationExit();
    void SetKeyEnable();
    void ShowToast(const std::string& text);
    std::string HexUnicodeToStr(const std::string& text);
    // True when the text parses as JSON.
    static bool IsJson(const std::string& text);
};
