#pragma once
// A fresh engine, an empty settings store, a private data folder, the desktop SDK with a
// chosen behaviour, a screen manager whose screens record their openings and closings
// instead of showing, and the audio controller playing the background music.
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
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/AudioController.h"
#include "framework/util/SoundName.h"
#include "sdk/SdkBoot.h"
#include "sdk/desktop/DesktopSdk.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"

struct RecordedScreens {
    std::vector<int> shown;
    std::vector<int> hidden;
    // Title and message keys of each message popup opened.
    std::vector<std::pair<std::string, std::string>> popups;
};

// Every screen id's controller: records instead of building a screen.
class RecordingScreen : public GUIHandlerBase {
public:
    int id = 0;
    RecordedScreens* log = nullptr;
    bool Show(const GUIParams& parameter) override {
        log->shown.push_back(id);
        if (!parameter.empty())
            if (const auto* d = std::any_cast<MessagePopupData>(&parameter[0]))
                log->popups.emplace_back(d->TitleId, d->MessageId);
        return true;
    }
    void Hide(const GUIParams&) override { log->hidden.push_back(id); }
};

class SdkTest : public EngineTest {
protected:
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
        screens = RecordedScreens{};
        ResetPorts();
        auto* root = engine::GameObject::Create("GUIRoot");
        auto* mgr = root->AddComponent<GUIManagerBase>();
        for (int id = 0; id < GUIName::Count; ++id) {
            auto* h = engine::GameObject::Create("Screen" + std::to_string(id), &root->transform())
                          ->AddComponent<RecordingScreen>();
            h->id = id;
            h->log = &screens;
            mgr->listHandler.emplace_back(h);
        }
        CreateManagers<GameConfigManager, UserDataService, AudioController>();
        AudioController::Instance()->ForcePlayBgMusic(SoundName::BgMusic);
        UserDataService::Instance()->LoadOrCreate();
        SdkCreateFacades();  // as the start-up does; Boot finds them made
    }

    void TearDown() override {
        ResetPorts();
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

    // The global listener pause the ads set while they play.
    static bool Paused() { return AudioController::ListenerPaused(); }
    static bool MusicPlaying() {
        auto* m = AudioController::Instance()->pMusic.Get();
        return m && m->isPlaying();
    }
    // The screen manager and its recorders go away: the SDK runs with no screens at all.
    static void RemoveScreens() {
        if (auto* mgr = GUIManagerBase::instance()) engine::DestroyImmediate(mgr->gameObject());
    }

    std::filesystem::path dataDir;
    RecordedScreens screens;
    FakePorts fakes;
};
