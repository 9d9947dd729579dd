#pragma once
// Screens without a booted game: every module's screens registered on a fresh screen
// manager, texts in English, on the null or the offscreen back end (1280 x 720). And the
// one way tests save a frame: build/screenshots/<name>.png, checked not to be empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "live/LiveBoot.h"
#include "meta/GuiBoot.h"
#include "minigames/MinigameBoot.h"
#include "online/OnlineBoot.h"
#include "support/EngineFixture.h"

// Saves the current frame; fails when it could not be written or is smaller than minBytes.
inline ::testing::AssertionResult SaveTestScreenshot(const std::string& name, std::uintmax_t minBytes = 5000) {
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / (name + ".png");
    if (!engine::Platform::SaveScreenshot(png)) return ::testing::AssertionFailure() << png << " not written";
    auto size = std::filesystem::file_size(png);
    if (size < minBytes) return ::testing::AssertionFailure() << png << " is only " << size << " bytes";
    return ::testing::AssertionSuccess();
}

// The offscreen back end at 1280 x 720, for fixtures that boot a game themselves.
inline bool InitOffscreenPlatform() {
    engine::PlatformConfig c;
    c.mode = engine::PlatformMode::Offscreen;
    c.width = 1280;
    c.height = 720;
    return engine::Platform::Init(c);
}

class ScreenTest : public EngineTest {
protected:
    explicit ScreenTest(engine::PlatformMode mode = engine::PlatformMode::Null) : mode_(mode) {}

    GUIManagerBase* mgr = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformConfig c;
        c.mode = mode_;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        RegisterLiveScreens();
        RegisterMinigames();
        RegisterOnlineScreens();
    }
    // Builds the manager; tests create the managers their screens read first.
    GUIManagerBase* BuildScreens() {
        mgr = GUIScreens::Build();
        return mgr;
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        engine::Platform::Shutdown();
    }

private:
    engine::PlatformMode mode_;
};
