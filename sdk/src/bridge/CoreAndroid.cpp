#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/CoreBase.h"

namespace {

constexpr const char* kTag = "CoreManager";

class CoreAndroid final : public CoreBase {
public:
    // Pages of the SDK.
    void OpenActivityPage() override { SafeNativeCall(kTag, "openActivityPage"); }
    void OpenActivityNotice() override { SafeNativeCall(kTag, "openActivityNotice"); }
    void OpenRank() override { SafeNativeCall(kTag, "openRank"); }
    void OpenUserAgreement() override { SafeNativeCall(kTag, "openUserAgreement"); }
    void OpenPrivacyPolicy() override { SafeNativeCall(kTag, "openPrivacyPolicy"); }
    void OpenUserAgreementByWeb() override { SafeNativeCall(kTag, "openUserAgreementByWeb"); }
    void OpenUserAgreementNoCompany() override { SafeNativeCall(kTag, "openUserAgreementNoCompany"); }
    void OpenFeedback() override { SafeNativeCall(kTag, "openFeedback"); }
    void OpenFeedback(const std::string& loginId, const std::string& title) override {
        if (title.empty())
            SafeNativeCall(kTag, "openFeedback", loginId);
        else
            SafeNativeCall(kTag, "openFeedback", loginId, title);
    }
    void OpenMarketPlus(const std::string& url, const std::string& param) override {
        SafeNativeCall(kTag, "openMarketPlus", url, param);
    }
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) override {
        SafeNativeCall(kTag, "sumbitRankData", userId, level, score, usedCoins, leftCoins);
    }
    void SetGameName(const std::string& gameName) override { SafeNativeCall(kTag, "setGameName", gameName); }

    // Facts about the application and the device.
    std::string GetAppName() override { return Text("getAppName"); }
    std::string GetChannel() override { return Text("getChannel"); }
    std::string GetPrjid() override { return Text("getPrjid"); }
    std::string GetAppid() override { return Text("getAppid"); }
    std::string GetLsn() override { return Text("getLsn"); }
    std::string GetCLsn() override { return Text("getCLsn"); }
    std::string GetUuid() override { return Text("getUuid"); }
    std::string GetImsi() override { return Text("getImsi"); }
    std::string GetImei() override { return Text("getImei"); }
    std::string GetOaid() override { return Text("getOaid"); }
    std::string GetAndroidId() override { return Text("getAndroidId"); }
    std::string GetAppKey() override { return Text("getAppKey"); }
    int GetNetState() override { return SafeNativeCall<int>(kTag, "getNetState"); }
    std::string GetScreenSafeRect() override { return Text("getScreenSafeRect"); }
    bool SpecialScreenCheck() override { return SafeNativeCall<bool>(kTag, "checkHasCutout"); }
    std::string GetPackageName() override { return Text("getPkgName"); }
    std::string GetVerName() override { return Text("getVerName"); }
    bool GetAuditSwitch() override { return SafeNativeCall<bool>(kTag, "getAuditSwitch"); }
    std::string GetCustomSwitch(const std::string& key) override {
        return SafeNativeCall<std::string>(kTag, "getCustomSwitch", key);
    }
    bool GetIsHarmonyOs() override { return SafeNativeCall<int>(kTag, "getIsHarmonyOs") == 1; }

