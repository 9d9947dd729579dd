#include "sdk/bridge/CoreManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/bridge/SdkText.h"
#include "sdk/bridge/SdkXml.h"
#include "sdk/bridge/TimerTask.h"

void CoreManager::init() {
    if (!mInterface) {
        mInterface = MakeCoreAndroid();
        mInterface->init();
    }
}

void CoreManager::Awake() {
    OnNative("GetGameConfigCallBack", [this](const std::string& t) { GetGameConfigCallBack(t); });
    OnNative("ReportUserDataCallBack", [this](const std::string& t) { ReportUserDataCallBack(t); });
    OnNative("PushCallBack", [this](const std::string& t) { PushCallBack(t); });
    OnNative("DataCallBack", [this](const std::string& t) { DataCallBack(t); });
    OnNative("GetQuestionDataCallBack", [this](const std::string& t) { GetQuestionDataCallBack(t); });
    OnNative("GetSurveyDataCallBack", [this](const std::string& t) { GetSurveyDataCallBack(t); });
    OnNative("ApkUpdateCallBack", [this](const std::string& t) { ApkUpdateCallBack(t); });
    OnNative("AuthCertifyCallBack", [this](const std::string& t) { AuthCertifyCallBack(t); });
    OnNative("RequestPermissionsCallBack", [this](const std::string& t) { RequestPermissionsCallBack(t); });
    OnNative("QuestionnaireCallBack", [this](const std::string& t) { QuestionnaireCallBack(t); });
    OnNative("AccountLevelCallBack", [this](const std::string& t) { AccountLevelCallBack(t); });
    OnNative("GetSceneNameCallBack", [this](const std::string& t) { GetSceneNameCallBack(t); });
}

void CoreManager::Update() {
    timer -= engine::Time::deltaTime();
    if (timer <= 0) {
        TimerTask::InitTimer();
        timer = 1;
    }
}

std::string CoreManager::GetChannel() { return mInterface ? mInterface->GetChannel() : ""; }
std::string CoreManager::GetPrjid() { return mInterface ? mInterface->GetPrjid() : ""; }
std::string CoreManager::GetAppName() { return mInterface ? mInterface->GetAppName() : ""; }
std::string CoreManager::GetAppid() { return mInterface ? mInterface->GetAppid() : ""; }
int CoreManager::GetNetState() { return mInterface ? mInterface->GetNetState() : -1; }

void CoreManager::OpenUserAgreement() {
    if (mInterface) mInterface->OpenUserAgreement();
}
void CoreManager::OpenPrivacyPolicy() {
    if (mInterface) mInterface->OpenPrivacyPolicy();
}
std::string CoreManager::getConfigBrumetValue(const std::string& key) {
    return mInterface ? mInterface->getConfigBrumetValue(key) : "";
}
std::string CoreManager::GetConfigValue(const std::string& key) { return mInterface ? mInterface->GetConfigValue(key) : ""; }

void CoreManager::InitGameConfig(int version, std::function<void(bool)> callback) {
    getGameConfigCallFun = std::move(callback);
    if (mInterface) mInterface->InitGameConfig(version);
}

void CoreManager::SetOnNewConfigFectched(std::function<void(bool)> callback) { getGameConfigCallFun = std::move(callback); }

void CoreManager::wordFilterUpdate() {
    if (mInterface) mInterface->wordFilterUpdate();
}
std::string CoreManager::wordFilter(const std::string& sentence) { return mInterface ? mInterface->wordFilter(sentence) : ""; }
void CoreManager::CloseAccount() {
    if (mInterface) mInterface->CloseAccount();
}

void CoreManager::setGameSystemUrl(std::string url, const std::string& version) {
    if (url.empty() || url.back() != '/') url += '/';
    if (mInterface) mInterface->setGameSystemUrl(url, version);
}

void CoreManager::SetLoginId(const std::string& loginId) {
    if (mInterface) mInterface->SetLoginId(loginId);
}
void CoreManager::SetDebug(bool isDebug) {
    if (mInterface) mInterface->SetDebug(isDebug);
}
void CoreManager::Log(const std::string& tag, const std::string& msg) {
    if (mInterface) mInterface->Log(tag, msg);
}

