#include "sdk/bridge/SdkSecrets.h"

#include "engine/Settings.h"

namespace {
std::string Read(const char* key, const char* def) { return engine::Settings::Instance().GetString(key, def); }
}  // namespace

std::string SdkSecrets::AppId() { return Read(kAppIdKey, "skewersea-yt-app"); }
std::string SdkSecrets::GameSystemUrl() { return Read(kGameSystemUrlKey, "https://gamesystem.skewersea.invalid/api"); }
std::string SdkSecrets::GameServerIp() { return Read(kGameServerIpKey, "127.0.0.1"); }
std::string SdkSecrets::TestProjectId() { return Read(kTestProjectIdKey, "29075"); }
std::string SdkSecrets::GmDocUrl() { return Read(kGmDocUrlKey, ""); }
