#pragma once
// Plain records of the SDK layer, read from and written to JSON by field name.
#include <map>
#include <vector>
#include <string>

#include "engine/Json.h"

// The SDK's error record.
struct Error {
    std::string errMsg;
    std::string errCode;
    std::string err_code;
    const std::string& GetErrMsg() const { return errMsg; }
    const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
    std::string ToString() const;
};
ENGINE_JSON_FIELDS(Error, errMsg, errCode, err_code);

struct Msg {
    std::string title;
    std::string subtitle;
    std::string body;
    std::string img;
};
ENGINE_JSON_FIELDS(Msg, title, subtitle, body, img);

struct PushBody {
    Msg msg;
    std::map<std::string, std::string> extra;
};
ENGINE_JSON_FIELDS(PushBody, msg, extra);

struct PushPolicy {
    std::string start_time;
};
ENGINE_JSON_FIELDS(PushPolicy, start_time);

// What the social login answers about the player.
struct SocialUserInfo {
    std::string openid;
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;
    std::string userInfo;
    const std::string& GetOpenId() const { return openid; }
    const std::string& GetAccessToken() const { return accesstoken; }
    const std::string& GetNickName() const { return nickname; }
    const std::string& GetHeadImgUrl() const { return headimgUrl; }
    const std::string& GetUserInfo() const { return userInfo; }
    std::string ToString() const;
    // The text of `key` in userInfo read as a JSON object; "" when empty, absent or not JSON.
    std::string GetValueByKey(const std::string& key) const;
};
ENGINE_JSON_FIELDS(SocialUserInfo, openid, accesstoken, nickname, headimgUrl, userInfo);

enum class LoginType {
    TYPE_NULL = 0, TYPE_WX = 1, TYPE_DY = 1, TYPE_QQ = 2, TYPE_FACEBOOK = 3, TYPE_MSDK = 4, TYPE_AliGame = 5,
    TYPE_Downjoy = 6, TYPE_Vivo = 7, TYPE_AliPay = 8, TYPE_Common = 9, TYPE_Huawei = 10, TYPE_Xiaomi = 11,
    TYPE_Oppo = 12, CopyRight = 13
};

enum class AccountType {
    Travel = 0, WeChat = 1, DouYin = 1, QQ = 2, Email = 3, Phone = 4, Mini = 5, Downjoy = 6, Vivo = 7, AliPay = 8,
    Common = 9, Huawei = 10, Xiaomi = 11, Oppo = 12, CopyRight = 13
};

// The screen's safe area in pixels from the top-left corner; zeros when the SDK gives nothing.
struct SafeArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};
ENGINE_JSON_FIELDS(SafeArea, left, top, right, bottom);

enum class UpdateFlags { None = 0, Force = 1, Optional = 2 };

// What the SDK knows about a newer version of the application.
struct UpdateInfo {
    std::string server;
    std::string progressType;
    std::string flag;
    std::string downurl;
    std::string domain;
    std::string resultCode;
    std::string notifyIcon;
    std::string version;
    std::string tips;
};
ENGINE_JSON_FIELDS(UpdateInfo, server, progressType, flag, downurl, domain, resultCode, notifyIcon, version, tips);

struct PermissionItem {
    std::string permission;
    int grantResult = -1;
};
ENGINE_JSON_FIELDS(PermissionItem, permission, grantResult);

// The answer to a permission request; status 0 means granted.
struct Permission {
    int requestCode = 0;
    int status = -1;
    std::vector<PermissionItem> list;
};
ENGINE_JSON_FIELDS(Permission, requestCode, status, list);

struct GameSystemShareInfo {
    std::string sharePos;
    std::string shareLoginId;
    std::string imageUrl;
    std::string title;
    std::string imageUrlId;
    std::string shareGiftInfo;
    std::string ToString() const;
};
ENGINE_JSON_FIELDS(GameSystemShareInfo, sharePos, shareLoginId, imageUrl, title, imageUrlId, shareGiftInfo);

struct PrivacyConfig {
    std::string company;
    std::string title = "隐私政策";
    std::string headerBgColor = "#1E90FF";
    bool isShowHeader = true;
};
ENGINE_JSON_FIELDS(PrivacyConfig, company, title, headerBgColor, isShowHeader);

// The lowest SDK and system versions a declaration needs, and its web build support.
class YtVersionAttribute {
public:
    const std::string& MinQMAndroidVersion() const { return minQMAndroidVersion_; }
    void SetMinQMAndroidVersion(std::string v) { minQMAndroidVersion_ = std::move(v); }
    double MinAndroidOSVersion() const { return minAndroidOSVersion_; }
    void SetMinAndroidOSVersion(double v) { minAndroidOSVersion_ = v; }
    const std::string& WebGLMethod() const { return webGLMethod_; }
    void SetWebGLMethod(std::string v) { webGLMethod_ = std::move(v); }
    bool IsSupportWebGL() const { return isSupportWebGL_; }
    void SetIsSupportWebGL(bool v) { isSupportWebGL_ = v; }

private:
    std::string minQMAndroidVersion_;
    double minAndroidOSVersion_ = 0;
    std::string webGLMethod_;
    bool isSupportWebGL_ = false;
};

// Placeholders of the SDK layer for other platforms.
class CashPc {
public:
    void init() {}
};
class AssemblyCreate {};
class IosBridge {};
