/*
 * Gives the game one front for channel data, word filtering, login, server time and remote
 * settings, handing the requests on to CoreManager where one exists. Init creates a lasting object
 * once, and Awake publishes it as Instance and loads the addresses before SDKInit passes them on.
 * Login picks its path from a stored flag that BindWx sets, and a successful answer leaves the
 * account id in Settings. SDKConfigInit later overwrites some of the starting values from a
 * comma-separated setting. ResetForNewRun clears the flag and the instance so that Init can run
 * again.
 */
#include "sdk/bridge/YtManager.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "sdk/ads/ADManager.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/bridge/PayManager.h"
#include "sdk/bridge/SdkSecrets.h"
#include "sdk/bridge/SdkText.h"
#include "sdk/bridge/SocialManager.h"
#include "sdk/stats/YtAnalysis.h"

namespace {
// Can be null, so callers test the result on each use and do not keep the pointer across a
// request.
CoreManager* Core() { return CoreManager::Instance(); }

// Next code point of UTF-8 text; a malformed byte reads as a lone surrogate (an invalid
// character), so it counts like one.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length; 0 marks a byte that cannot start a character.
    // For C3 A9 the length is 2, the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // Also covers a sequence cut off by the end of the string. Moving on by one byte guarantees
    // that a caller's loop ends.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xD800;
    }
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) {
            // Skips only the lead byte, so the byte that broke the sequence is read next as a
            // possible start of its own.
            ++i;
            return 0xD800;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}
}  // namespace

void YtManager::Init() {
    if (_init) return;
    // Set before the components are added, so a second call, even one made while they start up,
    // creates no second object.
    _init = true;
    auto* go = engine::GameObject::Create("YtManager");
    go->AddComponent<YtManager>();
    go->AddComponent<YtAdBridge>();
    engine::DontDestroyOnLoad(go);
}

void YtManager::ResetForNewRun() {
    _init = false;
    Instance.Reset();
}

void YtManager::Awake() {
    Instance = this;
    AppID = SdkSecrets::AppId();
    _gameSystemUrl = SdkSecrets::GameSystemUrl();
    _gameServerIp = SdkSecrets::GameServerIp();
    // Must follow the lines above, because it hands _gameSystemUrl to the core.
    SDKInit();
    engine::log::Error("YtManager 初始化");
}

void YtManager::SDKInit() {
    if (auto* core = Core()) core->setGameSystemUrl(_gameSystemUrl, "3");
    ADManager::Create();  // runs its init
}

// Without a core these getters return an empty string, which a caller cannot tell from a value
// that is really empty.
std::string YtManager::GetChannel() { return Core() ? Core()->GetChannel() : ""; }
std::string YtManager::GetAppName() { return Core() ? Core()->GetAppName() : ""; }
std::string YtManager::GetAppId() { return Core() ? Core()->GetAppid() : ""; }
std::string YtManager::GetPid() { return Core() ? Core()->GetPrjid() : ""; }

void YtManager::OpenUserAgreement() {
    if (Core()) Core()->OpenUserAgreement();
}
void YtManager::OpenPrivacyPolicy() {
    if (Core()) Core()->OpenPrivacyPolicy();
}
std::string YtManager::GetQmEmail() { return Core() ? Core()->getConfigBrumetValue("Email") : ""; }
// Only the exact text "True" switches this on; "true" or "1" count as off.
bool YtManager::CheckOpenMoreActive() { return Core() && Core()->getConfigBrumetValue("isShowMore") == "True"; }

void YtManager::OpenMore() {
    engine::log::Error("Qm oppo 更多精彩");
    if (auto* pay = PayManager::Instance()) pay->OpenMoreGame();
}

