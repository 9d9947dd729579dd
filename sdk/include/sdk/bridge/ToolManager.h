#pragma once
// The SDK utility manager: vibration, toasts, key handling, quitting the application and
// form posts to web services.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"

#include "sdk/bridge/SdkUtil.h"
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

    using TextCallback = std::function<void(const std::string&)>;
    // The POST of `requestParams` to `url` as a step sequence, not yet started: a reply of
    // status 200 with a body goes to onSuccess, anything else (error text or reply) to onError.
    engine::Routine Request(std::string url, std::string requestParams, TextCallback onSuccess, TextCallback onError);
    // Starts Request on this manager.
    void HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                     TextCallback onError);
    // Streamed requests do not exist on this platform: nothing is sent.
    void StreamRequest() {}
    void HttpStreamRequest() {}
    static std::string DictionaryToJson(const std::map<std::string, std::string>& map);
    // True when the text parses as JSON.
    static bool IsJson(const std::string& text);

    // The utility library's functions (forms in SdkUtil.h).
    static std::string Md5(const std::string& text) { return YtDll::Md5(text); }
    static std::string GenSign(const std::string& appKey, const YtDll::Dic& map) { return YtDll::GenSign(appKey, map); }
    static std::string Base64Encode(const std::string& text) { return YtDll::Base64Encode(text); }
    static std::string DicToString(const YtDll::Dic& map) { return YtDll::DicToString(map); }
    static YtDll::Dic StringToDic(const std::string& text) { return YtDll::StringToDic(text); }
    static std::string GetRandomString(int length) { return YtDll::GetRandomString(length); }
    static std::string AesEncrypt(const std::string& data, const std::string& key, const std::string& iv) {
        return YtDll::AesEncrypt(data, key, iv);
    }
    static std::string AesDecrypt(const std::string& data, const std::string& key, const std::string& iv) {
        return YtDll::AesDecrypt(data, key, iv);
    }
    static YtDll::Bytes StreamRequestByte(const std::string& value, int32_t tag) {
        return YtDll::StreamRequestByte(value, tag);
    }
    static std::string StreamResponseString(int32_t tag, const YtDll::Bytes& data) {
        return YtDll::StreamResponseString(tag, data);
    }
};
