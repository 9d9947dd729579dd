#include "sdk/bridge/CoreManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "sdk/bridge/SdkText.h"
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
    auto it = reportUserDataCallback.find(action);
    if (it == reportUserDataCallback.end() || it->second.empty()) return;
    bool ok = true;
    std::string json = parts.size() > 2 ? parts[2] : "";
    if (parts.size() < 2) {
        engine::log::Error("CoreManager ReportUserDataCallBack: the answer of '{}' has no result flag", action);
        ok = false;
    } else if (parts[1] == "false") {
        ok = false;
    } else if (parts[1] != "true") {
        engine::log::Error("CoreManager ReportUserDataCallBack: result flag '{}' of '{}' taken as failure", parts[1], action);
        ok = false;
    }
    if (!json.empty()) {
        engine::Json j;
        if (!engine::json::Parse(json, j)) {
            engine::log::Error("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
            ok = false;
        }
    }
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
