#pragma once
// A booted game for the offer tests, on the null or the offscreen back end. The chooser's last
// picks and the screen registrations are cleared after each test, so the next boot starts
// like the first, in English.
#include <string>
#include <utility>

#include "engine/platform/Platform.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/home/ChoseFish.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"

class OfferGameTest : public BootedGameTest {
protected:
    OfferGameTest(std::string tag, engine::PlatformMode mode) : BootedGameTest(std::move(tag)), mode_(mode) {}
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(mode_ == engine::PlatformMode::Offscreen ? InitOffscreenPlatform() : engine::Platform::Init(mode_));
    }
    void TearDown() override {
        ChoseFish::lastSelectFishId.clear();
        ChoseFish::lastSelectBladeId.clear();
        ChoseFish::lastSelectTrailId.clear();
        BootedGameTest::TearDown();
        GUIScreens::ClearRegistrations();  // the next boot registers every screen again
        engine::Platform::Shutdown();
        LocalizationSettings::SelectLocale("en");
    }

private:
    engine::PlatformMode mode_;
};
