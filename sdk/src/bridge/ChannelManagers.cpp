// The tool, pay and social managers with their bridge implementations.
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/ui/Canvas.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/PayManager.h"
#include "sdk/bridge/SdkText.h"
#include "sdk/bridge/SocialManager.h"
#include "sdk/bridge/Sys.h"
#include "sdk/bridge/ToolManager.h"

namespace {

class ToolAndroid final : public ToolBase {
public:
    void ShockPhone() override { SafeNativeCall("ToolManager", "shockPhone"); }
    void ShockPhoneTime(int64_t ms) override { SafeNativeCall("ToolManager", "shockPhoneTime", ms); }
    void ApplicationExit() override { SafeNativeCall("ToolManager", "applicationExit"); }
    void SetKeyEnable() override { SafeNativeCall("ToolManager", "setKeyEnable"); }
    void ShowToast(const std::string& text) override { SafeNativeCall("ToolManager", "showToast", text); }
};

class PayAndroid final : public PayBase {
public:
    bool IsSupportExit() override { return SafeNativeCall<bool>("PayManager", "isSupportExit"); }
    void OpenExitGame() override { SafeNativeCall("PayManager", "openExitGame"); }
    bool IsMoreGameBtn() override { return SafeNativeCall<bool>("PayManager", "isMoreGameBtn"); }
    void OpenMoreGame() override { SafeNativeCall("PayManager", "openMoreGame"); }
    int GetMarketType() override { return SafeNativeCall<int>("PayManager", "getMarketType"); }
    void OpenMarket(const std::string& name) override { SafeNativeCall("PayManager", "openMarket", name); }
    void OpenAppraise() override { SafeNativeCall("PayManager", "openAppraise"); }
};

class SocialAndroid final : public SocialBase {
public:
    void Login(int type) override { SafeNativeCall("SocialManager", "login", type); }
    void GetUserInfo(int type) override { SafeNativeCall("SocialManager", "getUserInfo", type); }
    void Share(const std::map<std::string, std::string>& attributes) override {
        SafeNativeCall("SocialManager", "share", &attributes);
    }
    void OpenWxCustomer(const std::string& companyId, const std::string& url) override {
        SafeNativeCall("SocialManager", "openWxCustomer", companyId, url);
    }
};

}  // namespace

std::unique_ptr<ToolBase> MakeToolAndroid() { return std::make_unique<ToolAndroid>(); }
std::unique_ptr<PayBase> MakePayAndroid() { return std::make_unique<PayAndroid>(); }
std::unique_ptr<SocialBase> MakeSocialAndroid() { return std::make_unique<SocialAndroid>(); }

void ToolManager::init() {
    if (!mInterface) {
        mInterface = MakeToolAndroid();
        mInterface->init();
    }
}
void ToolManager::ShockPhone() { mInterface->ShockPhone(); }
void ToolManager::ShockPhoneTime(int64_t ms) { mInterface->ShockPhoneTime(ms); }
void ToolManager::ApplicationExit() { mInterface->ApplicationExit(); }
void ToolManager::SetKeyEnable() { mInterface->SetKeyEnable(); }
void ToolManager::ShowToast(const std::string& text) { mInterface->ShowToast(text); }
std::string ToolManager::HexUnicodeToStr(const std::string& text) { return mInterface->HexUnicodeToStr(text); }
std::string ToolManager::DictionaryToJson(const std::map<std::string, std::string>& map) {
    engine::Json j = engine::Json::object();
    for (auto& [k, v] : map) j[k] = v;
    return j.dump();
}

namespace {
// The address with its host hidden: the publisher's servers stay out of the log.
std::string Redacted(const std::string& url) {
    auto scheme = url.find("://");
    size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    size_t pathStart = url.find_first_of("/?#", hostStart);
    std::string path = pathStart == std::string::npos ? "" : url.substr(pathStart, url.find_first_of("?#", pathStart) - pathStart);
    return url.substr(0, hostStart) + "***" + path;
}

struct HttpWait {
    bool done = false;
    engine::HttpResult result;
};
}  // namespace