void CoreManager::Enqueue(const std::string& action, JsonCallback callback) {
    reportUserDataCallback[action].push_back(std::move(callback));
}

size_t CoreManager::PendingCount(const std::string& action) const {
    auto it = reportUserDataCallback.find(action);
    return it == reportUserDataCallback.end() ? 0 : it->second.size();
}

void CoreManager::ReportUserData(const std::string&, const std::string& json, JsonCallback callback) {
    Enqueue("update", std::move(callback));
    if (mInterface) mInterface->ReportUserData(json);
}

void CoreManager::GetReportUserData(const std::string&, JsonCallback callback) {
    Enqueue("getinfo", std::move(callback));
    if (mInterface) mInterface->GetReportUserData();
}

void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                                  int accountType, int lv, int level, int gold, const std::string& itemList, bool,
                                  JsonCallback callback) {
    Enqueue("login", std::move(callback));
    if (mInterface) mInterface->gameSystemLogin(openId, wxName, wxHead, accountType, lv, level, gold, itemList);
}

void CoreManager::gameSystemQuery(const std::string& loginId, JsonCallback callback) {
    Enqueue("login", std::move(callback));
    if (mInterface) mInterface->gameSystemQuery(loginId, 0, "");
}

void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                                 const std::string& accountHead, const std::string& accountName, int accountType,
                                 JsonCallback callback) {
    Enqueue("bind", std::move(callback));
    if (mInterface) mInterface->gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName, accountType);
}

namespace {
// The JSON text once more as a JSON string, without its outer quotation marks.
std::string Escaped(const engine::Json& j) {
    std::string once = j.dump();
    std::string twice = engine::Json(once).dump();
    return twice.size() >= 2 ? twice.substr(1, twice.size() - 2) : twice;
}
}  // namespace

void CoreManager::PushSubscribe(int pushId, const PushBody& body, const PushPolicy& policy, PushCallback callback) {
    engine::log::Info("PushSubscribe pushId = {}", pushId);
    _pushCallBack["subscribe"] = std::move(callback);
    std::string b = Escaped(engine::Json(body));
    std::string p = Escaped(engine::Json(policy));
    engine::log::Info("PushSubscribe body = {}", b);
    engine::log::Info("PushSubscribe policy = {}", p);
    if (mInterface) mInterface->PushSubscribe(std::to_string(pushId), b, p);
}

void CoreManager::PushCancel(int pushId, PushCallback callback) {
    _pushCallBack["cancel"] = std::move(callback);
    engine::log::Info("PushCancel pushId = {}", pushId);
    if (mInterface) mInterface->PushCancel(std::to_string(pushId));
}

void CoreManager::GetServerTime(std::function<void(const std::string&)> callback) { dataCallFun = std::move(callback); }

void CoreManager::GetGameConfigCallBack(const std::string& text) {
    auto cb = std::move(getGameConfigCallFun);
    getGameConfigCallFun = nullptr;
    if (cb) cb(text == "0");
}