// `interval` is written whatever the result: 0 without a core or a number, otherwise the parsed
// value, even when the ad is off. With "True" and "30" the answer is true and 30; with "True" and
// "-5" it is false and -5. Callers must therefore go by the result and not by the interval alone.
bool YtManager::CheckOpenCyclicCutScreenAd(float& interval) {
    interval = 0;
    if (!Core()) return false;
    bool on = Core()->getConfigBrumetValue("OpenCyclicAd") == "True";
    std::string text = Core()->getConfigBrumetValue("extrawinTimer");
    auto seconds = sdktext::ParseNumber(text);
    if (!seconds) {
        if (on) engine::log::Error("YtManager: extrawinTimer '{}' is not a number; the timed ad stays off", text);
        return false;
    }
    // Beyond a float's range the ad never comes round; keep the conversion defined.
    interval = static_cast<float>(std::clamp(*seconds, -double(FLT_MAX), double(FLT_MAX)));
    // Tested after the conversion to float, since a tiny positive number such as 1e-50 can become
    // 0 there.
    if (on && interval <= 0) {
        engine::log::Error("YtManager: extrawinTimer {} is not positive; the timed ad stays off", text);
        return false;
    }
    return on;
}

void YtManager::WordFilterUpdate() {
    if (Core()) Core()->wordFilterUpdate();
}
std::string YtManager::WordFilter(const std::string& sentence) { return Core() ? Core()->wordFilter(sentence) : ""; }

// Replaces `text` with the filtered form and tells whether that changed it. With no core the
// filter answers "", so a non-empty text comes back empty and counts as changed.
bool YtManager::TryGetExistSensitiveName(std::string& text) {
    std::string filtered = WordFilter(text);
    bool differs = filtered != text;
    text = filtered;
    return differs;
}

// True at the first character from one of the ranges below. Malformed UTF-8 also gives true,
// because NextCodePoint reports it as 0xD800, inside the surrogate range.
bool YtManager::TryGetEmoji(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        bool privateUse = (cp >= 0xE000 && cp <= 0xF8FF) || cp >= 0xF0000;
        // The mask matches the last two code points of each plane: 0x1FFFF & 0xFFFE is 0xFFFE, and
        // so is 0xFFFE itself.
        bool nonCharacter = (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
        bool dingbat = cp >= 0x2702 && cp <= 0x27B0;
        bool pictograph = cp >= 0x1F000 && cp <= 0x1FAFF;  // outside the old planes the checks knew
        if (surrogate || privateUse || nonCharacter || dingbat || pictograph) return true;
    }
    return false;
}

void YtManager::CloseAccount() {
    if (Core()) Core()->CloseAccount();
}

std::string YtManager::LoginId() { return engine::Settings::Instance().GetString("LoginId", ""); }

void YtManager::SetLoginId(const std::string& id) {
    auto& s = engine::Settings::Instance();
    // The core is told of the id only while none is stored. The test has to come before SetString,
    // which creates the key; a later id just replaces the stored one.
    if (!s.HasKey("LoginId") && Core()) Core()->SetLoginId(id);
    s.SetString("LoginId", id);
    s.Flush();
}

bool YtManager::IsWeChatLogin() { return engine::Settings::Instance().GetString("IsWeChatLogin", "") == "1"; }

void YtManager::SetIsWeChatLogin(bool on) {
    auto& s = engine::Settings::Instance();
    // Off is stored as an empty string and the key remains, so read the flag through
    // IsWeChatLogin, which accepts only "1", and not through HasKey.
    s.SetString("IsWeChatLogin", on ? "1" : "");
    s.Flush();
}

void YtManager::Login(std::function<void(bool)> callback) {
    Login(std::function<void(bool, const std::string&)>([callback](bool ok, const std::string&) {
        // The null test belongs inside: the wrapper itself is never empty, so the other overload's
        // own test passes even when the caller gave no callback.
        if (callback) callback(ok);
    }));
}

// The stored flag decides the path, so an account once bound through BindWx logs in through WeChat
// from then on, until the flag is cleared.
void YtManager::Login(std::function<void(bool, const std::string&)> callback) {
    if (IsWeChatLogin())
        WxLogin(std::move(callback));
    else
        LoginNormal(std::move(callback));
}

