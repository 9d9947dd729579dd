#include "sdk/bridge/SdkRecords.h"

std::string Error::ToString() const { return engine::json::ToJson(*this); }

std::string SocialUserInfo::ToString() const { return engine::json::ToJson(*this); }

std::string SocialUserInfo::GetValueByKey(const std::string& key) const {
    if (userInfo.empty()) return "";
    engine::Json j;
    if (!engine::json::Parse(userInfo, j) || !j.is_object()) return "";
    auto it = j.find(key);
    if (it == j.end()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string GameSystemShareInfo::ToString() const { return engine::json::ToJson(*this); }