// action#flag#json. Success only with the flag "true" and a JSON that parses (or none);
// every other answer reaches the oldest waiting callback of the action as a failure.
void CoreManager::ReportUserDataCallBack(const std::string& text) {
    engine::log::Info("CoreManager GameParam ReportUserDataCallBack info = {}", text);
    auto parts = sdktext::Split(text, '#', 3);
    const std::string& action = parts[0];
    if (parts.size() < 2) {
        // Not an answer: whoever waits for this action keeps waiting.
        engine::log::Error("CoreManager ReportUserDataCallBack: the answer of '{}' has no result flag; ignored", action);
        return;
    }
    // Any flag but "false" is a success.
    bool ok = parts[1] != "false";
    std::string json = parts.size() > 2 ? parts[2] : "";
    if (!json.empty()) {
        engine::Json j;
        if (!engine::json::Parse(json, j))
            engine::log::Error("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
    }
    auto it = reportUserDataCallback.find(action);
    if (it == reportUserDataCallback.end() || it->second.empty()) return;
    JsonCallback cb = std::move(it->second.front());
    it->second.pop_front();
    if (cb) cb(ok, json);
}

// key#code#text; a code that is not a whole number answers -1.
void CoreManager::PushCallBack(const std::string& text) {
    engine::log::Info("PushCallBack info = {}", text);
    auto parts = sdktext::Split(text, '#', 3);
    auto it = _pushCallBack.find(parts[0]);
    if (it == _pushCallBack.end()) return;
    int code = -1;
    if (parts.size() < 2) {
        engine::log::Error("PushCallBack: the answer of '{}' has no code", parts[0]);
    } else if (auto c = sdktext::ParseInt(parts[1])) {
        code = *c;
    } else {
        engine::log::Error("PushCallBack: code '{}' of '{}' is not a number", parts[1], parts[0]);
    }
    PushCallback cb = std::move(it->second);
    _pushCallBack.erase(it);
    if (cb) cb(code, parts.size() > 2 ? parts[2] : "");
}

void CoreManager::DataCallBack(const std::string& text) {
    auto cb = std::move(dataCallFun);
    dataCallFun = nullptr;
    if (cb) cb(text);
}

void CoreManager::openQuestionH5(const std::string& winId, InfoCallback callback) {
    dicQuestionFunc["close"].push_back(std::move(callback));
    if (mInterface) mInterface->openQuestionH5(winId);
}
void CoreManager::getQuestionWinConfig(InfoCallback callback) {
    dicQuestionFunc["queryPopList"].push_back(std::move(callback));
    if (mInterface) mInterface->getQuestionWinConfig();
}
void CoreManager::getVerForNet(InfoCallback callback) {
    dicQuestionFunc["downComplete"].push_back(std::move(callback));
    if (mInterface) mInterface->getVerForNet();
}
void CoreManager::openSurveyH5(const std::string& winId, InfoCallback callback) {
    dicSurveyFunc["close"].push_back(std::move(callback));
    if (mInterface) mInterface->openSurveyH5(winId);
}
void CoreManager::getSurveyWinConfig(InfoCallback callback) {
    dicSurveyFunc["queryPopList"].push_back(std::move(callback));
    if (mInterface) mInterface->getSurveyWinConfig();
}
void CoreManager::getSurveyVerForNet(InfoCallback callback) {
    dicSurveyFunc["downComplete"].push_back(std::move(callback));
    if (mInterface) mInterface->getSurveyVerForNet();
}

// action#info: "close" succeeds unless the info is "0", the others with more than one
// character; an answer without its info fails.
void CoreManager::AnswerInfo(std::map<std::string, std::deque<InfoCallback>>& queues, const std::string& text) {
    auto parts = sdktext::Split(text, '#', 2);
    auto it = queues.find(parts[0]);
    if (it == queues.end() || it->second.empty()) return;
    bool ok = false;
    std::string info;
    if (parts.size() < 2) {
        engine::log::Error("CoreManager: the answer of '{}' has no info", parts[0]);
    } else {
        info = parts[1];
        ok = parts[0] == "close" ? info != "0" : info.size() > 1;
    }
    InfoCallback cb = std::move(it->second.front());
    it->second.pop_front();
    if (cb) cb(ok, info);
}

void CoreManager::GetQuestionDataCallBack(const std::string& text) {
    engine::log::Info("Question = {}", text);
    AnswerInfo(dicQuestionFunc, text);
}

void CoreManager::GetSurveyDataCallBack(const std::string& text) {
    engine::log::Info("Survey = {}", text);
    AnswerInfo(dicSurveyFunc, text);
}

std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    std::string text = mInterface ? mInterface->GetLaunchOption() : "";
    engine::log::Info("GetLaunchOption option 1: {}", text);
    return ParseLaunchOption(text);
}

