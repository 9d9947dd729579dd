#pragma once
// The publisher's ids and server addresses, kept as stored settings (with built-in
// defaults) instead of in the code. None of them is ever written to the log.
#include <string>

class SdkSecrets {
public:
    static constexpr const char* kAppIdKey = "Sdk_AppID";
    static constexpr const char* kGameSystemUrlKey = "Sdk_GameSystemUrl";
    static constexpr const char* kGameServerIpKey = "Sdk_GameServerIP";
    static constexpr const char* kTestProjectIdKey = "Sdk_TestProjectId";
    static constexpr const char* kGmDocUrlKey = "Sdk_GmDocUrl";

    static std::string AppId();
    static std::string GameSystemUrl();
    static std::string GameServerIp();
    // The project id that gets every reward without an ad (ChanelType Velkora).
    static std::string TestProjectId();
    static std::string GmDocUrl();
};
