#pragma once
// A game booted the way the app boots it, on a scratch data folder of its own; the boot, the
// ports, the arena record, the SDK caches and the settings are undone after each test. The
// steps of a boot to the home screen are here once: the stored flags of a returning player,
// the boot, and the wait for the start-up or the home screen.
#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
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
        EmptySettings();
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

    // The stored flags of a returning player: the first match played, and `played` matches in
    // all (not stored when negative).
    static void ReturningPlayer(int played = 10) {
        PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
        if (played >= 0) PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", played);
    }
    // The application flow has run its start-up behind the loading screen.
    static bool StartupFinished() {
        auto* gs = engine::GameObject::FindObjectOfType<GameService>();
        return gs && gs->startupFinished;
    }
    static bool HomeShown() {
        GUIManagerBase* gui = GUIManagerBase::instance();
        return gui && gui->IsShowed(GUIName::GUI_ChoseFishHandler);
    }
    // Boots as the app does and runs frames until `ready` holds; false when it did not within
    // `limit` frames.
    template <class P>
    static bool BootUntil(P ready, int limit) {
        Boot(BootOptions{true});
        return FramesUntil(ready, limit);
    }
    static bool BootUntilStarted(int limit = 3000) { return BootUntil(StartupFinished, limit); }
    static bool BootUntilHome(int limit = 3000) { return BootUntil(HomeShown, limit); }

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