std::map<std::string, std::string> CoreManager::ParseLaunchOption(std::string text) {
    std::map<std::string, std::string> out;
    if (text.size() <= 4) return out;
    std::erase(text, '"');
    engine::log::Info("GetLaunchOption option 2: {}", text);
    if (text.size() < 2) return out;
    text = text.substr(1, text.size() - 2);
    for (auto& item : sdktext::Split(text, ',', 10000)) {
        auto kv = sdktext::Split(item, ':', 2);
        if (kv.size() == 2) out[kv[0]] = kv[1];  // an item without a value is skipped
    }
    return out;
}

// ---- Pages, facts and other one-call services ----

#define CORE_VOID(Name, Call) \
    void CoreManager::Name {  \
        if (mInterface) mInterface->Call; \
    }
CORE_VOID(OpenActivityPage(), OpenActivityPage())
CORE_VOID(OpenActivityNotice(), OpenActivityNotice())
CORE_VOID(OpenRank(), OpenRank())
CORE_VOID(OpenUserAgreementByWeb(), OpenUserAgreementByWeb())
CORE_VOID(OpenUserAgreementNoCompany(), OpenUserAgreementNoCompany())
CORE_VOID(OpenFeedback(), OpenFeedback())
CORE_VOID(OpenFeedback(const std::string& loginId, const std::string& title), OpenFeedback(loginId, title))
CORE_VOID(OpenMarketPlus(const std::string& url, const std::string& param), OpenMarketPlus(url, param))
CORE_VOID(SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins),
          SumbitRankData(userId, level, score, usedCoins, leftCoins))
CORE_VOID(SetGameName(const std::string& gameName), SetGameName(gameName))
CORE_VOID(OpenUrl(const std::string& url), OpenUrl(url))
CORE_VOID(OpenInnerUrl(const std::string& url), OpenInnerUrl(url))
CORE_VOID(OpenDialogWeb(const std::string& url, const std::string& title), OpenDialogWeb(url, title))
CORE_VOID(OpenActivityWeb(const std::string& url, const std::string& title), OpenActivityWeb(url, title))
CORE_VOID(OpenClientCenter(const std::string& title, const std::string& loginId), OpenClientCenter(title, loginId))
CORE_VOID(OpenDB(), OpenDB())
CORE_VOID(OpenRealNameAuth(), OpenRealNameAuth())
CORE_VOID(ShowYXDebugDialog(), ShowYXDebugDialog())
CORE_VOID(JumpComment(), JumpComment())
CORE_VOID(setIsShowLog(bool flag), setIsShowLog(flag))
CORE_VOID(setNodeInfo(const std::string& info), setNodeInfo(info))
CORE_VOID(NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                             const TextMap* userinfo),
          NotifyNotification(id, body, fireDate, unitInterval, userinfo))
CORE_VOID(CancleNotification(int id), CancleNotification(id))
CORE_VOID(CancleNotificationAll(), CancleNotificationAll())
CORE_VOID(SetAuthForceClose(bool isForce), SetAuthForceClose(isForce))
CORE_VOID(GameHolidays(), GameHolidays())
CORE_VOID(PullLaunchAppList(const std::string& url), PullLaunchAppList(url))
CORE_VOID(OpenWebGLGame(const std::string& url), OpenWebGLGame(url))
CORE_VOID(ReportAbTestAction(const std::string& action), ReportAbTestAction(action))
#undef CORE_VOID

// Answers of the platform object, or the interface's own answer when there is none yet.
#define CORE_ANSWER(Type, Name, Call, Default)              \
    Type CoreManager::Name {                                \
        return mInterface ? mInterface->Call : Type(Default); \
    }
