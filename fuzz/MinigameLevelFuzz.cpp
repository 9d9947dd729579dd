// The mini-game level files (assets/minigames/): one of them replaced by the input, then the
// mini-game's scene built from it, as the road opens it, and run for a second.
#include "FuzzSupport.h"

#include <array>
#include <filesystem>
#include <string>

#include "data/config/AssetReader.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Scene.h"
#include "engine/platform/Platform.h"
#include "minigames/MinigameBoot.h"

namespace {

// One row ties a level file to the scene that reads it and the level the player's record must hold
// for that.
struct LevelFile {
    const char* file;   // under minigames/
    const char* scene;
    int level;          // the record's CurrMiniGameLevel
};
// A row's position is its case number: Seeds passes it to Case, and the run indexes with what Pick
// returns. Index 11 is minigame8.json, which the Case(11) in Seeds relies on, so a row inserted
// earlier means changing that number too.
constexpr std::array<LevelFile, 12> kFiles = {{
    {"minigame1/level_1.json", "Minigame1", 1},  {"minigame1/level_2.json", "Minigame1", 2},
    {"minigame1/level_3.json", "Minigame1", 3},  {"minigame1/level_4.json", "Minigame1", 4},
    {"minigame1/level_5.json", "Minigame1", 5},  {"minigame1/level_6.json", "Minigame1", 6},
    {"minigame1/level_99.json", "Minigame1", 99}, {"minigame2.json", "Minigame2", 1},
    {"minigame3.json", "Minigame3", 1},          {"minigame4.json", "Minigame4", 1},
    {"minigame5.json", "Minigame5", 1},          {"minigame8.json", "Minigame8", 1},
}};

// The assets folder of this run: every shipped folder linked, and a copy of the mini-game
// files that the inputs replace one at a time.
const std::filesystem::path& Levels() {
    // A static initialiser, so the folder is built on the first call and later inputs reuse it.
    static const std::filesystem::path dir = [] {
        fuzz::QuietLogs();
        const std::filesystem::path shipped = SKEWERSEA_ASSETS_DIR;
        auto assets = fuzz::Scratch() / "assets";
        std::filesystem::create_directories(assets);
        // The minigames folder is not linked, because each input writes into it and a link would
        // carry those writes into the shipped assets.
        for (const auto& e : std::filesystem::directory_iterator(shipped))
            if (e.path().filename() != "minigames")
                std::filesystem::create_directory_symlink(e.path(), assets / e.path().filename());
        std::filesystem::copy(shipped / "minigames", assets / "minigames", std::filesystem::copy_options::recursive);
        AssetReader::SetAssetsDirOverride(assets);
        engine::Platform::Init(engine::PlatformMode::Null);
        return assets / "minigames";
    }();
    return dir;
}

}  // namespace

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    for (size_t k = 0; k < kFiles.size(); ++k) {
        std::string name = kFiles[k].file;
        // With the slash gone, stem() keeps the folder in the seed's name:
        // "minigame1/level_1.json" gives "minigame1-level_1" instead of "level_1".
        for (char& c : name)
            if (c == '/') c = '-';
        out.push_back({std::filesystem::path(name).stem().string(), Case(k) + ReadFile(Asset("minigames/") / kFiles[k].file)});
    }
    AddJsonShapes(out, Case(11), "-minigame8");
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = Levels();
    const LevelFile& f = kFiles[fuzz::Pick(data, size, kFiles.size())];
    fuzz::WriteFile(dir / f.file, fuzz::Text(data, size));
    {
        fuzz::EngineRun run;
        GameConfigManager::GetInstance(true);
        auto* user = UserDataService::GetInstance(true);
        user->LoadNow();
        // Set after LoadNow, so the load cannot replace them, and before the scene opens:
        // level_99.json needs level 99 here.
        user->UserData()->CurMiniGame = f.scene;
        user->UserData()->CurrMiniGameLevel = f.level;
        RegisterMinigames();
        auto op = engine::SceneManager::LoadSceneAsync(f.scene, engine::LoadSceneMode::Single);
        // Gives the load at most 20 frames and stops early once it is done; the 60 frames below
        // run either way.
        for (int i = 0; i < 20 && !op->isDone(); ++i) fuzz::EngineRun::Frames(1);
        fuzz::EngineRun::Frames(60);
    }
    // Puts the shipped file back once the run's scope has closed, so the next input again differs
    // from the assets in one file.
    std::filesystem::copy_file(std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "minigames" / f.file, dir / f.file,
                               std::filesystem::copy_options::overwrite_existing);
    return 0;
}
