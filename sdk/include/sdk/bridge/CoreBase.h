#pragma once
// The platform interface of the SDK's core services. Its own bodies are the answers off the
// phone: nothing, "", false; GetNetState -1; SpecialScreenCheck, GetAuditSwitch and
// IsExistModule true. The bridge implementation makes one native call per operation.
#include <memory>
#include <string>

class CoreBase {
public:
    virtual ~CoreBase() = default;
    virtual void init() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual std::string GetAppName() { return ""; }
    virtual std::string GetChannel() { return ""; }
    virtual std::string GetPrjid() { return ""; }
    virtual std::string GetAppid() { return ""; }
    virtual int GetNetState() { return -1; }
    virtual bool SpecialScreenCheck() { return true; }
    virtual std::string GetPackageName() { return ""; }
    virtual std::string GetVerName() { return ""; }
    virtual bool GetAuditSwitch() { return true; }
    virtual void OpenUrl(const std::string& url) {}
    virtual void InitGameConfig(int version) {}
    virtual std::string GetConfigValue(const std::string& key) { return ""; }
    virtual void wordFilterUpdate() {}
    virtual std::string wordFilter(const std::string& sentence) { return ""; }
    virtual std::string getConfigBrumetValue(const std::string& key) { return ""; }
    virtual void setIsShowLog(bool flag) {}
    virtual void CloseAccount() {}
    virtual void ReportUserData(const std::string& json) {}
    virtual void GetReportUserData() {}
    virtual void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                                 int accountType, int lv, int level, int gold, const std::string& itemList) {}
    virtual void gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList) {}
    virtual void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                                const std::string& accountHead, const std::string& accountName, int accountType) {}
    virtual void setGameSystemUrl(const std::string& url, const std::string& version) {}
    virtual bool IsExistModule(const std::string& moduleName) { return true; }
    virtual void SetLoginId(const std::string& loginId) {}
    virtual void SetDebug(bool isDebug) {}
    virtual void Log(const std::string& tag, const std::string& msg) {}
    virtual void PushSubscribe(const std::string& pushId, const std::string& body, const std::string& policy) {}
    virtual void PushCancel(const std::string& pushId) {}
    virtual void openQuestionH5(const std::string& winId) {}
    virtual void getQuestionWinConfig() {}
    virtual void getVerForNet() {}
    virtual void openSurveyH5(const std::string& winId) {}
    virtual void getSurveyWinConfig() {}
    virtual void getSurveyVerForNet() {}
    virtual std::string GetLaunchOption() { return ""; }
};

// The bridge implementation (one native call per operation).
std::unique_ptr<CoreBase> MakeCoreAndroid();
