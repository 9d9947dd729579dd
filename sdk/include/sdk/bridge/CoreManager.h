#pragma once
// The SDK layer's core manager: forwards the core services to the platform interface, keeps
// the callbacks of asynchronous services until the native side answers by message (one
// first-in first-out queue per action), and ticks the one-second task scheduler.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "sdk/bridge/CoreBase.h"
#include "sdk/bridge/SdkRecords.h"
#include "sdk/bridge/YtSingleton.h"

class CoreManager : public Yt::Extend::MonoSingleton<CoreManager, CoreBase> {
public:
    using JsonCallback = std::function<void(bool ok, const std::string& json)>;
    using PushCallback = std::function<void(int code, const std::string& text)>;

    std::string Tag = "CoreManager";

    void init() override;

    std::string GetChannel();
    std::string GetPrjid();
    std::string GetAppName();
    std::string GetAppid();
    int GetNetState();
    void OpenUserAgreement();
    void OpenPrivacyPolicy();
    std::string getConfigBrumetValue(const std::string& key);
    std::string GetConfigValue(const std::string& key);
    std::string GetGameConfigValue(const std::string& key) { return GetConfigValue(key); }
    void InitGameConfig(int version, std::function<void(bool)> callback);
    void SetOnNewConfigFectched(std::function<void(bool)> callback);
    void wordFilterUpdate();
    std::string wordFilter(const std::string& sentence);
    void CloseAccount();
    void setGameSystemUrl(std::string url, const std::string& version);
    void SetLoginId(const std::string& loginId);
    void SetDebug(bool isDebug);
    void Log(const std::string& tag, const std::string& msg);

    void ReportUserData(const std::string& userId, const std::string& json, JsonCallback callback);
    void GetReportUserData(const std::string& userId, JsonCallback callback);
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                         int accountType, int lv, int level, int gold, const std::string& itemList, bool force,
                         JsonCallback callback);
    void gameSystemQuery(const std::string& loginId, JsonCallback callback);
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, int accountType,
                        JsonCallback callback);
    void PushSubscribe(int pushId, const PushBody& body, const PushPolicy& policy, PushCallback callback);
    void PushCancel(int pushId, PushCallback callback);
    void GetServerTime(std::function<void(const std::string&)> callback);
    // Questionnaires and surveys: answers by message, queued under "close", "queryPopList"
    // and "downComplete".
    using InfoCallback = std::function<void(bool ok, const std::string& info)>;
    void openQuestionH5(const std::string& winId, InfoCallback callback);
    void getQuestionWinConfig(InfoCallback callback);
    void getVerForNet(InfoCallback callback);
    void openSurveyH5(const std::string& winId, InfoCallback callback);
    void getSurveyWinConfig(InfoCallback callback);
    void getSurveyVerForNet(InfoCallback callback);
    // The launch parameters as a map ("key":"value" pairs of a flat JSON object).
    std::map<std::string, std::string> GetLaunchOption();
    static std::map<std::string, std::string> ParseLaunchOption(std::string text);

    // Answers of the native side (one text each).
    void GetGameConfigCallBack(const std::string& text);
    void ReportUserDataCallBack(const std::string& text);
    void PushCallBack(const std::string& text);
    void DataCallBack(const std::string& text);
    void GetQuestionDataCallBack(const std::string& text);
    void GetSurveyDataCallBack(const std::string& text);

    // Callbacks still waiting under an action.
    size_t PendingCount(const std::string& action) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Enqueue(const std::string& action, JsonCallback callback);

    float timer = 1;
    std::function<void(bool)> getGameConfigCallFun;
    std::map<std::string, std::deque<JsonCallback>> reportUserDataCallback;
    std::function<void(const std::string&)> dataCallFun;
    std::map<std::string, PushCallback> _pushCallBack;
    std::map<std::string, std::deque<InfoCallback>> dicQuestionFunc;
    std::map<std::string, std::deque<InfoCallback>> dicSurveyFunc;
    static void AnswerInfo(std::map<std::string, std::deque<InfoCallback>>& queues, const std::string& text);
};
