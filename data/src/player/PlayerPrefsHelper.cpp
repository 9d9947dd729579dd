/*
 * Reads and writes small settings by key, sending each call to the page bridge in a web player and
 * to the engine's settings store elsewhere. The choice is made afresh on each call, and the typed
 * readers take a default to pass on. EventManager and UserDataService follow their writes with
 * Save.
 */
#include "data/player/PlayerPrefsHelper.h"

#include "engine/Device.h"
#include "engine/Settings.h"
#include "framework/services/WebCommunication.h"

namespace {
// The page bridge when running as a web player (it stores the settings there).
WebCommunication* Web() { return engine::Device::IsWebPlayer() ? WebCommunication::Instance() : nullptr; }
engine::Settings& Store() { return engine::Settings::Instance(); }
}  // namespace

void PlayerPrefsHelper::SetInt(const std::string& key, int value) {
    // Returning the bridge's call ends the method here, so the value goes to one store and not to
    // both.
    if (auto* web = Web()) return web->SetPlayerPrefInt(key, value);
    Store().SetInt(key, value);
}
void PlayerPrefsHelper::SetString(const std::string& key, const std::string& value) {
    if (auto* web = Web()) return web->SetPlayerPrefString(key, value);
    Store().SetString(key, value);
}
void PlayerPrefsHelper::SetFloat(const std::string& key, float value) {
    if (auto* web = Web()) return web->SetPlayerPrefFloat(key, value);
    Store().SetFloat(key, value);
}
int PlayerPrefsHelper::GetInt(const std::string& key, int def) {
    if (auto* web = Web()) return web->GetPlayerPrefInt(key, def);
    return Store().GetInt(key, def);
}
std::string PlayerPrefsHelper::GetString(const std::string& key, const std::string& def) {
    if (auto* web = Web()) return web->GetPlayerPrefString(key, def);
    return Store().GetString(key, def);
}
float PlayerPrefsHelper::GetFloat(const std::string& key, float def) {
    if (auto* web = Web()) return web->GetPlayerPrefFloat(key, def);
    return Store().GetFloat(key, def);
}
// Bools are stored as ints, and a value above 0 reads as true: 2 is true, while 0 and -1 are
// false.
bool PlayerPrefsHelper::GetBool(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) > 0; }
void PlayerPrefsHelper::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
bool PlayerPrefsHelper::HasKey(const std::string& key) {
    if (auto* web = Web()) return web->HasPlayerPrefKey(key);
    return Store().HasKey(key);
}
void PlayerPrefsHelper::DeleteKey(const std::string& key) {
    if (auto* web = Web()) return web->DeletePlayerPrefKey(key);
    Store().DeleteKey(key);
}
void PlayerPrefsHelper::DeleteAll() {
    if (auto* web = Web()) return web->ClearAllData();
    Store().DeleteAll();
}
bool PlayerPrefsHelper::Save() {
    if (auto* web = Web()) {
        // No outcome is taken from the bridge, so a web save reports true; the other branch
        // reports what Flush returns.
        web->SavePlayerPref();
        return true;
    }
    return Store().Flush();
}
