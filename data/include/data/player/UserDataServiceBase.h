#pragma once
// Owner of the one saved record: loads or creates it, saves it as JSON under
// "USER_DATA_PREF" with a dirty flag, autosaves every 5 s outside matches and saves at once
// when the application pauses.
#include <functional>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "framework/util/SingletonMono.h"

template <class TService, class TData>
class UserDataServiceBase : public SingletonMono<TService> {
public:
    static constexpr const char* USER_DATA_PREF = "USER_DATA_PREF";
    // Where a stored record that does not parse, or whose load reset some of its fields, is
    // kept before a save replaces it.
    static constexpr const char* USER_DATA_BACKUP_PREF = "USER_DATA_PREF_BACKUP";

    engine::Event<void()> OnUserDataChanged;
    std::unique_ptr<TData> userData;

    TData* UserData() const { return userData.get(); }
    bool IsInited() const { return isInited_; }
    int currentQuality() const { return 0; }
    bool IsNewUser() const { return isNewUser; }
    bool IsDirty() const { return isDirty; }
    float timeShowFullAds() const { return 0; }

    virtual bool GamePlayIsPlaying() { return false; }

    virtual TData* CreateNewUserData() {
        userData = std::make_unique<TData>();
        isNewUser = true;
        return userData.get();
    }

    // Loads the stored record or creates a new one, without waiting for a frame.
    virtual void LoadOrCreate() {
        auto& s = engine::Settings::Instance();
        if (s.HasKey(USER_DATA_PREF)) {
            std::string text = s.GetString(USER_DATA_PREF);
            engine::json::ReadScope scope(USER_DATA_PREF, false);
            auto loaded = TData::FromJSonString(text);
            if (loaded) {
                userData = std::make_unique<TData>(std::move(*loaded));
                isNewUser = false;
                // Fields of a wrong type or out of range were reset: the next save would
                // overwrite the only copy of what the player had.
                if (scope.refusedFields() > 0) KeepRepairedRecord(text, scope.refusedFields());
                return;
            }
            KeepBrokenRecord(text);
        }
        CreateNewUserData();
    }

    // LoadOrCreate and mark the service initialised (start-up without frames).
    void LoadNow() {
        LoadOrCreate();
        isInited_ = true;
    }

    // Step sequence of the start-up: load or create, wait for the end of the frame.
    virtual engine::Routine Init() {
        LoadOrCreate();
        co_await engine::WaitForEndOfFrame();
        isInited_ = true;
    }

    // Writes the record when it exists and is dirty or forced, and commits the store.
    // A write the store refuses leaves the record dirty and answers false.
    virtual bool Save(bool force = false) {
        if (!userData || (!isDirty && !force)) return false;
        isDirty = false;
        std::string json = userData->ToJSonString();
        auto& s = engine::Settings::Instance();
        s.SetString(USER_DATA_PREF, json);
        if (!s.Flush()) {
            isDirty = true;
            engine::log::Error("UserDataService: saving the record failed; it stays marked for the next save");
            return false;
        }
        engine::log::Debug("-----> save! {}", json);
        return true;
    }

    void SetDirty() { isDirty = true; }

protected:
    void Update() override {
        timer += engine::Time::deltaTime();
        if (timer > saveInterval) {
            if (!GamePlayIsPlaying()) Save(false);
            totalTime += timer;
            timer = 0;
        }
    }

    void OnApplicationPause(bool paused) override {
        if (paused) Save(true);
    }

    // Keeps a stored text that is not a record under a backup key (a new key when the
    // backup key already holds another text), so the only copy is never overwritten.
    void KeepBrokenRecord(const std::string& text) {
        std::string key = KeepBackup(text);
        engine::log::Error("UserDataService: the saved record does not parse; kept it under '{}' and started a new one",
                           key);
    }

    // Keeps the stored text of a record whose load reset some fields, the same way, before
    // anything saves over it.
    void KeepRepairedRecord(const std::string& text, int fields) {
        std::string key = KeepBackup(text);
        engine::log::Error("UserDataService: the saved record had {} bad field(s), reset on load; kept its original "
                           "text under '{}'",
                           fields, key);
    }

    // Stores text under the first backup key that is free or already holds it; answers the key.
    static std::string KeepBackup(const std::string& text) {
        auto& s = engine::Settings::Instance();
        std::string key = USER_DATA_BACKUP_PREF;
        for (int n = 1; s.HasKey(key) && s.GetString(key) != text; ++n)
            key = std::string(USER_DATA_BACKUP_PREF) + "_" + std::to_string(n);
        s.SetString(key, text);
        s.Flush();
        return key;
    }

    bool isInited_ = false;
    bool isDirty = false;
    float timer = 0;
    float saveInterval = 5;
    float totalTime = 0;
    bool isNewUser = false;
};
