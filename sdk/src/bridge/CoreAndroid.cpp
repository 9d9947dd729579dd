#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/CoreBase.h"

namespace {

constexpr const char* kTag = "CoreManager";

class CoreAndroid final : public CoreBase {
public:
    void OpenUserAgreement() override { SafeNativeCall(kTag, "openUserAgreement"); }
    void OpenPrivacyPolicy() override { SafeNativeCall(kTag, "openPrivacyPolicy"); }
    std::string GetAppName() override { return SafeNativeCall<std::string>(kTag, "getAppName"); }
    std::string GetChannel() override { return SafeNativeCall<std::string>(kTag, "getChannel"); }
    std::string GetPrjid() override { return SafeNativeCall<std::string>(kTag, "getPrjid"); }
    std::string GetAppid() override { return SafeNativeCall<std::string>(kTag, "getAppid"); }
    int GetNetState() override { return SafeNativeCall<int>(kTag, "getNetState"); }
    bool SpecialScreenCheck() override { return SafeNativeCall<bool>(kTag, "checkHasCutout"); }
    std::string GetPackageName() override { return SafeNativeCall<std::string>(kTag, "getPkgName"); }
    std::string GetVerName() override { return SafeNativeCall<std::string>(kTag, "getVerName"); }
    bool GetAuditSwitch() override { return SafeNativeCall<bool>(kTag, "getAuditSwitch"); }
    void OpenUrl(const std::string& url) override { SafeNativeCall(kTag, "openUrl", url); }
    void InitGameConfig(int version) override { SafeNativeCall(kTag, "initGameConfig", version); }
    std::string GetConfigValue(const std::string& key) override {
        return SafeNativeCall<std::string>(kTag, "getConfigValue", key);
    }
    void wordFilterUpdate() override { SafeNativeCall(kTag, "wordFilterUpdate"); }
    std::string wordFilter(const std::string& s) override { return SafeNativeCall<std::string>(kTag, "wordFilter", s); }
    std::string getConfigBrumetValue(const std::string& key) override {
        return SafeNativeCall<std::string>(kTag, "getConfigBrumetValue", key);
    }
    void setIsShowLog(bool flag) override { SafeNativeCall(kTag, "setLogFlag", flag); }
    void CloseAccount() override { SafeNativeCall(kTag, "closeAccount"); }
    void ReportUserData(const std::string& json) override { SafeNativeCall(kTag, "reportUserData", json); }
    void GetReportUserData() override { SafeNativeCall(kTag, "getReportUserData"); }
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead, int accountType,
                         int lv, int level, int gold, const std::string& itemList) override {
        SafeNativeCall(kTag, "gameSystemLogin", "", "", "", lv, level, gold, accountType, itemList, openId, wxName, wxHead);
    }
    void gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList) override {
        SafeNativeCall(kTag, "gameSystemQuery", loginId, "", "", "", 0, 0, 0, accountType, itemList, "", "", "");
    }
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, int accountType) override {
        SafeNativeCall(kTag, "gameSystemBind", loginId, accountId, verifyCode, accountHead, accountName, accountType);
    }
    void setGameSystemUrl(const std::string& url, const std::string& version) override {
        if (version.compare("2") <= 0)
            SafeNativeCall(kTag, "setGameSystemUrl", url);
        else
            SafeNativeCall(kTag, "setGameSystemUrl", url, version);
    }
    bool IsExistModule(const std::string& name) override { return SafeNativeCall<bool>(kTag, "isExistModule", name); }
    void SetLoginId(const std::string& loginId) override { SafeNativeCall(kTag, "setAccountId", loginId); }
    void SetDebug(bool isDebug) override { SafeNativeCall(kTag, "setDebug", isDebug); }
    void Log(const std::string& tag, const std::string& msg) override { SafeNativeCall(kTag, "d", tag, msg); }
    void PushSubscribe(const std::string& id, const std::string& body, const std::string& policy) override {
        SafeNativeCall(kTag, "pushSubscribe", id, body, policy);
    }
    void PushCancel(const std::string& id) override { SafeNativeCall(kTag, "pushCancel", id); }
    void openQuestionH5(const std::string& winId) override { SafeNativeCall(kTag, "openQuestionH5", winId); }
    void getQuestionWinConfig() override { SafeNativeCall(kTag, "getQuestionWinConfig"); }
    void getVerForNet() override { SafeNativeCall(kTag, "getVerForNet"); }
    void openSurveyH5(const std::string& winId) override { SafeNativeCall(kTag, "openSurveyH5", winId); }
    void getSurveyWinConfig() override { SafeNativeCall(kTag, "getSurveyWinConfig"); }
    void getSurveyVerForNet() override { SafeNativeCall(kTag, "getSurveyVerForNet"); }
    std::string GetLaunchOption() override { return SafeNativeCall<std::string>(kTag, "getLaunchOption"); }
};

}  // namespace

std::unique_ptr<CoreBase> MakeCoreAndroid() { return std::make_unique<CoreAndroid>(); }