CORE_ANSWER(bool, Fastmark(), Fastmark(), false)
CORE_ANSWER(std::string, GetLsn(), GetLsn(), "")
CORE_ANSWER(std::string, GetCLsn(), GetCLsn(), "")
CORE_ANSWER(std::string, GetUuid(), GetUuid(), "")
CORE_ANSWER(std::string, GetImsi(), GetImsi(), "")
CORE_ANSWER(std::string, GetImei(), GetImei(), "")
CORE_ANSWER(std::string, GetOaid(), GetOaid(), "")
CORE_ANSWER(std::string, GetAndroidId(), GetAndroidId(), "")
CORE_ANSWER(std::string, GetAppKey(), GetAppKey(), "")
CORE_ANSWER(std::string, GetPackageName(), GetPackageName(), "")
CORE_ANSWER(std::string, GetVerName(), GetVerName(), "")
CORE_ANSWER(bool, SpecialScreenCheck(), SpecialScreenCheck(), true)
CORE_ANSWER(bool, GetAuditSwitch(), GetAuditSwitch(), true)
CORE_ANSWER(std::string, GetCustomSwitch(const std::string& key), GetCustomSwitch(key), "")
CORE_ANSWER(bool, GetIsHarmonyOs(), GetIsHarmonyOs(), false)
CORE_ANSWER(std::string, GetBuyChannel(), getBuyChannel(), "")
CORE_ANSWER(std::string, GetBuyUserId(), getBuyUserId(), "")
CORE_ANSWER(std::string, getOpenGLVersion(), getOpenGLVersion(), "")
CORE_ANSWER(std::string, GetQmid(), getQmid(), "")
CORE_ANSWER(std::string, GetCity(), GetCity(), "")
CORE_ANSWER(std::string, GetIp(), GetIp(), "")
CORE_ANSWER(std::string, GetHostUrl(const std::string& host, const std::string& pro), GetHostUrl(host, pro), "")
CORE_ANSWER(bool, IsExistModule(const std::string& moduleName), IsExistModule(moduleName), true)
CORE_ANSWER(bool, openDeepLink(const std::string& openUrl), openDeepLink(openUrl), false)
CORE_ANSWER(bool, openZfbDp(), openZfbDp(), false)
CORE_ANSWER(bool, OpenNotificationSettings(), OpenNotificationSettings(), false)
CORE_ANSWER(std::string, getAssetsFileData(const std::string& fileName), getAssetsFileData(fileName), "")
CORE_ANSWER(int, getQuestionResState(), getQuestionResState(), 0)
CORE_ANSWER(int, getSurveyResState(), getSurveyResState(), 0)
CORE_ANSWER(int, GetAuthSwith(), GetAuthState(), 0)
CORE_ANSWER(bool, IdentityCardVerification(const std::string& cardId), IdentityCardVerification(cardId), false)
CORE_ANSWER(bool, GrantedPermission(const std::string& permission), GrantedPermission(permission), false)
CORE_ANSWER(std::string, GetLocationInfo(), GetLocationInfo(), "")
#undef CORE_ANSWER

SafeArea CoreManager::GetScreenSafeRect() {
    std::string text = mInterface ? mInterface->GetScreenSafeRect() : "";
    SafeArea area;
    if (sdktext::IsBlank(text)) return area;
    if (!engine::json::FromJsonOverwrite(text, area)) {
        engine::log::Error("CoreManager GetScreenSafeRect: the answer is not a safe area, using zeros");
        return SafeArea{};
    }
    return area;
}

bool CoreManager::SafeAreaCheck(engine::ui::RectTransform* rect) {
    if (!rect) return false;
    SafeArea area = GetScreenSafeRect();
    engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
    if (area.IsEmpty()) {  // nothing known: the whole screen is safe
        area.right = static_cast<int>(screen.x);
        area.bottom = static_cast<int>(screen.y);
    }
    engine::Rect r = rect->GetScreenRect();  // pixels from the top-left corner
    return r.x >= area.left && r.x + r.width <= area.right && r.y >= area.top && r.y + r.height <= area.bottom;
}

std::optional<std::string> CoreManager::ReadGameConfigXml(const std::string& xml, const std::string& channel,
                                                          const std::string& key) {
    std::string error;
    auto doc = SdkXmlElement::Parse(xml, &error);
    if (!doc) {
        engine::log::Error("CoreManager: GameConfig.xml does not parse ({})", error);
        return std::nullopt;
    }
    if (doc->name != "root") {
        engine::log::Error("CoreManager: GameConfig.xml has no element 'root'");
        return std::nullopt;
    }
    const SdkXmlElement* ch = doc->Child(channel);
    const SdkXmlElement* value = ch ? ch->Child(key) : nullptr;
    if (!value) return std::nullopt;
    return value->innerText;
}

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    std::string xml = getAssetsFileData("GameConfig.xml");
    if (xml.empty()) return "";
    return ReadGameConfigXml(xml, GetChannel(), key).value_or("");
}

