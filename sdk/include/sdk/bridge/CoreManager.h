/*
 * Declares the single object through which the game reaches the core services. Plain queries
 * return their answer directly. An asynchronous service takes a callback, and the answer comes
 * later as one text through a method named ...CallBack, so a request and its answer are separate
 * calls that meet in the private fields. Those fields are queues by action, a map by push id, or
 * single slots, and the kind decides what happens when requests overlap. Awake and Update are the
 * hooks by which the engine drives the object.
 */
#pragma once
// The SDK layer's core manager: forwards the core services to the platform interface, keeps
// the callbacks of asynchronous services until the native side answers by message (one
// first-in first-out queue per action), and ticks the one-second task scheduler.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/bridge/CoreBase.h"
#include "sdk/bridge/SdkRecords.h"
#include "sdk/bridge/YtSingleton.h"

namespace engine::ui {
// A forward declaration is enough because SafeAreaCheck takes just a pointer; it keeps the UI
// headers out of every file that includes this one. Code that uses the rectangle's members must
// include the full type itself.
class RectTransform;
}

// Many names repeat those of CoreBase, but the signatures often differ, usually by an added
// callback: GetMailConfig(userId) there, GetMailConfig(userId, callback) here. They are separate
// functions, so changing one doesn't change the other.
class CoreManager : public Yt::Extend::MonoSingleton<CoreManager, CoreBase> {
public:
    using JsonCallback = std::function<void(bool ok, const std::string& json)>;
    using PushCallback = std::function<void(int code, const std::string& text)>;

    using TextMap = std::map<std::string, std::string>;
    using InfoCallback = std::function<void(bool ok, const std::string& info)>;

    std::string Tag = "CoreManager";

    void init() override;

