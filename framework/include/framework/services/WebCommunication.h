#pragma once
// Bridge to the host page of a web build: a settings cache, the saved record's text and the
// host's services. On desktop the host calls are local: the two texts live in the stored
// settings under "JSLibWriteUserData" and "JSLibWriteStringCache", and the host services
// answer "not available".
#include <functional>
#include <map>
#include <string>

#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

class WebCommunication : public SingletonMono<WebCommunication> {
public:
    static constexpr const char* kTypeName = "WebCommunication";
    static constexpr const char* InterstitialAdUnitId = "web-interstitial-local";
    static constexpr const char* RewardedAdUnitId = "web-rewarded-local";
    static constexpr const char* BannerAdUnitId = "web-banner-local";
    static constexpr const char* imageInviteFriendBase64 = "data:image/png;base64,";
    static constexpr const char* kUserDataKey = "JSLibWriteUserData";
    static constexpr const char* kStringCacheKey = "JSLibWriteStringCache";

    // Requests the record and the cache from the host; ends when it answers or after four
    // requests 5 s apart.
    engine::Routine LoadData();

    void SetPlayerPrefString(const std::string& key, const std::string& value);
    void SetPlayerPrefInt(const std::string& key, int value);
    void SetPlayerPrefFloat(const std::string& key, float value);
    std::string GetPlayerPrefString(const std::string& key, const std::string& def) const;
    int GetPlayerPrefInt(const std::string& key, int def) const;
    float GetPlayerPrefFloat(const std::string& key, float def) const;
    bool HasPlayerPrefKey(const std::string& key) const;
    void DeletePlayerPrefKey(const std::string& key);
    void SavePlayerPref();
    void SaveAllData();
    void SaveUserData();
    void SetUserData(const std::string& text) { userData = text; }
    const std::string& GetUserData() const { return userData; }
    void ClearAllData();

    std::string GetFacebookName() const;
    bool CanCreateShortcut() const { return false; }
    bool CanInviteFriend() const { return false; }
    bool IsMobile() const { return false; }
    void CreateShortcut(std::function<void()> callback);
    void InviteFriend(std::function<void(bool)> callback);
    void ShowFacebookInstantInterstitial(std::function<void(bool)> callback);
    void ShowFacebookInstantRewardedVideo(std::function<void(bool)> callback);
    void PreloadFacebookInstantInterstitialAds() {}
    void ShowBannerAds() {}
    void HideBannerAds() {}
    void SubcribeBot() {}
    void Log(const std::string& text);

    // Host answers.
    void OnStringCacheResponse(const std::string& json);
    void OnUserDataResponse(const std::string& json);
    void OnShortcutCreated();
    void OnFacebookInstantInviteFriendSuccess();
    void OnFacebookInstantInviteFriendFail();
    void OnFacebookInstantInterstitialAdsWatched();
    void OnFacebookInstantInterstitialAdsFail();
    void OnFacebookInstantRewardVideoWatched();
    void OnFacebookInstantRewardVideoFail();

    bool IsLoadDataCompleted() const { return isLoadDataCompleted; }
    const std::map<std::string, std::string>& Cache() const { return playerPrefs; }
    // Test seam: when set, the host does not answer the load request.
    bool hostSilentForTests = false;
    int requestCountForTests = 0;

private:
    void JSInit() {}
    void JSLibRequestDataFromFacebook();
    void JSLibWriteUserData(const std::string& text);
    void JSLibWriteStringCache(const std::string& text);
    void JSClearData();

    std::map<std::string, std::string> playerPrefs;
    std::string userData;
    bool isLoadDataCompleted = false;
    std::function<void()> onShortcutCreated;
    std::function<void(bool)> onShowInterstitialComplete;
    std::function<void(bool)> onShowVideoAdsComplete;
    std::function<void(bool)> onInviteFriendComplete;
};