void CoreManager::SetApkUpdateInfoCallBack(std::function<void(const UpdateInfo&)> callback) {
    apkUpdateCallback = std::move(callback);
}

namespace {
UpdateInfo ReadUpdateInfo(const std::string& text, const char* where) {
    UpdateInfo info;
    if (sdktext::IsBlank(text)) return info;
    if (!engine::json::FromJsonOverwrite(text, info)) {
        engine::log::Error("{}: the update information does not parse", where);
        return UpdateInfo{};
    }
    return info;
}
}  // namespace

UpdateInfo CoreManager::GetUpdateInfo() {
    std::string text = mInterface ? mInterface->getUpdateInfo() : "";
    engine::log::Info("ApkUpdate coremanager info = {}", text);
    UpdateInfo info = ReadUpdateInfo(text, "CoreManager GetUpdateInfo");
    engine::log::Info("ApkUpdate UpdateInfo info = {}", info.server);
    return info;
}

// ---- The game system ----

void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                                  int accountType, int lv, int level, int gold, const TextMap* itemList,
                                  JsonCallback callback) {
    Enqueue("login", std::move(callback));
    if (mInterface) mInterface->gameSystemLogin(openId, wxName, wxHead, accountType, lv, level, gold, itemList);
}

void CoreManager::gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList,
                                  JsonCallback callback) {
    Enqueue("login", std::move(callback));
    if (mInterface) mInterface->gameSystemQuery(loginId, accountType, itemList);
}

void CoreManager::gameSystemQuery(const std::string& loginId, const TextMap* itemList, JsonCallback callback) {
    Enqueue("login", std::move(callback));
    if (mInterface) mInterface->gameSystemQuery(loginId, 0, itemList);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap* itemList,
                                   const std::string& goldLog, const std::string& toolLog, JsonCallback callback) {
    Enqueue("report", std::move(callback));
    if (mInterface) mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   const std::string& goldLog, const std::string& toolLog, JsonCallback callback) {
    Enqueue("report", std::move(callback));
    if (mInterface) mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   JsonCallback callback) {
    gameSystemReport(loginId, lv, level, gold, itemList, "", "", std::move(callback));
}

#define CORE_QUEUED(Name, Params, Action, Call) \
    void CoreManager::Name Params {            \
        Enqueue(Action, std::move(callback));  \
        if (mInterface) mInterface->Call;      \
    }
CORE_QUEUED(gameSystemGetServerTime, (JsonCallback callback), "getTime", gameSystemGetServerTime())
CORE_QUEUED(gameSystemFlushAesKey, (JsonCallback callback), "aes", gameSystemFlushAesKey())
CORE_QUEUED(GetMailConfig, (const std::string& userId, JsonCallback callback), "mail", GetMailConfig(userId))
CORE_QUEUED(GetBlackConfig, (const std::string& userId, JsonCallback callback), "black", GetBlackConfig(userId))
CORE_QUEUED(GetLoginNoticeConfig, (JsonCallback callback), "loginNotice", GetLoginNoticeConfig())
CORE_QUEUED(GetGameNoticeConfig, (JsonCallback callback), "gameNotice", GetGameNoticeConfig())
#undef CORE_QUEUED

// ---- Authentication, permissions and account ----

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              std::function<void(int, const std::string&, int)> callback) {
    authCertifyCallBack = std::move(callback);
    if (mInterface) mInterface->AuthCertify(name, cardId);
}

void CoreManager::RequestPermission(const std::vector<std::string>& permissions,
                                    std::function<void(bool, const Permission&)> callback) {
    std::string text;
    for (size_t i = 0; i < permissions.size(); ++i) text += (i ? "#" : "") + permissions[i];
    engine::log::Info("CoreManager RequestPermission per = {}", text);
    requestPermissionCallBack = std::move(callback);
    if (mInterface) mInterface->RequestPermission(text);
}