    // Pages of the SDK.
    void OpenActivityPage();
    void OpenActivityNotice();
    void OpenRank();
    void OpenUserAgreementByWeb();
    void OpenUserAgreementNoCompany();
    void OpenFeedback();
    // The title is sent only when it is not empty.
    void OpenFeedback(const std::string& loginId, const std::string& title);
    void OpenMarketPlus(const std::string& url, const std::string& param);
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins);
    void SetGameName(const std::string& gameName);
    void OpenUrl(const std::string& url);
    void OpenInnerUrl(const std::string& url);
    void OpenDialogWeb(const std::string& url, const std::string& title);
    void OpenActivityWeb(const std::string& url, const std::string& title);
    void OpenClientCenter(const std::string& title, const std::string& loginId);
    void OpenDB();
    void OpenRealNameAuth();
    void ShowYXDebugDialog();
    void JumpComment();
    bool Fastmark();

    // Facts about the application and the device.
    std::string GetLsn();
    std::string GetCLsn();
    std::string GetUuid();
    std::string GetImsi();
    std::string GetImei();
    std::string GetOaid();
    std::string GetAndroidId();
    std::string GetAppKey();
    std::string GetPackageName();
    std::string GetVerName();
    bool SpecialScreenCheck();
    bool GetAuditSwitch();
    std::string GetCustomSwitch(const std::string& key);
    // Returns the raw text of the switch, not a bool, so the caller has to interpret it and must
    // expect "", which is what CoreBase answers by default.
    std::string GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
    bool GetIsHarmonyOs();
    std::string GetBuyChannel();
    std::string GetBuyUserId();
    std::string getOpenGLVersion();
    std::string GetQmid();
    std::string GetCity();
    std::string GetIp();
    std::string GetHostUrl(const std::string& host, const std::string& pro);
    bool IsExistModule(const std::string& moduleName);
    bool openDeepLink(const std::string& openUrl);
    bool openZfbDp();
    void setIsShowLog(bool flag);
    void setNodeInfo(const std::string& info);
    // The safe area; zeros when the SDK answers nothing or something unreadable.
    SafeArea GetScreenSafeRect();
    // Whether the rectangle lies inside the safe area (an all-zero area stands for the whole screen).
    bool SafeAreaCheck(engine::ui::RectTransform* rect);

    // Local notifications.
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const TextMap* userinfo = nullptr);
    void CancleNotification(int id);
    void CancleNotificationAll();
    bool OpenNotificationSettings();

    // Assets of the application: a file's text, and a value of "GameConfig.xml" under the
    // current channel ("" when the file, the channel or the key is missing or the file is malformed).
    std::string getAssetsFileData(const std::string& fileName);
    std::string getGameConfigXmlByKey(const std::string& key);
    // The value under root/<channel>/<key> of an XML text; nothing when absent or malformed.
    static std::optional<std::string> ReadGameConfigXml(const std::string& xml, const std::string& channel,
                                                        const std::string& key);

    // Updates.
    void SetApkUpdateInfoCallBack(std::function<void(const UpdateInfo&)> callback);
    UpdateInfo GetUpdateInfo();
    int getQuestionResState();
    int getSurveyResState();

    // Authentication and permissions.
    void CloseAutoAlertUserAuth() {}
    void RealNameAuthStart() {}
    // The parameter is unnamed and the body empty, so the URL is dropped and doesn't affect
    // GetServerTime or gameSystemGetServerTime.
    void SetServeTimeUrl(const std::string&) {}
    void InitMockConfig(const std::string&, const std::string&, const std::string&) {}
    void SetAuthForceClose(bool isForce);
    int GetAuthSwith();
    void AuthCertify(const std::string& name, const std::string& cardId,
                     std::function<void(int code, const std::string& text, int number)> callback);
    bool IdentityCardVerification(const std::string& cardId);
    bool GrantedPermission(const std::string& permission);
    // A Permission starts with status -1 and counts as granted at 0, so a record that was never
    // filled in doesn't read as a grant.
    void RequestPermission(const std::vector<std::string>& permissions,
                           std::function<void(bool granted, const Permission& result)> callback);
    void OpenQuestionnaire(const std::string& url, std::function<void(bool)> callback);
    void GetAccountLevel(std::function<void(bool ok, const std::string& level)> callback);
    void GetAccountInfo(std::function<void(bool ok, const engine::Json& info)> callback);

    // Other services of the SDK.
    void GameHolidays();
    void PullLaunchAppList(const std::string& url);
    void OpenWebGLGame(const std::string& url);
    void ReportAbTestAction(const std::string& action);
    std::string GetLocationInfo();

    std::string GetChannel();
    std::string GetPrjid();
    std::string GetAppName();
    std::string GetAppid();
    int GetNetState();
    void OpenUserAgreement();
    void OpenPrivacyPolicy();
    std::string getConfigBrumetValue(const std::string& key);
    std::string GetConfigValue(const std::string& key);
    // An alias of GetConfigValue: it has no key prefix or cache of its own, so any change there
    // shows in both.
    std::string GetGameConfigValue(const std::string& key) { return GetConfigValue(key); }
    void InitGameConfig(int version, std::function<void(bool)> callback);
    void SetOnNewConfigFectched(std::function<void(bool)> callback);
    void wordFilterUpdate();
    std::string wordFilter(const std::string& sentence);
    void CloseAccount();
    // url is taken by value, unlike the other text parameters around it, so the body may alter its
    // own copy without touching the caller's string.
    void setGameSystemUrl(std::string url, const std::string& version);
    void SetLoginId(const std::string& loginId);
    void SetDebug(bool isDebug);
    void Log(const std::string& tag, const std::string& msg);

    // CoreBase::ReportUserData accepts only the JSON and CoreBase::GetReportUserData accepts
    // nothing, so userId can't travel through those calls as an argument of its own.
    void ReportUserData(const std::string& userId, const std::string& json, JsonCallback callback);
    void GetReportUserData(const std::string& userId, JsonCallback callback);
    // CoreBase::gameSystemLogin has no force parameter, so the flag can't be passed on through it
    // as an argument. It also sets this form apart from the map form below, which takes nine
    // arguments instead of ten.
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                         int accountType, int lv, int level, int gold, const std::string& itemList, bool force,
                         JsonCallback callback);
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                         int accountType, int lv, int level, int gold, const TextMap* itemList, JsonCallback callback);
    // The three forms differ in argument count: two, four and three. CoreBase::gameSystemQuery
    // needs an account type and an item list, so the forms that lack one of them have to supply a
    // value before calling it.
    void gameSystemQuery(const std::string& loginId, JsonCallback callback);
    void gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList, JsonCallback callback);
    void gameSystemQuery(const std::string& loginId, const TextMap* itemList, JsonCallback callback);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap* itemList,
                          const std::string& goldLog, const std::string& toolLog, JsonCallback callback);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          const std::string& goldLog, const std::string& toolLog, JsonCallback callback);
    // Leaves out goldLog and toolLog, which both platform forms require, so values for them must
    // be filled in on this side.
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          JsonCallback callback);
    // Services the SDK never answers: the callback only waits under its action.
    void gameSystemExchangeData(JsonCallback callback) { Enqueue("exchange", std::move(callback)); }
    // The literal is the queue's key, and PendingCount needs exactly this text rather than the
    // method name. Whatever the callback captures has to remain valid for as long as it waits,
    // which can be as long as the manager lives.
    void gameSystemInviteShare(JsonCallback callback) { Enqueue("inviteShare", std::move(callback)); }
    void gameSystemInviteAward(JsonCallback callback) { Enqueue("inviteAward", std::move(callback)); }
    void gameSystemGiftPanel(JsonCallback callback) { Enqueue("giftPanel", std::move(callback)); }
    void gameSystemGiftShare(JsonCallback callback) { Enqueue("giftShare", std::move(callback)); }
    void gameSystemGiftEnter(JsonCallback callback) { Enqueue("giftEnter", std::move(callback)); }
    void gameSystemGiftAward(JsonCallback callback) { Enqueue("giftAward", std::move(callback)); }
    void gameSystemUpdateWxInfo(JsonCallback callback) { Enqueue("updateWxInfo", std::move(callback)); }
    void gameSystemGetRankConfig(JsonCallback callback) { Enqueue("rankConfig", std::move(callback)); }
    // The key is "rankUpScore", not a form of the method name; PendingCount("updateRankScore")
    // would ask about a different action.
    void gameSystemUpdateRankScore(JsonCallback callback) { Enqueue("rankUpScore", std::move(callback)); }
    void gameSystemGetRankList(JsonCallback callback) { Enqueue("rankList", std::move(callback)); }
    void gameSystemLockLogin(JsonCallback callback) { Enqueue("lock", std::move(callback)); }
    void gameSystemGetServerTime(JsonCallback callback);
    void gameSystemFlushAesKey(JsonCallback callback);
    void GetMailConfig(const std::string& userId, JsonCallback callback);
    void GetBlackConfig(const std::string& userId, JsonCallback callback);
    void GetLoginNoticeConfig(JsonCallback callback);
    void GetGameNoticeConfig(JsonCallback callback);
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, int accountType,
                        JsonCallback callback);
    // The id is an int here but text in CoreBase::PushSubscribe and in the callback map, so its
    // text form must be identical when the request is stored and when the answer is looked up.
    void PushSubscribe(int pushId, const PushBody& body, const PushPolicy& policy, PushCallback callback);
    void PushCancel(int pushId, PushCallback callback);
    // This callback gets no success flag, unlike the one of gameSystemGetServerTime, so the text
    // itself is all a caller can judge by.
    void GetServerTime(std::function<void(const std::string&)> callback);
    // Questionnaires and surveys: answers by message, queued under "close", "queryPopList"
    // and "downComplete".
    void openQuestionH5(const std::string& winId, InfoCallback callback);
    void getQuestionWinConfig(InfoCallback callback);
    void getVerForNet(InfoCallback callback);
    void openSurveyH5(const std::string& winId, InfoCallback callback);
    void getSurveyWinConfig(InfoCallback callback);
    void getSurveyVerForNet(InfoCallback callback);
    // The launch parameters as a map ("key":"value" pairs of a flat JSON object).
    std::map<std::string, std::string> GetLaunchOption();
    // Static, so it works on the given text alone and can be tried without the SDK. The result is
    // a std::map: each key appears once, and iteration runs in key order, not in the order of the
    // launch text.
    static std::map<std::string, std::string> ParseLaunchOption(std::string text);

    // Answers of the native side (one text each).
    void GetGameConfigCallBack(const std::string& text);
    // action#flag#json to the oldest waiting callback of the action, ok unless the flag is
    // "false"; a text without a flag is ignored and consumes nothing.
    void ReportUserDataCallBack(const std::string& text);
    void PushCallBack(const std::string& text);
    void DataCallBack(const std::string& text);
    void GetQuestionDataCallBack(const std::string& text);
    void GetSurveyDataCallBack(const std::string& text);
    void ApkUpdateCallBack(const std::string& text);
    void AuthCertifyCallBack(const std::string& text);
    void RequestPermissionsCallBack(const std::string& text);
    void QuestionnaireCallBack(const std::string& text);
    void AccountLevelCallBack(const std::string& text);
    void GetSceneNameCallBack(const std::string& text);

    // Callbacks still waiting under an action.
    size_t PendingCount(const std::string& action) const;