    // Web pages and notifications.
    void OpenUrl(const std::string& url) override { SafeNativeCall(kTag, "openUrl", url); }
    void OpenInnerUrl(const std::string& url) override { SafeNativeCall(kTag, "openInnerUrl", url); }
    void OpenDialogWeb(const std::string& url, const std::string& title) override {
        SafeNativeCall(kTag, "openDialogWeb", url, title);
    }
    void OpenActivityWeb(const std::string& url, const std::string& title) override {
        SafeNativeCall(kTag, "openActivityWeb", url, title);
    }
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const TextMap* userinfo) override {
        SafeNativeCall(kTag, "notifyNotification", id, body, fireDate, unitInterval, userinfo);
    }
    void CancleNotification(int id) override { SafeNativeCall(kTag, "cancleNotification", id); }
    void CloseAccount() override { SafeNativeCall(kTag, "closeAccount"); }

    // Remote configuration, word filter, questionnaires and surveys.
    void InitGameConfig(int version) override { SafeNativeCall(kTag, "initGameConfig", version); }
    std::string GetConfigValue(const std::string& key) override {
        return SafeNativeCall<std::string>(kTag, "getConfigValue", key);
    }
    void wordFilterUpdate() override { SafeNativeCall(kTag, "wordFilterUpdate"); }
    std::string wordFilter(const std::string& s) override { return SafeNativeCall<std::string>(kTag, "wordFilter", s); }
    void setSceneName(const std::string& name) override { SafeNativeCall(kTag, "setSceneName", name); }
    void openQuestionH5(const std::string& winId) override { SafeNativeCall(kTag, "openQuestionH5", winId); }
    void getQuestionWinConfig() override { SafeNativeCall(kTag, "getQuestionWinConfig"); }
    int getQuestionResState() override { return SafeNativeCall<int>(kTag, "getQuestionResState"); }
    void getVerForNet() override { SafeNativeCall(kTag, "getVerForNet"); }
    void openSurveyH5(const std::string& winId) override { SafeNativeCall(kTag, "openSurveyH5", winId); }
    void getSurveyWinConfig() override { SafeNativeCall(kTag, "getSurveyWinConfig"); }
    int getSurveyResState() override { return SafeNativeCall<int>(kTag, "getSurveyResState"); }
    void getSurveyVerForNet() override { SafeNativeCall(kTag, "getSurveyVerForNet"); }
    std::string getBuyChannel() override { return Text("getBuyChannel"); }
    std::string getBuyUserId() override { return Text("getBuyUserId"); }
    std::string getAssetsFileData(const std::string& fileName) override {
        return SafeNativeCall<std::string>(kTag, "getAssetsFileData", fileName);
    }
    std::string getUpdateInfo() override { return Text("getUpdateInfo"); }
    std::string getConfigBrumetValue(const std::string& key) override {
        return SafeNativeCall<std::string>(kTag, "getConfigBrumetValue", key);
    }
    std::string getOpenGLVersion() override { return Text("getOpenGLVersion"); }
    bool openDeepLink(const std::string& url) override { return SafeNativeCall<int>(kTag, "openDeepLink", url) == 1; }
    bool openZfbDp() override { return SafeNativeCall<int>(kTag, "openZfbDp") == 1; }
    std::string getQmid() override { return Text("getQmid"); }
    void setIsShowLog(bool flag) override { SafeNativeCall(kTag, "setLogFlag", flag); }

    // The game system: answers by message, queued by action.
    void ReportUserData(const std::string& json) override { SafeNativeCall(kTag, "reportUserData", json); }
    void GetReportUserData() override { SafeNativeCall(kTag, "getReportUserData"); }
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead, int accountType,
                         int lv, int level, int gold, const TextMap* itemList) override {
        SafeNativeCall(kTag, "gameSystemLogin", "", "", "", lv, level, gold, accountType, itemList,
                       openId, wxName, wxHead);
    }
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead, int accountType,
                         int lv, int level, int gold, const std::string& itemList) override {
        SafeNativeCall(kTag, "gameSystemLogin", "", "", "", lv, level, gold, accountType, itemList, openId, wxName, wxHead);
    }
    void gameSystemQuery(const std::string& loginId, int accountType, const TextMap* itemList) override {
        SafeNativeCall(kTag, "gameSystemQuery", loginId, "", "", "", 0, 0, 0, accountType, itemList,
                       "", "", "");
    }
    void gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList) override {
        SafeNativeCall(kTag, "gameSystemQuery", loginId, "", "", "", 0, 0, 0, accountType, itemList, "", "", "");
    }
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap* itemList,
                          const std::string& goldLog, const std::string& toolLog) override {
        SafeNativeCall(kTag, "gameSystemReport", loginId, lv, level, gold, itemList, goldLog, toolLog);
    }
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          const std::string& goldLog, const std::string& toolLog) override {
        SafeNativeCall(kTag, "gameSystemReport", loginId, lv, level, gold, itemList, goldLog, toolLog);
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
    void gameSystemFlushAesKey() override { SafeNativeCall(kTag, "gameSystemFlushAesKey"); }
    void gameSystemGetServerTime() override { SafeNativeCall(kTag, "gameSystemServerTime"); }

    // Modules, account, authentication and permissions.
    bool IsExistModule(const std::string& name) override { return SafeNativeCall<bool>(kTag, "isExistModule", name); }
    void ShowYXDebugDialog() override { SafeNativeCall(kTag, "showYXDebugDialog"); }
    void SetLoginId(const std::string& loginId) override { SafeNativeCall(kTag, "setAccountId", loginId); }
    void GetMailConfig(const std::string& userId) override { SafeNativeCall(kTag, "getMailConfig", userId); }
    void GetBlackConfig(const std::string& userId) override { SafeNativeCall(kTag, "getBlackConfig", userId); }
    void SetAuthForceClose(bool isForce) override { SafeNativeCall(kTag, "setAuthForceClose", isForce); }
    int GetAuthState() override { return SafeNativeCall<int>(kTag, "authState"); }
    void AuthCertify(const std::string& name, const std::string& cardId) override {
        SafeNativeCall(kTag, "certification", name, cardId);
    }
    void GameHolidays() override { SafeNativeCall(kTag, "gameHolidays"); }
    void PullLaunchAppList(const std::string& url) override { SafeNativeCall(kTag, "pullLaunchAppList", url); }
    void OpenWebGLGame(const std::string& url) override { SafeNativeCall(kTag, "OpenWebGLGame", url); }
    void ReportAbTestAction(const std::string& action) override { SafeNativeCall(kTag, "reportAbTestAction", action); }
    bool IdentityCardVerification(const std::string& cardId) override {
        return SafeNativeCall<bool>(kTag, "identityCardVerification", cardId);
    }
    void RequestPermission(const std::string& permissions) override {
        SafeNativeCall(kTag, "requestPermissions", permissions);
    }
    bool GrantedPermission(const std::string& permission) override {
        return SafeNativeCall<bool>(kTag, "grantedPermission", permission);
    }
    std::string GetLaunchOption() override { return Text("getLaunchOption"); }
    void OpenClientCenter(const std::string& title, const std::string& loginId) override {
        SafeNativeCall(kTag, "openClientCenter", title, loginId, true);
    }
    std::string GetLocationInfo() override { return Text("getLocationInfo"); }
    void OpenQuestionnaire(const std::string& url) override { SafeNativeCall(kTag, "openQuestionnaire", url); }
    bool OpenNotificationSettings() override { return SafeNativeCall<bool>(kTag, "openNotificationSettings"); }
    void OpenDB() override { SafeNativeCall(kTag, "openDB"); }
    std::string GetCity() override { return Text("getCity"); }
    std::string GetIp() override { return Text("getIp"); }
    void GetLoginNoticeConfig() override { SafeNativeCall(kTag, "getLoginNoticeConfig"); }
    void GetGameNoticeConfig() override { SafeNativeCall(kTag, "getGameNoticeConfig"); }
    void GetAccountLevel() override { SafeNativeCall(kTag, "getAccountLevel"); }
    void GetAccountInfo() override { SafeNativeCall(kTag, "getAccountInfo"); }
    std::string GetHostUrl(const std::string& host, const std::string& pro) override {
        return SafeNativeCall<std::string>(kTag, "getHostUrl", host, pro);
    }
    void SetDebug(bool isDebug) override { SafeNativeCall(kTag, "setDebug", isDebug); }
    void Log(const std::string& tag, const std::string& msg) override { SafeNativeCall(kTag, "d", tag, msg); }
    void PushSubscribe(const std::string& id, const std::string& body, const std::string& policy) override {
        SafeNativeCall(kTag, "pushSubscribe", id, body, policy);
    }
    void PushCancel(const std::string& id) override { SafeNativeCall(kTag, "pushCancel", id); }
    void OpenRealNameAuth() override { SafeNativeCall(kTag, "openAuth"); }

private:
    static std::string Text(const char* method) { return SafeNativeCall<std::string>(kTag, method); }
};

}  // namespace

std::unique_ptr<CoreBase> MakeCoreAndroid() { return std::make_unique<CoreAndroid>(); }
