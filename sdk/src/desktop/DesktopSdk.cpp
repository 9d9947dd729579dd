/*
 * Answers on the desktop the calls that the game addresses to the Android bridge class. Install
 * stores the settings and registers a handler per method name; handlers read loosely typed
 * arguments through Str and Int, then return a value, write a log line or post a text message to a
 * named object such as CoreManager. Many replies pack their fields into one text split by '#'. Ads
 * take the longest path: OpenAd checks readiness, opens a DesktopAdPanel, and AnswerAd posts the
 * result once the panel closes.
 */
#include "sdk/desktop/DesktopSdk.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <tuple>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/bridge/NativeClassRegistry.h"
#include "engine/bridge/NativeMessages.h"
#include "engine/ui/TemplateLoader.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/desktop/DesktopAdPanel.h"
#include "sdk/desktop/StatisticsLog.h"
#include "sdk/desktop/SystemBrowser.h"

using engine::NativeArgs;
using engine::NativeValue;

namespace {

// Argument i as text ("" when absent or not text).
std::string Str(const NativeArgs& a, size_t i) {
    if (i >= a.size()) return "";
    if (auto* s = std::get_if<std::string>(&a[i])) return *s;
    // Whole numbers are accepted as well: an int 42 comes back as "42". Other kinds, such as a
    // bool, fall through to "".
    if (auto* n = std::get_if<int>(&a[i])) return std::to_string(*n);
    if (auto* l = std::get_if<int64_t>(&a[i])) return std::to_string(*l);
    return "";
}

int Int(const NativeArgs& a, size_t i) {
    // An absent argument, a 64-bit number or a text such as "5" gives 0, so callers cannot tell
    // these from a real 0.
    if (i < a.size())
        if (auto* n = std::get_if<int>(&a[i])) return *n;
    return 0;
}

// Returned by handlers that have no direct result; what they have to say goes out by message or
// log.
const NativeValue kNone{};

void Post(const char* object, const char* method, std::string text) {
    engine::NativeMessages::Post(object, method, std::move(text));
}

// A file of the application's assets ("<assets>/sdk/<name>"); plain file names only.
std::string AssetFile(const std::string& name) {
    // Both kinds of slash are refused whatever the platform. "." and ".." contain no slash and
    // would name a folder, so they need their own test.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        engine::log::Error("SDK: refused asset name '{}'", name);
        return "";
    }
    auto path = engine::ui::TemplateLoader::Directory().parent_path().parent_path() / "sdk" / name;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives "" without a log line, the same answer as an empty file.
    if (!in) return "";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int64_t NowMilliseconds() {
    using namespace std::chrono;
    // Wall-clock time, unlike the time since startup used for ad readiness; gameSystemServerTime
    // sends it as the server's time.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopSdk& DesktopSdk::Instance() {
    // Built on the first call and kept until the program exits, so the handlers registered below
    // can capture this.
    static DesktopSdk s;
    return s;
}

void DesktopSdk::Install() { Install(SdkConfig::LoadFromDataFolder()); }

void DesktopSdk::Install(const SdkConfig& config) {
    config_ = config;
    // Start of the wait for ads. With readySeconds at 3, an Install at 10 s makes IsAdReady refuse
    // until 13 s; a second Install starts the wait again.
    startReal_ = engine::Time::realtimeSinceStartup();
    gameSystemUrl_.clear();
    nativeAreas_.clear();
    showing_.Reset();
    RegisterMethods();
    installed_ = true;
    engine::log::Info("SDK: desktop SDK ready, channel '{}'", config_.channel);
}

void DesktopSdk::Uninstall() {
    auto& reg = engine::NativeClassRegistry::Instance();
    // Undoes both registry entries made by RegisterMethods, the bridge class and the activity. The
    // settings in config_ stay.
    reg.Unregister(AndroidBridge::kBridgeClass);
    reg.SetCurrentActivity(nullptr);
    installed_ = false;
}

DesktopAdPanel* DesktopSdk::ShowingAd() const {
    DesktopAdPanel* p = showing_.Get();
    // Close marks a panel as closed before asking for its destruction, so a reference that still
    // resolves is not enough to call the ad showing.
    return p && !p->IsClosed() ? p : nullptr;
}

bool DesktopSdk::IsAdReady(const std::string& placement) const {
    // The comparison is strict: at exactly readySeconds the wait is over, and with 0 there is no
    // wait.
    if (engine::Time::realtimeSinceStartup() - startReal_ < config_.ads.readySeconds) return false;
    // A placement set to fail still counts as ready. The game can open it and gets the failure
    // afterwards, which differs from having no ad to offer.
    return config_.OutcomeOf(placement) != SdkConfig::AdOutcome::NotReady;
}

// adResult is 0 for success, 1 for failure and -1 for an ad that was not ready. The "adResult"
// field keeps all three apart, while "code" and "msg" fold the last two together: -1 gives code 1
// and "no fill". The key names are part of the message, so respelling "palatformName" would change
// what the receiver gets.
void DesktopSdk::AnswerAd(const std::string& placement, int adResult) const {
    engine::Json p = engine::Json::object();
    p["palatformName"] = "desktop";
    p["msg"] = adResult == 0 ? "ok" : "no fill";
    p["adName"] = placement;
    p["adType"] = "video";
    p["adResult"] = adResult;
    p["code"] = adResult == 0 ? 0 : 1;
    p["ecpm"] = 0;
    p["isPlayAgain"] = 1;
    p["openType"] = "video";
    engine::NativeMessages::Post("ADManager", "VideoCallBack", p.dump());
}

void DesktopSdk::OpenAd(const std::string& placement) {
    // Tested before readiness, so a banner request ends here with a log line and no message to
    // ADManager.
    if (placement == "banner") {
        engine::log::Info("SDK: no banner on the desktop");
        return;
    }
    // Takes NotReady out of the way first. Below this point the outcome is Success or Failure, so
    // one bool is enough to hold it.
    if (!IsAdReady(placement)) {
        AnswerAd(placement, -1);
        return;
    }
    bool success = config_.OutcomeOf(placement) == SdkConfig::AdOutcome::Success;
    if (config_.channel == "common") {  // this channel shows no ads: the answer comes at once
        AnswerAd(placement, success ? 0 : 1);
        return;
    }
    // The running ad keeps its panel and its own callback; the newcomer is answered with a failure
    // instead of replacing it.
    if (ShowingAd()) {
        engine::log::Warn("SDK: an ad is already showing, '{}' fails", placement);
        AnswerAd(placement, 1);
        return;
    }
    // Posted before the panel opens, because Open can finish an ad of 0 seconds on the spot and
    // its answer would then be posted ahead of the start.
    engine::NativeMessages::Post("ADManager", "AdStart", "true#" + placement);
    // An ad closed before its end earns nothing.
    showing_ = DesktopAdPanel::Open(placement, config_.ads.showSeconds, [this, placement, success](bool watched) {
        // The placement and outcome are captured by value, since this runs long after OpenAd has
        // returned. An ad set to fail is still shown for its full time and then answers 1; a
        // successful one answers 0 if it was watched to the end.
        AnswerAd(placement, success && watched ? 0 : 1);
    });
}

void DesktopSdk::OpenPage(const std::string& what, const std::string& url) const {
    // An empty address is a normal case, a page left out of the settings or a call without an
    // argument, so it is logged as information and not as an error.
    if (url.empty()) {
        engine::log::Info("SDK: {} (no page configured)", what);
        return;
    }
    SystemBrowser::Open(url);
}

void DesktopSdk::RegisterMethods() {
    auto& reg = engine::NativeClassRegistry::Instance();
    // The activity exists but answers nothing of the SDK: calls reach it only when the
    // bridge class is missing.
    reg.SetCurrentActivity(std::make_shared<engine::NativeObject>(kActivityName));
    auto& c = reg.Register(AndroidBridge::kBridgeClass);
    // These helpers build handlers that outlive this function, so each handler holds its own copy
    // of the value. The explicit NativeValue return type turns the text or bool into the type the
    // handlers share.
    auto text = [](std::string s) { return [s](const NativeArgs&) -> NativeValue { return s; }; };
    auto flag = [](bool b) { return [b](const NativeArgs&) -> NativeValue { return b; }; };
    auto logOnly = [](std::string what) {
        return [what](const NativeArgs&) -> NativeValue {
            engine::log::Info("SDK: {}", what);
            return kNone;
        };
    };

    // Facts and remote switches.
    c.Def("getChannel", [this](const NativeArgs&) -> NativeValue { return config_.channel; });
    // Read from config_ at the time of the call, whereas text() and flag() fix their answer at
    // registration.
    c.Def("getPrjid", [this](const NativeArgs&) -> NativeValue { return config_.projectId; });
    c.Def("getAppName", [this](const NativeArgs&) -> NativeValue { return config_.appName; });
    c.Def("getAppid", [this](const NativeArgs&) -> NativeValue { return config_.appId; });
    c.Def("getPkgName", text("skewersea"));
    c.Def("getVerName", [](const NativeArgs&) -> NativeValue { return engine::Device::AppVersion(); });
    // Answers with the number 1 or 0, not with a bool as checkHasCutout does.
    c.Def("getNetState", [](const NativeArgs&) -> NativeValue { return engine::Device::IsNetworkReachable() ? 1 : 0; });
    c.Def("checkHasCutout", flag(false));
    c.Def("getAuditSwitch", flag(false));
    c.Def("isExistModule", flag(false));
    c.Def("getCustomSwitch", text(""));
    // An unknown key gives "", so the caller cannot tell it from a switch set to empty text.
    // getConfigValue works the same way on the separate gameConfig map.
    c.Def("getConfigBrumetValue", [this](const NativeArgs& a) -> NativeValue {
        auto it = config_.remote.find(Str(a, 0));
        return it == config_.remote.end() ? std::string() : it->second;
    });
    c.Def("getConfigValue", [this](const NativeArgs& a) -> NativeValue {
        auto it = config_.gameConfig.find(Str(a, 0));
        return it == config_.gameConfig.end() ? std::string() : it->second;
    });
    // Loads nothing: the reply is a fixed "0", and values are read one at a time through
    // getConfigValue.
    c.Def("initGameConfig", [](const NativeArgs&) -> NativeValue {
        engine::NativeMessages::Post("CoreManager", "GetGameConfigCallBack", "0");
        return kNone;
    });
    c.Def("setGameSystemUrl", [this](const NativeArgs& a) -> NativeValue {
        gameSystemUrl_ = Str(a, 0);  // an address of the publisher: kept, never logged
        engine::log::Info("SDK: game-system address set{}", a.size() > 1 ? " (protocol " + Str(a, 1) + ")" : "");
        return kNone;
    });
    c.Def("setLogFlag", logOnly("log flag set"));
    c.Def("setDebug", logOnly("debug flag set"));
    c.Def("d", [](const NativeArgs& a) -> NativeValue {
        engine::log::Info("[{}] {}", Str(a, 0), Str(a, 1));
        return kNone;
    });

    // Channel services.
    c.Def("openUserAgreement", [this](const NativeArgs&) -> NativeValue {
        OpenPage("user agreement", config_.pages.userAgreement);
        return kNone;
    });
    c.Def("openPrivacyPolicy", [this](const NativeArgs&) -> NativeValue {
        OpenPage("privacy policy", config_.pages.privacyPolicy);
        return kNone;
    });
    c.Def("isSupportExit", [this](const NativeArgs&) -> NativeValue { return config_.supportExit; });
    c.Def("openExitGame", [this](const NativeArgs&) -> NativeValue {
        OpenPage("exit dialog", config_.pages.exitGame);
        return kNone;
    });
    // Follows the page address, so the button is offered exactly when openMoreGame has an address
    // to pass on.
    c.Def("isMoreGameBtn", [this](const NativeArgs&) -> NativeValue { return !config_.pages.moreGames.empty(); });
    c.Def("openMoreGame", [this](const NativeArgs&) -> NativeValue {
        OpenPage("more games", config_.pages.moreGames);
        return kNone;
    });
    c.Def("getMarketType", [](const NativeArgs&) -> NativeValue { return 0; });
    c.Def("openMarket", logOnly("store page"));
    c.Def("openAppraise", logOnly("rating page"));
    c.Def("applicationExit", [](const NativeArgs&) -> NativeValue {
        engine::log::Info("SDK: application exit");
        engine::Engine::Instance().Quit();
        return kNone;
    });

    // Tools.
    c.Def("shockPhone", logOnly("vibrate"));
    c.Def("shockPhoneTime", logOnly("vibrate"));
    c.Def("setKeyEnable", logOnly("keys enabled"));
    c.Def("showToast", [](const NativeArgs& a) -> NativeValue {
        engine::log::Info("SDK toast: {}", Str(a, 0));
        return kNone;
    });

    // Statistics.
    c.Def("TJCustomEvent", [](const NativeArgs& a) -> NativeValue {
        StatisticsLog::Attributes attrs;
        // The second argument may be a map of attributes or a single text. A text such as "level3"
        // becomes the one pair "label" = "level3"; another kind is ignored, and the event is still
        // written without attributes.
        if (a.size() > 1) {
            if (auto* m = std::get_if<engine::NativeMap>(&a[1]))
                attrs = *m;
            else if (auto* s = std::get_if<std::string>(&a[1]))
                attrs.emplace_back("label", *s);
        }
        StatisticsLog::Append(Str(a, 0), attrs);
        return kNone;
    });

    // Ads.
    c.Def("isAdReady", [this](const NativeArgs& a) -> NativeValue { return IsAdReady(Str(a, 0)); });
    c.Def("openAd", [this](const NativeArgs& a) -> NativeValue {
        OpenAd(Str(a, 0));
        return kNone;
    });
    // Draws nothing: the name is remembered in nativeAreas_, and the size (arguments 1 and 2) and
    // position (3 and 4) go to the log.
    c.Def("openYsAd", [this](const NativeArgs& a) -> NativeValue {
        std::string name = Str(a, 0);
        nativeAreas_.insert(name);
        engine::log::Info("SDK: native ad '{}' in {}x{} at {},{}", name, Int(a, 1), Int(a, 2), Int(a, 3), Int(a, 4));
        return kNone;
    });
    // Forgets the area that openYsAd noted under this name. A video ad on screen is not touched;
    // it ends through its panel.
    c.Def("closeAd", [this](const NativeArgs& a) -> NativeValue {
        nativeAreas_.erase(Str(a, 0));
        return kNone;
    });

    // Account, reports and pushes: answered by message.
    c.Def("setAccountId", [this](const NativeArgs& a) -> NativeValue {
        accountId_ = Str(a, 0);
        return kNone;
    });
    // Keeps the text in memory, where a later report replaces it, and echoes it back. The reply
    // reads as action, success flag and data: reporting {"a":1} posts update#true#{"a":1}.
    c.Def("reportUserData", [this](const NativeArgs& a) -> NativeValue {
        reportedUserData_ = Str(a, 0);
        engine::NativeMessages::Post("CoreManager", "ReportUserDataCallBack", "update#true#" + reportedUserData_);
        return kNone;
    });
    c.Def("getReportUserData", [this](const NativeArgs&) -> NativeValue {
        // Before the first report the data part is "{}", so the receiver finds an empty JSON
        // object after the second '#' and not an empty text.
        std::string data = reportedUserData_.empty() ? "{}" : reportedUserData_;
        engine::NativeMessages::Post("CoreManager", "ReportUserDataCallBack", "getinfo#true#" + data);
        return kNone;
    });
    c.Def("gameSystemLogin", [this](const NativeArgs&) -> NativeValue {
        // An id from setAccountId wins. Otherwise one is made from the first 12 characters of the
        // device identifier, so "a1b2c3d4e5f6-77" gives "desktop-a1b2c3d4e5f6", and it is kept for
        // later logins. A shorter identifier is used whole.
        if (accountId_.empty()) accountId_ = "desktop-" + engine::Device::UniqueIdentifier().substr(0, 12);
        engine::Json body = {{"body", {{"player", {{"loginId", accountId_}, {"itemList", ""}}}}}};
        engine::NativeMessages::Post("CoreManager", "ReportUserDataCallBack", "login#true#" + body.dump());
        return kNone;
    });
    // Replies with the same "login" action and body layout as gameSystemLogin, but for the id
    // passed in, and leaves accountId_ as it is.
    c.Def("gameSystemQuery", [this](const NativeArgs& a) -> NativeValue {
        engine::Json body = {{"body", {{"player", {{"loginId", Str(a, 0)}, {"itemList", ""}}}}}};
        engine::NativeMessages::Post("CoreManager", "ReportUserDataCallBack", "login#true#" + body.dump());
        return kNone;
    });
    c.Def("gameSystemReport", [](const NativeArgs&) -> NativeValue {
        engine::NativeMessages::Post("CoreManager", "ReportUserDataCallBack", "report#true#{}");
        return kNone;
    });
    c.Def("gameSystemBind", [](const NativeArgs&) -> NativeValue {
        engine::NativeMessages::Post("CoreManager", "ReportUserDataCallBack", "bind#true#{}");
        return kNone;
    });
    c.Def("wordFilterUpdate", logOnly("word filter updated"));
    // Filters nothing: the text comes back unchanged.
    c.Def("wordFilter", [](const NativeArgs& a) -> NativeValue { return Str(a, 0); });
    c.Def("closeAccount", logOnly("account closed"));
    c.Def("pushSubscribe", [](const NativeArgs& a) -> NativeValue {
        engine::NativeMessages::Post("CoreManager", "PushCallBack", "subscribe#0#" + Str(a, 0));
        return kNone;
    });
    c.Def("pushCancel", [](const NativeArgs& a) -> NativeValue {
        engine::NativeMessages::Post("CoreManager", "PushCallBack", "cancel#0#" + Str(a, 0));
        return kNone;
    });
    c.Def("getLaunchOption", text("{}"));
    // Each row holds a bridge method, the CoreManager callback it answers to and the fixed reply.
    // Calling openQuestionH5, for example, posts "close#1" to GetQuestionDataCallBack straight
    // away, with no page opened in between.
    for (auto [method, target, answer] : {std::tuple{"openQuestionH5", "GetQuestionDataCallBack", "close#1"},
                                          std::tuple{"getQuestionWinConfig", "GetQuestionDataCallBack", "queryPopList#[]"},
                                          std::tuple{"getVerForNet", "GetQuestionDataCallBack", "downComplete#1"},
                                          std::tuple{"openSurveyH5", "GetSurveyDataCallBack", "close#1"},
                                          std::tuple{"getSurveyWinConfig", "GetSurveyDataCallBack", "queryPopList#[]"},
                                          std::tuple{"getSurveyVerForNet", "GetSurveyDataCallBack", "downComplete#1"}}) {
        // Copied into ordinary variables because a C++17 lambda cannot capture structured
        // bindings.
        std::string to = target, reply = answer;
        c.Def(method, [to, reply](const NativeArgs&) -> NativeValue {
            engine::NativeMessages::Post("CoreManager", to, reply);
            return kNone;
        });
    }

    // Adds further methods to the same class object, so callers see a single bridge class.
    RegisterCoreServices(c);

    c.Def("getUserInfo", [](const NativeArgs&) -> NativeValue {
        engine::Json info = {{"openid", ""}, {"accesstoken", ""}, {"nickname", ""}, {"headimgUrl", ""}, {"userInfo", ""}};
        // Here the flag follows the data, while the ReportUserDataCallBack replies put it before.
        // The fields are present but empty.
        engine::NativeMessages::Post("SocialManager", "GetUserInfoCallBack", info.dump() + "#false");
        return kNone;
    });
}

void DesktopSdk::RegisterCoreServices(engine::NativeObject& c) {
    auto text = [](std::string s) { return [s](const NativeArgs&) -> NativeValue { return s; }; };
    auto logOnly = [](std::string what) {
        return [what](const NativeArgs&) -> NativeValue {
            engine::log::Info("SDK: {}", what);
            return kNone;
        };
    };
    // The answer is passed in because callers expect different kinds: 0 for links, false for
    // checks and settings, kNone where there is no result.
    auto notSupported = [](std::string what, NativeValue answer) {
        return [what, answer](const NativeArgs&) -> NativeValue {
            engine::log::Info("SDK: {} is not supported on the desktop", what);
            return answer;
        };
    };
    // A queued game-system service answered at once by message.
    auto answerQueue = [](std::string reply) {
        return [reply](const NativeArgs&) -> NativeValue {
            Post("CoreManager", "ReportUserDataCallBack", reply);
            return kNone;
        };
    };

    // Pages the desktop does not have.
    for (const char* m : {"openActivityPage", "openActivityNotice", "openRank", "openUserAgreementByWeb",
                          "openUserAgreementNoCompany", "openFeedback", "openMarketPlus", "openClientCenter", "openDB",
                          "openAuth", "showYXDebugDialog", "gameHolidays", "pullLaunchAppList", "OpenWebGLGame"})
        c.Def(m, logOnly(std::string(m) + " (no page on the desktop)"));
    c.Def("sumbitRankData", logOnly("rank data submitted"));
    c.Def("setGameName", logOnly("game name set"));
    c.Def("reportAbTestAction", [](const NativeArgs& a) -> NativeValue {
        engine::log::Info("SDK: A/B action '{}'", Str(a, 0));
        return kNone;
    });
    // Stored without a log line or a reply.
    c.Def("setSceneName", [this](const NativeArgs& a) -> NativeValue {
        sceneName_ = Str(a, 0);
        return kNone;
    });
    c.Def("setAuthForceClose", logOnly("real-name check flag set"));

    // Web pages: only safe http(s) addresses reach the browser.
    for (const char* m : {"openUrl", "openInnerUrl", "openDialogWeb", "openActivityWeb"})
        c.Def(m, [this, m](const NativeArgs& a) -> NativeValue {
            // Capturing the pointer m is enough, as it points to a string literal that lasts for
            // the whole program. It serves as the label in the log when the address is empty.
            OpenPage(m, Str(a, 0));
            return kNone;
        });

    // Device facts: none on the desktop.
    for (const char* m : {"getLsn", "getCLsn", "getImsi", "getImei", "getOaid", "getAndroidId", "getAppKey", "getQmid",
                          "getBuyUserId", "getLocationInfo", "getCity", "getIp", "getUpdateInfo", "getOpenGLVersion"})
        c.Def(m, text(""));
    c.Def("getUuid", [](const NativeArgs&) -> NativeValue { return engine::Device::UniqueIdentifier(); });
    c.Def("getBuyChannel", [this](const NativeArgs&) -> NativeValue { return config_.channel; });
    c.Def("getScreenSafeRect", text(R"({"left":0,"top":0,"right":0,"bottom":0})"));
    c.Def("getIsHarmonyOs", [](const NativeArgs&) -> NativeValue { return 0; });
    c.Def("getQuestionResState", [](const NativeArgs&) -> NativeValue { return 0; });
    c.Def("getSurveyResState", [](const NativeArgs&) -> NativeValue { return 0; });
    c.Def("authState", [](const NativeArgs&) -> NativeValue { return 0; });
    // Hands the given address back unchanged.
    c.Def("getHostUrl", [](const NativeArgs& a) -> NativeValue { return Str(a, 0); });
    // A refused name and a missing file both give "", so the caller sees no difference; the
    // refusal is logged.
    c.Def("getAssetsFileData", [](const NativeArgs& a) -> NativeValue { return AssetFile(Str(a, 0)); });
    c.Def("openDeepLink", notSupported("deep links", 0));
    c.Def("openZfbDp", notSupported("payment app links", 0));
    c.Def("identityCardVerification", notSupported("identity card checks", false));
    // Agrees with requestPermissions below, which refuses whatever it is asked for.
    c.Def("grantedPermission", [](const NativeArgs&) -> NativeValue { return false; });

    // Notifications: not supported.
    c.Def("notifyNotification", notSupported("local notifications", kNone));
    c.Def("cancleNotification", notSupported("local notifications", kNone));
    c.Def("openNotificationSettings", notSupported("notification settings", false));

    // The game system's other services, answered at once.
    c.Def("gameSystemServerTime", [](const NativeArgs&) -> NativeValue {
        // The time is a 64-bit number because milliseconds since 1970 do not fit in 32 bits. The
        // reply looks like getTime#true#{"time":1700000000000}.
        Post("CoreManager", "ReportUserDataCallBack", "getTime#true#" + engine::Json{{"time", NowMilliseconds()}}.dump());
        return kNone;
    });
    // Unlike the four list replies below, this one carries the flag false and no data after the
    // last '#'.
    c.Def("gameSystemFlushAesKey", answerQueue("aes#false#"));
    // An empty list under a true flag reports success with nothing to show, which is different
    // from a failed request.
    c.Def("getMailConfig", answerQueue(R"(mail#true#{"list":[]})"));
    c.Def("getBlackConfig", answerQueue(R"(black#true#{"list":[]})"));
    c.Def("getLoginNoticeConfig", answerQueue(R"(loginNotice#true#{"list":[]})"));
    c.Def("getGameNoticeConfig", answerQueue(R"(gameNotice#true#{"list":[]})"));

    // Account checks and permissions: refused.
    c.Def("certification", [](const NativeArgs&) -> NativeValue {
        Post("CoreManager", "AuthCertifyCallBack", "-1#not supported#0");
        return kNone;
    });
    c.Def("requestPermissions", [](const NativeArgs& a) -> NativeValue {
        engine::Json list = engine::Json::array();
        std::string joined = Str(a, 0);
        size_t start = 0;
        // Splits the names at '#' and skips empty pieces. "A##B" gives A from 0 to 1, nothing at
        // 2, and B from 3 to 4; start then becomes 5, past the size of 4, and the loop ends. An
        // empty text makes one pass and leaves the list empty.
        while (start <= joined.size()) {
            size_t end = joined.find('#', start);
            // The last name has no '#' after it, so it ends at the end of the text. This also
            // pushes start past the size, which stops the loop.
            if (end == std::string::npos) end = joined.size();
            // Each name is listed with its own refusal, -1 being Android's value for a denied
            // permission.
            if (end > start) list.push_back({{"permission", joined.substr(start, end - start)}, {"grantResult", -1}});
            start = end + 1;
        }
        Post("CoreManager", "RequestPermissionsCallBack",
             engine::Json{{"requestCode", 0}, {"status", -1}, {"list", list}}.dump());
        return kNone;
    });
    c.Def("openQuestionnaire", [](const NativeArgs&) -> NativeValue {
        Post("CoreManager", "QuestionnaireCallBack", "false");
        return kNone;
    });
    c.Def("getAccountLevel", [](const NativeArgs&) -> NativeValue {
        Post("CoreManager", "AccountLevelCallBack", "");
        return kNone;
    });
    // Uses the same callback and the same empty text as getAccountLevel, so the receiver cannot
    // tell the two requests apart.
    c.Def("getAccountInfo", [](const NativeArgs&) -> NativeValue {
        Post("CoreManager", "AccountLevelCallBack", "");
        return kNone;
    });

    // Social services: no login on the desktop.
    c.Def("login", [](const NativeArgs&) -> NativeValue {
        engine::log::Info("SDK: social login is not supported on the desktop");
        // The refusal is posted as well as logged, so LoginCallBack still gets an answer; share
        // below writes a log line and posts nothing.
        Post("SocialManager", "LoginCallBack", "false");
        return kNone;
    });
    c.Def("share", logOnly("share (not supported on the desktop)"));
    c.Def("openWxCustomer", [](const NativeArgs&) -> NativeValue {
        Post("SocialManager", "WxCustomerCallBack", "-1#not supported");
        return kNone;
    });
}