// `callback` runs only after a successful login with an account id. A missing core, a refused
// login or an answer without an id ends with at most a log entry, so a caller must not wait for a
// call with false.
void YtManager::LoginNormal(std::function<void(bool, const std::string&)> callback) {
    if (!Core()) return;
    engine::Ref<YtManager> self(this);
    Core()->gameSystemLogin("", "", "", 0, 0, 0, 0, "", true, [self, callback](bool ok, const std::string& text) {
        engine::log::Info("GameParam OnClickSystemLogin info = {}", text);
        if (!ok) {
            engine::log::Info("失败！");
            return;
        }
        std::string id = GetLoginId(text);
        if (id.empty()) {  // an answer without the account id is no login
            engine::log::Error("YtManager: the login answer has no loginId");
            return;
        }
        engine::log::Info("登陆成功：{}", text);
        // Stored before the callback runs, so that the callback can already read the new id
        // through LoginId.
        SetLoginId(id);
        if (callback) callback(true, text);
        YtAnalysis::OnTjCustom("app_login_default");
        WordFilterUpdate();
    });
}

// Works in two steps: the social layer delivers the WeChat user, then the core logs in with that
// openid. As in LoginNormal, the callback hears only of success.
void YtManager::WxLogin(std::function<void(bool, const std::string&)> callback) {
    auto* social = SocialManager::Instance();
    if (!social || !Core()) return;
    social->GetUserInfo(LoginType::TYPE_WX, [callback](bool ok, const SocialUserInfo& info) {
        if (!ok) {
            engine::log::Error("[WxLogin]获取用户信息失败！");
            return;
        }
        if (info.openid.empty()) {
            engine::log::Error("[WxLogin]没有获取到微信的OpenID");
            return;
        }
        // Tested again because this runs when the user info arrives, and the core seen at the
        // start may be gone by then.
        if (!Core()) return;
        Core()->gameSystemLogin(info.openid, info.nickname, info.headimgUrl, static_cast<int>(AccountType::WeChat), 0, 0,
                                0, "", true, [callback](bool done, const std::string& text) {
                                    engine::log::Info("GameParam OnClickSystemLogin info = {}", text);
                                    if (!done) {
                                        engine::log::Info("登陆失败！");
                                        return;
                                    }
                                    std::string id = GetLoginId(text);
                                    if (id.empty()) {
                                        engine::log::Error("YtManager: the login answer has no loginId");
                                        return;
                                    }
                                    engine::log::Info("登陆成功：{}", text);
                                    SetLoginId(id);
                                    if (callback) callback(true, text);
                                    YtAnalysis::OnTjCustom("app_login_default");
                                });
    });
}

// Ties the WeChat openid to the account id already stored, so a login has to come first. The id
// itself stays as it is; success only sets the flag that sends later logins to WxLogin.
void YtManager::BindWx(std::function<void(bool, const std::string&)> callback) {
    auto* social = SocialManager::Instance();
    if (!social || !Core()) return;
    social->GetUserInfo(LoginType::TYPE_WX, [callback](bool ok, const SocialUserInfo& info) {
        if (!ok) {
            engine::log::Error("获取用户信息失败！{}", ok ? "True" : "False");
            return;
        }
        if (info.openid.empty()) {
            engine::log::Error("没有获取到微信的OpenID");
            return;
        }
        if (!Core()) return;
        Core()->gameSystemBind(LoginId(), info.openid, "", info.headimgUrl, info.nickname,
                               static_cast<int>(AccountType::WeChat), [callback](bool done, const std::string& text) {
                                   engine::log::Info("GameParam gameSystemBind info = {}", text);
                                   if (!done) {
                                       engine::log::Info("绑定失败！");
                                       return;
                                   }
                                   SetIsWeChatLogin(true);
                                   if (callback) callback(true, text);
                                   engine::log::Info("绑定成功：{}", text);
                               });
    });
}

void YtManager::GetServerTime(std::function<void(int64_t)> callback, std::function<void()> failCallBack) {
    std::string url = _gameSystemUrl;
    // The empty test comes first because back() on an empty string is undefined. A base with or
    // without a final slash gives the same address.
    if (url.empty() || url.back() != '/') url += '/';
    StartCoroutine(IGetServerTime(url + "getTime", std::move(callback), std::move(failCallBack)));
}

namespace {
// Shared by the reply handler and the waiting coroutine. Each holds a shared_ptr, so a reply that
// arrives after the coroutine is gone still writes to live memory.
struct TimeWait {
    bool done = false;
    engine::HttpResult result;
};
}  // namespace

