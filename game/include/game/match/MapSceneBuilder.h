#pragma once
// Map scenes, named by the map's AssetId and loaded additively into "GamePlay": the builder
// reads the map's data and makes the anchors, the arena (EnvironmentManager), the barriers
// (tag "Barrier", polygon colliders), the background layers and the navigation mesh.
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "game/match/MapDefinition.h"

struct MapSceneBuilder {
    // The map ids of the catalogue (GameConfigManager), then the other maps in assets/maps;
    // one id per map file.
    static std::vector<std::string> MapAssetIds();
    // Registers one scene per map; safe to call again.
    static void RegisterAll();
    static void Register(const std::string& assetId);
    // Fills the scene with the map's objects. The map is checked first (Validate): one beyond
    // the limits builds as the open map.
    static void Build(engine::Scene& scene, const MapDefinition& def);
};
