// The tool, pay and social managers with their bridge implementations.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Canvas.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/PayManager.h"
#include "sdk/bridge/SdkText.h"
#include "sdk/bridge/SocialManager.h"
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
    void OpenWxCustomer(const std::string& companyId, const std::string& url) override {
        SafeNativeCall("SocialManager", "openWxCustomer", companyId, url);
    }
};

// Depth first: the direct path under the parent, else each child searched the same way.
engine::GameObject* FindChild(engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* c = parent.GetChild(i);
        if (c->gameObject()->name() == name) return c->gameObject();
    }
    for (int i = 0; i < parent.childCount(); ++i)
        if (auto* found = FindChild(*parent.GetChild(i), name)) return found;
    return nullptr;
}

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
        if (auto* panel = FindChild(canvas->transform(), "ExitPanel")) panel->SetActive(true);
}

void SocialManager::init() {
    if (!mInterface) {
        mInterface = MakeSocialAndroid();
        mInterface->init();
    }
}

void SocialManager::Awake() {
    OnNative("GetUserInfoCallBack", [this](const std::string& t) { GetUserInfoCallBack(t); });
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
