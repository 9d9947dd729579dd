#pragma once
// Plain records of the SDK layer, read from and written to JSON by field name.
#include <map>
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
