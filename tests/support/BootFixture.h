#pragma once
// A game booted the way the app boots it, on a scratch data folder of its own; the boot, the
// ports, the arena record, the SDK caches and the settings are undone after each test.
#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Boot.h"
#include "engine/Device.h"
#include "engine/Settings.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/match/ArenaSetup.h"
#include "sdk/SdkBoot.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"

class BootedGameTest : public EngineTest {
protected:
    // tag names the scratch folder: "skewersea_<tag>_<pid>".
    explicit BootedGameTest(std::string tag) : tag_(std::move(tag)) {}

    std::filesystem::path dir;

    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("skewersea_" + tag_ + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Device::SetDataFolder(dir);
        auto& s = engine::Settings::Instance();
        if (s.IsOpen()) s.Close();
        s.DeleteAll();
        s.Flush();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Unboot();
        ResetPorts();
        ArenaSetup::Reset();
        SdkReset();
        engine::Settings::Instance().DeleteAll();
        std::filesystem::remove_all(dir);
    }

    // The newbie offer that greets a player without the newbie pack once the home screen has
    // opened, closed as its close button does: the next queued popup follows.
    static void CloseNewbieOffer() {
        GUIManagerBase* gui = GUIManagerBase::instance();
        if (!gui) return;
        const auto& up = gui->popupQueueShowed;
        if (std::find(up.begin(), up.end(), GUIName::GUI_WellcomeNewbiePopupHandler) != up.end())
            gui->HideGUIQueue(GUIName::GUI_WellcomeNewbiePopupHandler);
    }

private:
    std::string tag_;
};
