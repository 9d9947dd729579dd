#pragma once
// A fresh engine, an empty settings store, a private data folder, the desktop SDK with a
// chosen behaviour and the SDK's screen and sound hooks recorded instead of shown.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/Settings.h"
#include "engine/bridge/NativeMessages.h"
#include "sdk/SdkBoot.h"
#include "sdk/SdkLinks.h"
#include "sdk/desktop/DesktopSdk.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

class SdkTest : public EngineTest {
protected:
    struct Screens {
        std::vector<int> shown;
        std::vector<int> hidden;
        std::vector<std::pair<std::string, std::string>> popups;
        int musicStops = 0;
        int musicResumes = 0;
        bool paused = false;
    };

    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("skewersea_sdk_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Device::SetDataFolder(dataDir);
        engine::Settings::Instance().Close();
        engine::Settings::Instance().DeleteAll();
        SdkReset();
        screens = Screens{};
        SdkLinks::showGUI = [this](int id, std::vector<std::any>) { screens.shown.push_back(id); };
        SdkLinks::hideGUI = [this](int id) { screens.hidden.push_back(id); };
        SdkLinks::showMessagePopup = [this](const std::string& t, const std::string& m) { screens.popups.emplace_back(t, m); };
        SdkLinks::forceStopBgMusic = [this] { ++screens.musicStops; };
        SdkLinks::resumeBgMusic = [this] { ++screens.musicResumes; };
        SdkLinks::audioPaused = [this] { return screens.paused; };
        SdkLinks::setAudioPaused = [this](bool p) { screens.paused = p; };
        SdkLinks::firebaseConfig = nullptr;
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadOrCreate();
        SdkCreateFacades();  // as the start-up does; Boot finds them made
    }

    void TearDown() override {
        SdkLinks::showGUI = nullptr;
        SdkLinks::hideGUI = nullptr;
        SdkLinks::showMessagePopup = nullptr;
        SdkLinks::forceStopBgMusic = nullptr;
        SdkLinks::resumeBgMusic = nullptr;
        SdkLinks::audioPaused = nullptr;
        SdkLinks::setAudioPaused = nullptr;
        SdkLinks::firebaseConfig = nullptr;
        EngineTest::TearDown();
        SdkReset();
        engine::Settings::Instance().DeleteAll();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // The desktop SDK on a channel, with placements ready at once and short ads.
    static SdkConfig Config(const std::string& channel) {
        SdkConfig c;
        c.channel = channel;
        c.ads.readySeconds = 0;
        c.ads.showSeconds = 0.5f;
        return c;
    }

    void Boot(const SdkConfig& config) {
        DesktopSdk::Instance().Install(config);
        SdkBoot();
    }

    std::filesystem::path dataDir;
    Screens screens;
};