engine::Routine ToolManager::Request(std::string url, std::string requestParams, TextCallback onSuccess,
                                     TextCallback onError) {
    if (auto* core = CoreManager::Instance())
        core->Log("HttpRequest", "HttpRequest url = " + Redacted(url) + "     requestParams = [" +
                                     std::to_string(requestParams.size()) + " bytes]");
    std::string type = url.find("postLittleGameData") != std::string::npos ? "application/octet-stream"
                                                                             : "application/x-www-form-urlencoded";
    // The reply lands in shared state, so an abandoned sequence leaves nothing dangling.
    auto wait = std::make_shared<HttpWait>();
    engine::Http::Post(url, std::move(requestParams), type, 0, [wait](const engine::HttpResult& r) {
        wait->result = r;
        wait->done = true;
    });
    auto replied = engine::WaitUntil([wait] { return wait->done; });
    co_await replied;
    const engine::HttpResult& r = wait->result;
    if (r.status == 0 || !r.error.empty()) {
        bool httpError = r.status != 0;
        std::string error = r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error;
        if (auto at = error.find(url); !url.empty() && at != std::string::npos) error.replace(at, url.size(), Redacted(url));
        engine::log::Info("HttpRequest NetworkError response: {}, isHttpError: {}", error, httpError ? "True" : "False");
        if (onError) onError(error);
        co_return;
    }
    engine::log::Info("HttpRequest responseCode:{}   response: {}", r.status, r.body);
    if (r.status == 200 && !r.body.empty()) {
        if (onSuccess) onSuccess(r.body);
    } else if (onError) {
        onError(r.body);
    }
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                              TextCallback onError) {
    StartCoroutine(Request(url, requestParams, std::move(onSuccess), std::move(onError)));
}

bool ToolManager::IsJson(const std::string& text) {
    engine::Json j;
    return engine::Json::accept(text) && engine::json::Parse(text, j);
}

void PayManager::init() {
    if (!mInterface) {
        mInterface = MakePayAndroid();
        mInterface->init();
    }
}
bool PayManager::IsSupportExit() { return mInterface->IsSupportExit(); }
void PayManager::OpenExitGame() { mInterface->OpenExitGame(); }
bool PayManager::IsMoreGameBtn() { return mInterface->IsMoreGameBtn(); }
void PayManager::OpenMoreGame() { mInterface->OpenMoreGame(); }
int PayManager::GetMarketType() { return mInterface->GetMarketType(); }
void PayManager::OpenMarket(const std::string& name) { mInterface->OpenMarket(name); }
void PayManager::OpenAppraise() { mInterface->OpenAppraise(); }

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    for (auto* canvas : engine::GameObject::FindObjectsOfType<engine::ui::Canvas>(true))
        if (auto* panel = Sys::FindChild(canvas->transform(), "ExitPanel")) panel->SetActive(true);
}

void SocialManager::init() {
    if (!mInterface) {
        mInterface = MakeSocialAndroid();
        mInterface->init();
    }
}

void SocialManager::Awake() {
    OnNative("GetUserInfoCallBack", [this](const std::string& t) { GetUserInfoCallBack(t); });
    OnNative("LoginCallBack", [this](const std::string& t) { LoginCallBack(t); });
    OnNative("WxCustomerCallBack", [this](const std::string& t) { WxCustomerCallBack(t); });
}

void SocialManager::Login(LoginType type, std::function<void(bool)> callback) {
    _loginCallFun = std::move(callback);
    mInterface->Login(static_cast<int>(type));
}

void SocialManager::Share(const std::map<std::string, std::string>& attributes) { mInterface->Share(attributes); }

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                                   std::function<void(int, const std::string&)> callback) {
    _wxConsumerCallFun = std::move(callback);
    mInterface->OpenWxCustomer(companyId, costumerUrl);
}

void SocialManager::LoginCallBack(const std::string& text) {
    auto cb = std::move(_loginCallFun);
    _loginCallFun = nullptr;
    if (cb) cb(text == "true");
}

// code#text; a code that is not a whole number answers -1.
void SocialManager::WxCustomerCallBack(const std::string& text) {
    auto cb = std::move(_wxConsumerCallFun);
    _wxConsumerCallFun = nullptr;
    if (!cb) return;
    auto parts = sdktext::Split(text, '#', 2);
    auto code = sdktext::ParseInt(parts[0]);
    if (!code) engine::log::Error("SocialManager WxCustomerCallBack: code '{}' is not a number", parts[0]);
    cb(code.value_or(-1), parts.size() > 1 ? parts[1] : "");
}

void SocialManager::GetUserInfo(LoginType type, UserInfoCallback callback) {
    _getUserInfoCallFun = std::move(callback);
    mInterface->GetUserInfo(static_cast<int>(type));
}

// A reply that is not "JSON#true" with a JSON record fails.
void SocialManager::GetUserInfoCallBack(const std::string& text) {
    auto cb = std::move(_getUserInfoCallFun);
    _getUserInfoCallFun = nullptr;
    if (!cb) return;
    auto cut = text.rfind('#');
    SocialUserInfo info;
    bool ok = cut != std::string::npos && text.substr(cut + 1) == "true";
    if (ok && !engine::json::FromJsonOverwrite(text.substr(0, cut), info)) {
        engine::log::Error("SocialManager GetUserInfoCallBack: the user record does not parse");
        ok = false;
    }
    cb(ok, info);
}