// The parameters are taken by value because the coroutine goes on after GetServerTime has
// returned, when references to its locals would dangle. Once a reply is in, one of the two
// callbacks runs, if it was given.
engine::Routine YtManager::IGetServerTime(std::string url, std::function<void(int64_t)> callback,
                                          std::function<void()> failCallBack) {
    // The address is the publisher's: the log names only what is asked.
    engine::log::Error("开始获取“{}”的服务器时间（GMT DATE）", "getTime");
    auto wait = std::make_shared<TimeWait>();
    engine::Http::Get(url, [wait](const engine::HttpResult& r) {
        wait->result = r;
        // Set after the result, since it is what lets the coroutine go on to read it.
        wait->done = true;
    });
    auto replied = engine::WaitUntil([wait] { return wait->done; });
    co_await replied;
    const engine::HttpResult& r = wait->result;
    if (!r.ok) {
        if (failCallBack) failCallBack();
        engine::log::Info("请求服务器时间出错：{},{}", r.error, "True");
        co_return;
    }
    if (r.body.empty()) {
        engine::log::Info("请求服务器时间 DATE is null");
        if (failCallBack) failCallBack();
        co_return;
    }
    int64_t time = 0;
    std::string body = r.body;
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.pop_back();
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), time);
    // The number must fill the whole body once trailing blanks are cut: "1700\n" gives 1700, while
    // "12.5", a leading blank or a value too big for int64_t goes to the failure callback.
    if (ec != std::errc() || p != body.data() + body.size()) {
        engine::log::Error("请求服务器时间: the reply is not a whole number");
        if (failCallBack) failCallBack();
        co_return;
    }
    if (callback) callback(time);
}

namespace {
// Follows body, player and then the field, and gives "" if the text is not JSON or a step is
// missing. Strings come back without quotes, other values as JSON text:
// {"body":{"player":{"loginId":42}}} gives "42", and an itemList array gives its whole text.
std::string PlayerField(const std::string& json, const char* field) {
    engine::Json j;
    if (!engine::Json::accept(json) || !engine::json::Parse(json, j)) return "";
    const engine::Json* p = &j;
    for (const char* key : {"body", "player", field}) {
        if (!p->is_object() || !p->contains(key)) return "";
        p = &(*p)[key];
    }
    return p->is_string() ? p->get<std::string>() : p->dump();
}
}  // namespace

std::string YtManager::GetLoginId(const std::string& json) { return PlayerField(json, "loginId"); }
std::string YtManager::GetSaveJson(const std::string& json) { return PlayerField(json, "itemList"); }

void YtManager::SDKConfigInit(std::function<void()> callback) {
    if (!Core()) {
        if (callback) callback();
        return;
    }
    engine::Ref<YtManager> self(this);
    Core()->InitGameConfig(1, [self, callback](bool ok) {
        if (ok) {
            std::string value = Core() ? Core()->GetConfigValue("sfsz") : "";
            if (value.empty()) {
                // A missing setting or a failed request leaves the earlier values in place, and
                // the callback below still runs, so startup can continue either way.
                engine::log::Error("InitGameConfig sfsz 配置未获取到");
            } else if (auto* me = self.Get()) {
                auto items = sdktext::Split(value, ',', 1000);
                for (size_t i = 0; i < items.size(); ++i) me->SetYtConfig(static_cast<int>(i), items[i]);
            }
        } else {
            engine::log::Error("InitGameConfig 初始化失败");
        }
        if (callback) callback();
    });
}

// The position in the list decides the meaning: "1,0,host" sets _auditState to 1, _openGM to 0 and
// _gameServerIp to "host". Text that is no integer counts as 0, an empty third entry keeps the
// address from Awake, and further entries are ignored.
void YtManager::SetYtConfig(int index, const std::string& value) {
    switch (index) {
        case 0: _auditState = sdktext::ParseInt(value).value_or(0); break;
        case 1: _openGM = sdktext::ParseInt(value).value_or(0); break;
        case 2:
            if (!value.empty()) _gameServerIp = value;
            break;
        default: break;
    }
}

void YtManager::SetIsUseLocalTime(bool on) {
    // Off is -1 and not 0, so code that reads the key must not take every nonzero value as on.
    _isUseLocalTime = on ? 1 : -1;
    engine::Settings::Instance().SetInt(UseLocalTimeKey, _isUseLocalTime);
}
