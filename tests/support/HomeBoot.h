#pragma once
// A game booted on the null back end up to the home screen, past the first-match tutorial,
// and a wait for the match a test launched from a menu to be playing.
#include <string>

#include "data/player/PlayerPrefsHelper.h"
#include "engine/platform/Platform.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "game/match/GamePlayManager.h"
#include "support/BootFixture.h"

class BootedHomeTest : public BootedGameTest {
protected:
    explicit BootedHomeTest(std::string tag) : BootedGameTest(std::move(tag)) {}
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(engine::Platform::Init(engine::PlatformMode::Null));
    }
    void TearDown() override {
        BootedGameTest::TearDown();
        GUIScreens::ClearRegistrations();
        engine::Platform::Shutdown();
    }
    // Boots and waits for the home screen; false when it never came.
    bool BootToHome() {
        ReturningPlayer();
        const bool home = BootUntilHome(3000);
        // The newbie offer that greets a new player once the home screen has opened, declined.
        Frames(30);
        CloseNewbieOffer();
        Frames(20);
        return home;
    }
    bool MatchPlaying() {
        return FramesUntil(
            [] {
                GamePlayManager* gm = GamePlayManager::Live();
                return gm && gm->CurState() == GameState::Playing;
            },
            3000);
    }
};
