/*
 * Keeps the player's preferences and a user data text in memory and exchanges both with a store in
 * engine::Settings. LoadData requests them and waits until OnUserDataResponse marks the load as
 * complete; the setters change memory alone until one of the save methods writes it out.
 * Preferences are held as strings, and the numeric getters parse them on reading. Shortcut, invite
 * and ad requests each park a callback that the matching response method runs once.
 */
#include "framework/services/WebCommunication.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    // Needed for the floating branch: strtod stops at the start of an empty text, which is also
    // its end, so it would pass as 0.
    if (s.empty()) return false;
    if constexpr (std::is_integral_v<T>) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole text must be a number that fits: "12abc" and an int out of range are both
        // refused, and the getters then return their default.
        return r.ec == std::errc() && r.ptr == s.data() + s.size();
    } else {
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        if (end != s.c_str() + s.size()) return false;
        out = static_cast<T>(d);
        return true;
    }
}

template <class F, class... A>
void CallOnce(F& pending, A... args) {
    // The slot is emptied before the call, so a repeated response does nothing and the callback
    // may register a new one.
    auto cb = std::exchange(pending, nullptr);
    if (cb) cb(args...);
}
}  // namespace

engine::Routine WebCommunication::LoadData() {
    playerPrefs.clear();
    userData.clear();
    // Must be reset before the request, because the response can arrive inside that call; the loop
    // below is then skipped without waiting a frame.
    isLoadDataCompleted = false;
    JSInit();
    JSLibRequestDataFromFacebook();
    float timeout = 5;
    int retries = 3;
    while (!isLoadDataCompleted) {
        timeout -= engine::Time::deltaTime();
        if (timeout <= 0) {
            // Giving up also counts as completed, so waiting code goes on without the data. One
            // request and 3 retries at 5 s each make 4 requests and about 20 s.
            if (retries <= 0) {
                isLoadDataCompleted = true;
                break;
            }
            --retries;
            timeout = 5;
            JSLibRequestDataFromFacebook();
        }
        co_await engine::NextFrame();
    }
}

void WebCommunication::SetPlayerPrefString(const std::string& key, const std::string& value) { playerPrefs[key] = value; }
void WebCommunication::SetPlayerPrefInt(const std::string& key, int value) { playerPrefs[key] = std::to_string(value); }
void WebCommunication::SetPlayerPrefFloat(const std::string& key, float value) {
    // A float written here need not read back as an int: 2.5 is stored as "2.5", and
    // GetPlayerPrefInt then returns its default.
    playerPrefs[key] = fmt::format("{}", value);
}

std::string WebCommunication::GetPlayerPrefString(const std::string& key, const std::string& def) const {
    auto it = playerPrefs.find(key);
    // A key stored with an empty text gives the default here, although HasPlayerPrefKey reports it
    // as present.
    return it == playerPrefs.end() || it->second.empty() ? def : it->second;
}

int WebCommunication::GetPlayerPrefInt(const std::string& key, int def) const {
    auto it = playerPrefs.find(key);
    int v = 0;
    return it != playerPrefs.end() && ParseNumber(it->second, v) ? v : def;
}

float WebCommunication::GetPlayerPrefFloat(const std::string& key, float def) const {
    auto it = playerPrefs.find(key);
    float v = 0;
    return it != playerPrefs.end() && ParseNumber(it->second, v) ? v : def;
}

bool WebCommunication::HasPlayerPrefKey(const std::string& key) const { return playerPrefs.count(key) > 0; }
void WebCommunication::DeletePlayerPrefKey(const std::string& key) { playerPrefs.erase(key); }

void WebCommunication::SavePlayerPref() {
    engine::json::Json j = engine::json::Json::object();
    for (const auto& [k, v] : playerPrefs) j[k] = v;
    JSLibWriteStringCache(j.dump());
}

void WebCommunication::SaveAllData() {
    SavePlayerPref();
    JSLibWriteUserData(userData);
}

void WebCommunication::SaveUserData() { JSLibWriteUserData(userData); }

void WebCommunication::ClearAllData() {
    // Memory is cleared along with the store; otherwise the next save would write the old data
    // back.
    userData.clear();
    playerPrefs.clear();
    JSClearData();
}

std::string WebCommunication::GetFacebookName() const { return "FbInst Editor"; }

void WebCommunication::CreateShortcut(std::function<void()> callback) {
    onShortcutCreated = std::move(callback);
    // Reported as created at once, so the callback has run before this method returns.
    OnShortcutCreated();
}

void WebCommunication::InviteFriend(std::function<void(bool)> callback) {
    onInviteFriendComplete = std::move(callback);
    // The callback gets false before this method returns.
    OnFacebookInstantInviteFriendFail();
}

void WebCommunication::ShowFacebookInstantInterstitial(std::function<void(bool)> callback) {
    // The callback stays parked until one of the two interstitial responses comes; a second call
    // before that replaces it, and the first is not run.
    onShowInterstitialComplete = std::move(callback);
}

void WebCommunication::ShowFacebookInstantRewardedVideo(std::function<void(bool)> callback) {
    onShowVideoAdsComplete = std::move(callback);
}

void WebCommunication::Log(const std::string& text) { engine::log::Info("{}", text); }

void WebCommunication::OnStringCacheResponse(const std::string& json) {
    engine::json::Json j;
    if (json.empty() || !engine::json::Parse(json, j) || !j.is_object()) return;
    // Checked in a pass of its own so that one value that is not a string rejects the whole cache
    // before playerPrefs changes.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!it.value().is_string()) return;
    for (auto it = j.begin(); it != j.end(); ++it) playerPrefs[it.key()] = it.value().get<std::string>();
}

void WebCommunication::OnUserDataResponse(const std::string& json) {
    userData = json;
    isLoadDataCompleted = true;
}

void WebCommunication::OnShortcutCreated() { CallOnce(onShortcutCreated); }
void WebCommunication::OnFacebookInstantInviteFriendSuccess() { CallOnce(onInviteFriendComplete, true); }
void WebCommunication::OnFacebookInstantInviteFriendFail() { CallOnce(onInviteFriendComplete, false); }
void WebCommunication::OnFacebookInstantInterstitialAdsWatched() { CallOnce(onShowInterstitialComplete, true); }
void WebCommunication::OnFacebookInstantInterstitialAdsFail() { CallOnce(onShowInterstitialComplete, false); }
void WebCommunication::OnFacebookInstantRewardVideoWatched() { CallOnce(onShowVideoAdsComplete, true); }
void WebCommunication::OnFacebookInstantRewardVideoFail() { CallOnce(onShowVideoAdsComplete, false); }

void WebCommunication::JSLibRequestDataFromFacebook() {
    // Counted before the silent check, so requests without an answer show up too.
    ++requestCountForTests;
    if (hostSilentForTests) return;
    auto& s = engine::Settings::Instance();
    // The cache is delivered first because the user data response is what marks the load as
    // complete.
    OnStringCacheResponse(s.GetString(kStringCacheKey, ""));
    OnUserDataResponse(s.GetString(kUserDataKey, ""));
}

void WebCommunication::JSLibWriteUserData(const std::string& text) {
    auto& s = engine::Settings::Instance();
    s.SetString(kUserDataKey, text);
    s.Flush();
}

void WebCommunication::JSLibWriteStringCache(const std::string& text) {
    auto& s = engine::Settings::Instance();
    s.SetString(kStringCacheKey, text);
    s.Flush();
}

void WebCommunication::JSClearData() {
    auto& s = engine::Settings::Instance();
    // Calls DeleteAll on the shared settings rather than removing the two keys written here.
    s.DeleteAll();
    s.Flush();
}
