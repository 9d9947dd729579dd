/*
 * Gives the seasonal tests a complete small game: platform, emptied settings, loaded record,
 * registered screens and the manager built from them. SetUp brings these up in order of
 * dependence, and TearDown takes them down again with the platform last. Tests then open a screen
 * by id, press its widgets and read the live record, and can reload that record to see what was
 * really stored.
 */
#pragma once
// The seasonal event screens on a fresh screen manager with the catalogue, a saved record in
// a temporary data folder, the SDK stand-ins and every module's screens; a "restart" drops
// the data service and reads the record back from the stored settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/AutoplayRoad.h"
#include "live/LiveBoot.h"
#include "meta/GuiBoot.h"
#include "sdk/SdkBoot.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"

class SeasonalTest : public EngineTest {
protected:
    explicit SeasonalTest(engine::PlatformMode mode = engine::PlatformMode::Null) : mode_(mode) {}

    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformConfig c;
        c.mode = mode_;
        c.width = 1280;
        c.height = 720;
        // Fatal on purpose: when SetUp fails this way GoogleTest skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(engine::Platform::Init(c));
        dir = std::filesystem::temp_directory_path() / ("skewersea_seasonal_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Device::SetDataFolder(dir);
        EmptySettings();
        ResetPorts();
        // The selected language is shared state, so it is reset and set to English; a test that
        // switched language does not affect the next one.
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        // Registrations are static and outlast a test. They are cleared, filled by both modules
        // and only then turned into a screen manager, so anything registered after Build would
        // come too late.
        GUIScreens::ClearRegistrations();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadNow();
        SdkBoot();
        RegisterMetaScreens();
        RegisterLiveScreens();
        gui = GUIScreens::Build();
    }
    void TearDown() override {
        // Event subscriptions go first, so that no handler is left pointing at a screen that is
        // about to be destroyed.
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        SdkReset();
        ResetPorts();
        engine::Settings::Instance().DeleteAll();
        std::filesystem::remove_all(dir);
        engine::Platform::Shutdown();
    }

    static UserDataService& Data() { return *UserDataService::Instance(); }
    static UserData& User() { return *UserDataService::Instance()->userData; }
    // The record as stored: the data service dropped and loaded again.
    static void Restart() {
        // Destroyed at once instead of at the end of the frame, because the replacement is created
        // on the next line. A reference obtained from User() earlier belongs to the old service;
        // ask for it again after a restart.
        if (UserDataService* d = UserDataService::TryInstance()) engine::DestroyImmediate(d->gameObject());
        CreateManagers<UserDataService>();
        UserDataService::Instance()->LoadNow();
    }
    template <class V>
    V* Open(int id) {
        // Half a second passes before the view is returned, so its opening has run and its widgets
        // can be pressed.
        gui->ShowGUI(id);
        Frames(30);
        return gui->GetGUI<V>(id);
    }
    void Close(int id) {
        gui->HideGUI(id);
        Frames(20);
    }
    static void Press(engine::GameObject* go) { AutoplayRoad::PressAt(go); }
    static engine::GameObject* Named(engine::Component* view, const std::string& name) {
        return engine::ui::TemplateRefs::FindByName(view->gameObject(), name);
    }
    // Looks at the parents too: a widget switched on inside a hidden group counts as inactive, and
    // so does a null one.
    static bool Active(engine::GameObject* go) { return go && go->activeInHierarchy(); }

    std::filesystem::path dir;
    GUIManagerBase* gui = nullptr;

private:
    // Kept from construction because the platform is not started until SetUp.
    engine::PlatformMode mode_;
};
