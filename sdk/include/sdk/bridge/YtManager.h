#pragma once
// The game-side SDK bridge object, kept across scene loads: starts the SDK and reaches the
// channel services the screens show (agreement, privacy policy, support e-mail, more games,
// channel name, the cyclic cut-screen switch).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class YtManager : public engine::Component {
public:
    static constexpr const char* UseLocalTimeKey = "QmTime_UseLocalTimeKey";

    std::string AppID;
    static inline engine::Ref<YtManager> Instance;

    // Once per run: the persistent object "YtManager" with this component and YtAdBridge.
    static void Init();
    static bool IsInit() { return _init; }
    static void ResetForNewRun();

    static std::string GetChannel();
    static std::string GetAppName();
    static std::string GetAppId();
    static std::string GetPid();
    static void OpenUserAgreement();
    static void OpenPrivacyPolicy();
    static std::string GetQmEmail();
    static bool CheckOpenMoreActive();
    static void OpenMore();
    // Whether the remote switch asks for the timed cut-screen ad, and its interval in seconds.
    // A missing, malformed or non-positive interval turns it off (logged).
    static bool CheckOpenCyclicCutScreenAd(float& interval);
    static void WordFilterUpdate();
    static std::string WordFilter(const std::string& sentence);
    static bool TryGetExistSensitiveName(std::string& text);
    static bool TryGetEmoji(const std::string& text);
    static void CloseAccount();

    static std::string LoginId();
    static void SetLoginId(const std::string& id);
    static bool IsWeChatLogin();
    static void SetIsWeChatLogin(bool on);
    // The login of the game system (WeChat when the player bound it, else as a guest); the
    // first form's callback gets only the success flag. A failed login is only logged.
    void Login(std::function<void(bool)> callback);
    void Login(std::function<void(bool, const std::string&)> callback);
    void LoginNormal(std::function<void(bool, const std::string&)> callback);
    void WxLogin(std::function<void(bool, const std::string&)> callback);
    // Binds the player's WeChat account to the game-system account.
    void BindWx(std::function<void(bool, const std::string&)> callback);
    // The game system's time: a GET of "<game-system address>getTime" whose reply is a whole
    // number; an empty or unreadable reply or a failed request runs failCallBack.
    void GetServerTime(std::function<void(int64_t)> callback, std::function<void()> failCallBack);
    // body.player.loginId / body.player.itemList of a login answer ("" when absent).
    static std::string GetLoginId(const std::string& json);
    static std::string GetSaveJson(const std::string& json);

    void SDKConfigInit(std::function<void()> callback);
    void SetYtConfig(int index, const std::string& value);
    int AuditState() const { return _auditState; }
    int OpenGM() const { return _openGM; }
    const std::string& GameServerIP() const { return _gameServerIp; }
    bool IsGmOpen() const { return false; }
    bool IsUseLocalTime() const { return false; }
    void SetIsUseLocalTime(bool on);
    bool UseLocalTime() const { return false; }

protected:
    void Awake() override;

private:
    void SDKInit();
    engine::Routine IGetServerTime(std::string url, std::function<void(int64_t)> callback,
                                   std::function<void()> failCallBack);
    static inline bool _init = false;
    std::string _gameSystemUrl;
    int _isUseLocalTime = 0;
    int _auditState = 0;
    int _openGM = 0;
    std::string _gameServerIp;
};