protected:
    void Awake() override;
    void Update() override;

private:
    // Takes the callback by value so that callers can move it in. After std::move the caller's own
    // variable is in an unspecified state and must not be invoked.
    void Enqueue(const std::string& action, JsonCallback callback);

    // A field because the interval spans many Update calls; a local variable would start again at
    // each one.
    float timer = 1;
    std::function<void(bool)> getGameConfigCallFun;
    // Answers carry no request id, so matching rests on order alone. With A and then B waiting
    // under "lock", the text lock#true#{} goes to A and the next one to B. A request stored
    // without being sent, or sent without being stored, would shift every later answer of that
    // action to the wrong caller.
    std::map<std::string, std::deque<JsonCallback>> reportUserDataCallback;
    std::function<void(const std::string&)> dataCallFun;
    // Not a queue like the maps around it: one key holds one callback, so two requests under the
    // same key can't both stay waiting.
    std::map<std::string, PushCallback> _pushCallBack;
    // Kept apart from dicSurveyFunc because both use the same action names; in a shared map a
    // survey's "close" could take a questionnaire's callback.
    std::map<std::string, std::deque<InfoCallback>> dicQuestionFunc;
    std::map<std::string, std::deque<InfoCallback>> dicSurveyFunc;
    std::function<void(const UpdateInfo&)> apkUpdateCallback;
    // This and the slots below hold one callback each. Assigning a new one discards the old, so
    // overlapping requests of the same kind can't all be answered.
    std::function<void(int, const std::string&, int)> authCertifyCallBack;
    std::function<void(bool, const Permission&)> requestPermissionCallBack;
    std::function<void(bool)> _surveyCallback;
    std::function<void(bool, const std::string&)> _accountLevelCallBack;
    std::function<void(bool, const engine::Json&)> _accountInfoCallBack;
    // Gets the map as a parameter so that one routine serves both questionnaires and surveys. The
    // reference is non-const because answering has to remove the callback from its queue, and
    // being static it can't reach the other fields without an instance.
    static void AnswerInfo(std::map<std::string, std::deque<InfoCallback>>& queues, const std::string& text);
};
