// Mini-game level files whose camera sizes are not above 0: each is logged naming the file
// and the field, and the scene is built with the default size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "data/config/AssetReader.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Platform.h"
#include "minigames/minigame8/Mini8.h"
#include "support/EngineFixture.h"

namespace {

// Loads the bubble game's scene from a private copy of its level file, so a test can put bad
// camera sizes in it while the shipped assets stay as they are. SetUp builds a temporary assets
// folder and points AssetReader at it, Edit rewrites one JSON file there, and the test then loads
// the scene with the log captured. The edit has to come before the registration and the load, so
// that both see the changed values.
class MiniGameCameraSizeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Platform::Init(engine::PlatformMode::Null));
        // The shipped assets, with a copy of the mini-game files to change.
        const std::filesystem::path shipped = AssetReader::AssetsDir();
        // The process id keeps test processes that run side by side out of one another's folders.
        dir = std::filesystem::temp_directory_path() / ("skewersea_minicam_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The other assets are only linked, which is quick. The mini-game files need a real copy,
        // because writing through a link would change the shipped file.
        for (const auto& e : std::filesystem::directory_iterator(shipped))
            if (e.path().filename() != "minigames")
                std::filesystem::create_directory_symlink(e.path(), dir / e.path().filename());
        std::filesystem::copy(shipped / "minigames", dir / "minigames", std::filesystem::copy_options::recursive);
        AssetReader::SetAssetsDirOverride(dir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Platform::Shutdown();
        AssetReader::SetAssetsDirOverride({});
        // With an error_code, a failed delete does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Edit(const char* file, const std::function<void(engine::Json&)>& change) {
        auto j = engine::json::LoadFile(dir / "minigames" / file);
        ASSERT_TRUE(j);
        change(*j);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the scene is loaded.
        std::ofstream(dir / "minigames" / file, std::ios::trunc) << j->dump(2);
    }
    std::filesystem::path dir;
};

TEST_F(MiniGameCameraSizeTest, TheBubbleGameLogsAndDefaultsACameraSizeNotAboveZero) {
    Edit("minigame8.json", [](engine::Json& j) {
        j["camera"]["size"] = 0;
        j["levels"][0]["steps"][0]["CameraSize"] = 0;
        j["levels"][0]["steps"][1]["CameraSize"] = -5;
        // Too large for a 32-bit int (at most 2147483647), so this value is reported by a
        // different message from the 0 and the -5.
        j["levels"][0]["steps"][2]["CameraSize"] = 3e9;
    });
    engine::log::Capture cap;
    minigame8::Register();
    auto op = engine::SceneManager::LoadSceneAsync("Minigame8", engine::LoadSceneMode::Single);
    ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
    Frames(2);
    auto* mgr = Mini8Manager::TryInstance();
    ASSERT_NE(mgr, nullptr);
    ASSERT_NE(mgr->Level(), nullptr);
    const auto& steps = mgr->Level()->LevelDatas;
    ASSERT_EQ(steps.size(), 3u);
    for (const auto& s : steps) EXPECT_EQ(s.CameraSize, 6);
    EXPECT_TRUE(cap.Contains("minigames/minigame8.json: camera.size is 0, not above 0; set to 9"));
    // Levels and steps are counted from 1 in the log: levels[0], steps[0] is level 1 step 1.
    EXPECT_TRUE(cap.Contains("minigames/minigame8.json: level 1 step 1: CameraSize is 0, below 1; set to 6"));
    EXPECT_TRUE(cap.Contains("minigames/minigame8.json: level 1 step 2: CameraSize is -5, below 1; set to 6"));
    EXPECT_TRUE(cap.Contains("'CameraSize' is 3000000000, beyond a whole number's range; using 6"));
    ASSERT_TRUE(mgr->InputManager.Get());
    EXPECT_EQ(mgr->InputManager->Cam8->orthographicSize, 9);
}

}  // namespace
