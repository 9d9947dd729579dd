#include "data/player/PlayerPrefsHelper.h"

#include "engine/Device.h"
#include "engine/Settings.h"
#include "framework/services/WebCommunication.h"

namespace {
bool Web() { return engine::Device::IsWebPlayer(); }
engine::Settings& Store() { return engine::Settings::Instance(); }
}  // namespace

void PlayerPrefsHelper::SetInt(const std::string& key, int value) {
    if (Web()) return WebCommunication::Instance()->SetPlayerPrefInt(key, value);
    Store().SetInt(key, value);
}
void PlayerPrefsHelper::SetString(const std::string& key, const std::string& value) {
    if (Web()) return WebCommunication::Instance()->SetPlayerPrefString(key, value);
    Store().SetString(key, value);
}
void PlayerPrefsHelper::SetFloat(const std::string& key, float value) {
    if (Web()) return WebCommunication::Instance()->SetPlayerPrefFloat(key, value);
    Store().SetFloat(key, value);
}
int PlayerPrefsHelper::GetInt(const std::string& key, int def) {
    if (Web()) return WebCommunication::Instance()->GetPlayerPrefInt(key, def);
    return Store().GetInt(key, def);
}
std::string PlayerPrefsHelper::GetString(const std::string& key, const std::string& def) {
    if (Web()) return WebCommunication::Instance()->GetPlayerPrefString(key, def);
    return Store().GetString(key, def);
}
float PlayerPrefsHelper::GetFloat(const std::string& key, float def) {
    if (Web()) return WebCommunication::Instance()->GetPlayerPrefFloat(key, def);
    return Store().GetFloat(key, def);
}
bool PlayerPrefsHelper::GetBool(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) > 0; }
void PlayerPrefsHelper::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
bool PlayerPrefsHelper::HasKey(const std::string& key) {
    if (Web()) return WebCommunication::Instance()->HasPlayerPrefKey(key);
    return Store().HasKey(key);
}
void PlayerPrefsHelper::DeleteKey(const std::string& key) {
    if (Web()) return WebCommunication::Instance()->DeletePlayerPrefKey(key);
    Store().DeleteKey(key);
}
void PlayerPrefsHelper::DeleteAll() {
    if (Web()) return WebCommunication::Instance()->ClearAllData();
    Store().DeleteAll();
}
bool PlayerPrefsHelper::Save() {
    if (Web()) {
        WebCommunication::Instance()->SavePlayerPref();
        return true;
    }
    return Store().Flush();
}
