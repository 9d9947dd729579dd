#include "game/match/MapDefinition.h"

#include <filesystem>
#include <string_view>

#include "engine/Log.h"

std::string MapDefinition::PathOf(const std::string& assetId) {
    const std::string dir = std::string(SKEWERSEA_ASSETS_DIR) + "/maps/";
    std::string exact = dir + assetId + ".json";
    // Map scenes are named "Map_<id>"; their files are named by the map id.
    constexpr std::string_view kScenePrefix = "Map_";
    if (assetId.size() > kScenePrefix.size() && assetId.starts_with(kScenePrefix)) {
        std::error_code ec;
        std::string byId = dir + assetId.substr(kScenePrefix.size()) + ".json";
        if (!std::filesystem::exists(exact, ec) && std::filesystem::exists(byId, ec)) return byId;
    }
    return exact;
}

MapDefinition MapDefinition::Load(const std::string& assetId) {
    MapDefinition def;
    def.Id = assetId;
    std::string path = PathOf(assetId);
    auto j = engine::json::LoadFile(path);
    if (!j) {
        engine::log::Error("MapDefinition::Load:: cannot read map \"{}\" ({}); an open map stands in", assetId, path);
        return def;
    }
    if (!engine::json::FromJsonOverwrite(j->dump(), def)) {
        engine::log::Error("MapDefinition::Load:: map \"{}\" is not a map record; an open map stands in", assetId);
        def = MapDefinition{};
        def.Id = assetId;
        return def;
    }
    if (def.Id.empty()) def.Id = assetId;
    def.Validate();
    return def;
}

void MapDefinition::Validate() {
    MapDefinition fallback;
    if (!(Left + PaddingLeft < Right - PaddingRight) || !(Bottom + PaddingBottom < Top - PaddingTop)) {
        engine::log::Error("MapDefinition:: map \"{}\" has empty or reversed bounds; default bounds used", Id);
        Left = fallback.Left;
        Right = fallback.Right;
        Top = fallback.Top;
        Bottom = fallback.Bottom;
        PaddingLeft = PaddingRight = PaddingTop = PaddingBottom = fallback.PaddingLeft;
    }
    if (!(CameraSize > 0)) CameraSize = fallback.CameraSize;
    if (!(NavCellSize > 0.05f)) NavCellSize = fallback.NavCellSize;
    if (!(AgentRadius >= 0)) AgentRadius = fallback.AgentRadius;
    for (auto it = Barriers.begin(); it != Barriers.end();) {
        if (it->Points.size() < 6 || it->Points.size() % 2 != 0) {
            engine::log::Error("MapDefinition:: barrier \"{}\" of map \"{}\" needs three or more x, y pairs; skipped",
                               it->Name, Id);
            it = Barriers.erase(it);
        } else {
            ++it;
        }
    }
}
