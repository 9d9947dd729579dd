// A map file (assets/maps/<id>.json): read and checked by the map loader, then built
// as a scene (barriers into physics, the navigation mesh baked) and run for a few frames
// with a path asked across it.
#include "FuzzSupport.h"

#include <string>

#include "engine/Scene.h"
#include "engine/nav/NavMesh2D.h"
#include "game/match/MapDefinition.h"
#include "game/match/MapSceneBuilder.h"

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    AddAssetFiles(out, "maps", ".json");
    AddJsonShapes(out);
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EngineRun run;
    const MapDefinition def = MapDefinition::Read(fuzz::Text(data, size), "fuzz", "fuzz.json");

    engine::SceneManager::Register("Map_fuzz", [&def](engine::Scene& s) { MapSceneBuilder::Build(s, def); });
    auto op = engine::SceneManager::LoadSceneAsync("Map_fuzz", engine::LoadSceneMode::Additive);
    for (int i = 0; i < 5 && !op->isDone(); ++i) fuzz::EngineRun::Frames(1);
    if (const auto* mesh = engine::NavMesh2D::Active()) {
        engine::NavMeshPath2D path;
        (void)mesh->CalculatePath({def.Left, def.Bottom}, {def.Right, def.Top}, path);
        (void)mesh->PathExists({def.Left, def.Top}, {def.Right, def.Bottom});
    }
    fuzz::EngineRun::Frames(2);
    return 0;
}
