#pragma once
// A fresh engine, an empty in-memory settings store and every port on its null default for
// each data test; a test plugs in the fakes it needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "data/config/AssetReader.h"
#include "data/config/GameConfigManager.h"
#include "data/player/DataClock.h"
#include "data/player/UserDataService.h"
#include "engine/Settings.h"
#include "framework/events/QmEventMgr.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"

class DataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<GameConfigManager, UserDataService>();
        EmptySettings();
        ResetPorts();
        DataClock::SetUtcNowForTests(std::nullopt);
        AssetReader::SetAssetsDirOverride({});
        QmEventMgr::ClearAll();
    }
    void TearDown() override {
        ResetPorts();
        DataClock::SetUtcNowForTests(std::nullopt);
        AssetReader::SetAssetsDirOverride({});
        QmEventMgr::ClearAll();
        EngineTest::TearDown();
        EmptySettings();
    }
    FakePorts fakes;
    // The service with its record loaded or created.
    static UserDataService* Service() {
        auto* s = UserDataService::Instance();
        if (!s->userData) s->LoadNow();
        return s;
    }
    static UserData& Record() { return *Service()->userData; }
    static GameConfigManager* Config() { return GameConfigManager::Instance(); }
    static std::string Stored() { return engine::Settings::Instance().GetString("USER_DATA_PREF", ""); }
};

// Sets TZ for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// A unique empty folder under the temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("skewersea-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};
