/*
 * Gives each core service a harmless body, so a platform class overrides just what it can do and
 * callers can hold a CoreBase without testing for a missing operation. Queries that return a value
 * answer within the call. The void requests carry no callback parameter, so their results can't
 * come back through this interface; CoreManager pairs them with its own methods that take the
 * answer as text. The class holds no fields, and an implementation is owned through the unique_ptr
 * that MakeCoreAndroid returns.
 */
#pragma once
// The platform interface of the SDK's core services. Its own bodies are the answers off the
// phone: nothing, "", false; GetNetState -1; SpecialScreenCheck, GetAuditSwitch and
// IsExistModule true. The bridge implementation makes one native call per operation.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

// An implementation must repeat name, parameter types and constness exactly. A method that differs
// in any of these is a new function that hides this one, and calls through CoreBase still get the
// default answer with no error at run time. Marking each one override turns such a mismatch into a
// compile error.
class CoreBase {
public:
    using TextMap = std::map<std::string, std::string>;

    // Needed because implementations are destroyed through a unique_ptr to CoreBase; without a
    // virtual destructor that delete would be undefined behaviour.
    virtual ~CoreBase() = default;
    virtual void init() {}
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void OpenFeedback() {}
    // Overriding just one of the two OpenFeedback forms hides the other for callers that use the
    // derived type directly; calls through CoreBase still see both.
    virtual void OpenFeedback(const std::string& loginId, const std::string& title) {}
    virtual void OpenMarketPlus(const std::string& url, const std::string& param) {}
    virtual void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {}
    virtual void SetGameName(const std::string& gameName) {}
    virtual std::string GetAppName() { return ""; }
    virtual std::string GetChannel() { return ""; }
    virtual std::string GetPrjid() { return ""; }
    virtual std::string GetAppid() { return ""; }
    virtual std::string GetLsn() { return ""; }
    virtual std::string GetCLsn() { return ""; }
    virtual std::string GetUuid() { return ""; }
    virtual std::string GetImsi() { return ""; }
    virtual std::string GetImei() { return ""; }
    virtual std::string GetOaid() { return ""; }
    virtual std::string GetAndroidId() { return ""; }
    virtual std::string GetAppKey() { return ""; }
    // The one int query here whose default isn't 0: getQuestionResState, getSurveyResState and
    // GetAuthState answer 0. Test for -1, not for zero, to recognise that no platform answered.
    virtual int GetNetState() { return -1; }
    // The safe area as JSON ("" when unknown).
    virtual std::string GetScreenSafeRect() { return ""; }
    virtual bool SpecialScreenCheck() { return true; }
    virtual std::string GetPackageName() { return ""; }
    virtual std::string GetVerName() { return ""; }
    virtual bool GetAuditSwitch() { return true; }
    // An empty result is also the default answer, so a caller can't tell an unset switch from a
    // platform without switches.
    virtual std::string GetCustomSwitch(const std::string& key) { return ""; }
    virtual bool GetIsHarmonyOs() { return false; }
    virtual void OpenUrl(const std::string& url) {}
    virtual void OpenInnerUrl(const std::string& url) {}
    virtual void OpenDialogWeb(const std::string& url, const std::string& title) {}
    virtual void OpenActivityWeb(const std::string& url, const std::string& title) {}
    // userinfo is a borrowed pointer and may be null, since CoreManager::NotifyNotification
    // defaults it to nullptr. An implementation must accept null and copy the map if it needs the
    // entries after the call returns.
    virtual void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                                    const TextMap* userinfo) {}
    virtual void CancleNotification(int id) {}
    virtual void CancleNotificationAll() {}
    virtual bool Fastmark() { return false; }
    virtual void JumpComment() {}
    virtual void CloseAccount() {}
    virtual void InitGameConfig(int version) {}
    virtual std::string GetConfigValue(const std::string& key) { return ""; }
    virtual void wordFilterUpdate() {}
    // The default doesn't hand the sentence back: wordFilter("hello") gives "", not "hello". A
    // caller that displays the result has to decide what an empty answer to a non-empty sentence
    // means.
    virtual std::string wordFilter(const std::string& sentence) { return ""; }
    virtual void setSceneName(const std::string& name) {}
    virtual void openQuestionH5(const std::string& winId) {}
    virtual void getQuestionWinConfig() {}
    virtual int getQuestionResState() { return 0; }
    virtual void getVerForNet() {}
    virtual void openSurveyH5(const std::string& winId) {}
    virtual void getSurveyWinConfig() {}
    virtual int getSurveyResState() { return 0; }
    virtual void getSurveyVerForNet() {}
    virtual std::string getBuyChannel() { return ""; }
    virtual std::string getBuyUserId() { return ""; }
    virtual std::string getAssetsFileData(const std::string& fileName) { return ""; }
    virtual std::string getUpdateInfo() { return ""; }
    virtual std::string getConfigBrumetValue(const std::string& key) { return ""; }
    virtual void setNodeInfo(const std::string& info) {}
    virtual std::string getOpenGLVersion() { return ""; }
    virtual bool openDeepLink(const std::string& openUrl) { return false; }
    virtual bool openZfbDp() { return false; }
    virtual std::string getQmid() { return ""; }
    virtual void setIsShowLog(bool flag) {}
    virtual void ReportUserData(const std::string& json) {}
    virtual void GetReportUserData() {}
    // The type of the last argument selects the overload. Text goes to the string form, while a
    // map pointer or a bare nullptr comes here, because a pointer conversion ranks above building
    // a std::string. So itemList can be null.
    virtual void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                                 int accountType, int lv, int level, int gold, const TextMap* itemList) {}
    virtual void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                                 int accountType, int lv, int level, int gold, const std::string& itemList) {}
    virtual void gameSystemQuery(const std::string& loginId, int accountType, const TextMap* itemList) {}
    virtual void gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList) {}
    // lv, level and gold are neighbouring ints, and goldLog and toolLog neighbouring strings, so
    // swapped arguments compile without a warning. Keep the order the same in the manager, here
    // and in the implementation.
    virtual void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap* itemList,
                                  const std::string& goldLog, const std::string& toolLog) {}
    virtual void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                  const std::string& goldLog, const std::string& toolLog) {}
    virtual void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                                const std::string& accountHead, const std::string& accountName, int accountType) {}
    virtual void setGameSystemUrl(const std::string& url, const std::string& version) {}
    virtual void gameSystemFlushAesKey() {}
    virtual void gameSystemGetServerTime() {}
    virtual bool IsExistModule(const std::string& moduleName) { return true; }
    virtual void ShowYXDebugDialog() {}
    virtual void SetLoginId(const std::string& loginId) {}
    virtual void GetMailConfig(const std::string& userId) {}
    virtual void GetBlackConfig(const std::string& userId) {}
    virtual void SetAuthForceClose(bool isForce) {}
    virtual int GetAuthState() { return 0; }
    virtual void AuthCertify(const std::string& name, const std::string& cardId) {}
    virtual void GameHolidays() {}
    virtual void PullLaunchAppList(const std::string& url) {}
    virtual void OpenWebGLGame(const std::string& url) {}
    virtual void ReportAbTestAction(const std::string& action) {}
    // False is the answer for every card id by default, so it can mean a rejected id or a platform
    // that doesn't check; the same holds for GrantedPermission.
    virtual bool IdentityCardVerification(const std::string& cardId) { return false; }
    // Takes a single text, while CoreManager::RequestPermission takes a vector, so a list has to
    // be put into one string before it can pass here, in the form the implementation reads.
    virtual void RequestPermission(const std::string& permissions) {}
    virtual bool GrantedPermission(const std::string& permission) { return false; }
    virtual std::string GetLaunchOption() { return ""; }
    virtual void OpenClientCenter(const std::string& title, const std::string& loginId) {}
    virtual std::string GetLocationInfo() { return ""; }
    virtual void OpenQuestionnaire(const std::string& url) {}
    virtual bool OpenNotificationSettings() { return false; }
    virtual void OpenDB() {}
    virtual std::string GetCity() { return ""; }
    virtual std::string GetIp() { return ""; }
    virtual void GetLoginNoticeConfig() {}
    virtual void GetGameNoticeConfig() {}
    virtual void GetAccountLevel() {}
    virtual void GetAccountInfo() {}
    virtual std::string GetHostUrl(const std::string& host, const std::string& pro) { return ""; }
    virtual void SetDebug(bool isDebug) {}
    virtual void Log(const std::string& tag, const std::string& msg) {}
    // Everything is text at this level. CoreManager's version takes an int id and the PushBody and
    // PushPolicy records, which must be turned into strings before this call.
    virtual void PushSubscribe(const std::string& pushId, const std::string& body, const std::string& policy) {}
    virtual void PushCancel(const std::string& pushId) {}
    virtual void OpenRealNameAuth() {}
};

// The bridge implementation (one native call per operation).
std::unique_ptr<CoreBase> MakeCoreAndroid();
