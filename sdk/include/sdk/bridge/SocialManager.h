#pragma once
// The SDK's social manager: the player's account details from a social login.
#include <functional>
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
    virtual void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {}
};
std::unique_ptr<SocialBase> MakeSocialAndroid();

class SocialManager : public Yt::Extend::MonoSingleton<SocialManager, SocialBase> {
public:
    using UserInfoCallback = std::function<void(bool ok, const SocialUserInfo& info)>;

    void init() override;
    void GetUserInfo(LoginType type, UserInfoCallback callback);
    // user JSON + "#true" on success.
    void GetUserInfoCallBack(const std::string& text);

protected:
    void Awake() override;

private:
    UserInfoCallback _getUserInfoCallFun;
};