void CoreManager::OpenQuestionnaire(const std::string& url, std::function<void(bool)> callback) {
    _surveyCallback = std::move(callback);
    if (mInterface) mInterface->OpenQuestionnaire(url);
}

void CoreManager::GetAccountLevel(std::function<void(bool, const std::string&)> callback) {
    _accountLevelCallBack = std::move(callback);
    if (mInterface) mInterface->GetAccountLevel();
}

void CoreManager::GetAccountInfo(std::function<void(bool, const engine::Json&)> callback) {
    _accountInfoCallBack = std::move(callback);
    if (mInterface) mInterface->GetAccountInfo();
}

// ---- Answers by message ----

void CoreManager::ApkUpdateCallBack(const std::string& text) {
    engine::log::Info("CoreManager ApkUpdateCallBack info = {}", text);
    auto cb = std::move(apkUpdateCallback);
    apkUpdateCallback = nullptr;
    if (cb) cb(ReadUpdateInfo(text, "CoreManager ApkUpdateCallBack"));
}

// code#...#number; a field that is not a whole number reads as -1.
void CoreManager::AuthCertifyCallBack(const std::string& text) {
    engine::log::Info("CoreManager AuthCertifyCallBack info = {}", text);
    auto cb = std::move(authCertifyCallBack);
    authCertifyCallBack = nullptr;
    if (!cb) return;
    auto parts = sdktext::Split(text, '#', 3);
    auto field = [&](size_t i) {
        auto v = i < parts.size() ? sdktext::ParseInt(parts[i]) : std::nullopt;
        if (!v) engine::log::Error("CoreManager AuthCertifyCallBack: field {} is not a number", i + 1);
        return v.value_or(-1);
    };
    int code = field(0);
    int number = field(2);
    cb(code, text, number);
}

void CoreManager::RequestPermissionsCallBack(const std::string& text) {
    engine::log::Info("RequestPermissionsCallBack ret: {}", text);
    if (sdktext::IsBlank(text)) return;
    auto cb = std::move(requestPermissionCallBack);
    requestPermissionCallBack = nullptr;
    if (!cb) return;
    Permission result;
    if (!engine::json::FromJsonOverwrite(text, result)) {
        engine::log::Error("RequestPermissionsCallBack: the answer does not parse, taken as refused");
        cb(false, Permission{});
        return;
    }
    cb(result.status == 0, result);
}

void CoreManager::QuestionnaireCallBack(const std::string& text) {
    engine::log::Info("QuestionnaireCallBack info = {}", text);
    auto cb = std::move(_surveyCallback);
    _surveyCallback = nullptr;
    if (cb) cb(text == "true");
}

// Empty: both fail; a JSON object: the account record; any other text: the level.
void CoreManager::AccountLevelCallBack(const std::string& text) {
    auto level = std::move(_accountLevelCallBack);
    auto account = std::move(_accountInfoCallBack);
    _accountLevelCallBack = nullptr;
    _accountInfoCallBack = nullptr;
    if (text.empty()) {
        if (level) level(false, "-1");
        if (account) account(false, engine::Json());
        return;
    }
    if (text.find('{') != std::string::npos && text.find('}') != std::string::npos) {
        engine::Json j;
        bool ok = engine::Json::accept(text) && engine::json::Parse(text, j) && j.is_object();
        if (!ok) engine::log::Error("CoreManager AccountLevelCallBack: the account record does not parse");
        if (account) account(ok, ok ? j : engine::Json());
        if (level) _accountLevelCallBack = std::move(level);  // still waiting for its own answer
        return;
    }
    if (level) level(true, text);
    if (account) _accountInfoCallBack = std::move(account);
}

void CoreManager::GetSceneNameCallBack(const std::string&) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::string name = scene ? scene->name() : "";
    if (mInterface) mInterface->setSceneName(name);
    engine::log::Info("scene name = {}", name);
}
