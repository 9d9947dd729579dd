#pragma once
// The SDK's social manager: the player's account details from a social login.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/bridge/SdkRecords.h"
#include "sdk/bridge/YtSingleton.h"

class SocialBase {
public:
    virtual ~SocialBase() = default;
    virtual void init() {}
    virtual void Login(int type) {}
    virtual void GetUserInfo(int type) {}
    virtual void Share(const std::map<std::string, std::string>& attributes) {}
    virtual void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {}
};
std::unique_ptr<SocialBase> MakeSocialAndroid();

class SocialManager : public Yt::Extend::MonoSingleton<SocialManager, SocialBase> {
public:
    using UserInfoCallback = std::function<void(bool ok, const SocialUserInfo& info)>;

    void init() override;
    void GetUserInfo(LoginType type, UserInfoCallback callback);
    // The channel's login; answered by LoginCallBack ("true" on success).
    void Login(LoginType type, std::function<void(bool)> callback);
    void Share(const std::map<std::string, std::string>& attributes);
    // The customer-service chat; answered by WxCustomerCallBack ("code#text").
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                        std::function<void(int code, const std::string& text)> callback);
    // user JSON + "#true" on success.
    void GetUserInfoCallBack(const std::string& text);
    void LoginCallBack(const std::string& text);
    void WxCustomerCallBack(const std::string& text);

protected:
    void Awake() override;

private:
    std::function<void(bool)> _loginCallFun;
    UserInfoCallback _getUserInfoCallFun;
    std::function<void(int, const std::string&)> _wxConsumerCallFun;
};
