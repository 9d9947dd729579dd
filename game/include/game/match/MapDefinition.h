#pragma once
// A map as data (assets/maps/<id>.json, found by its scene name "Map_<id>"): anchors,
// paddings, water, barriers, background layers and spawn settings. Points are flat lists
// x0, y0, x1, y1, ... in the object's space.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

struct MapBarrierDef {
    std::string Name = "barrier";
    std::string Kind = "rock";  // rock, coral, wall, ice, column: only the looks differ
    float X = 0, Y = 0;
    float Rotation = 0;
    float ScaleX = 1, ScaleY = 1;
    std::vector<float> Points;
    std::string Color = "#5b5f73";
    std::string Outline = "#2f3140";
};
ENGINE_JSON_FIELDS(MapBarrierDef, Name, Kind, X, Y, Rotation, ScaleX, ScaleY, Points, Color, Outline);

struct MapLayerDef {
    // parallaxMap, element, foreground1, foreground2, moving, fishBG
    std::string Kind = "parallaxMap";
    // hills, rays, bubbles, kelp, fish, snow, lanterns, columns, reef
    std::string Shape = "hills";
    std::string Color = "#ffffff";
    float Alpha = 1;
    float X = 0, Y = 0;
    float Width = 40, Height = 10;
    int Count = 3;
    float Spacing = 40;
    float Parallax = 0.5f;
    float Speed = 0;
    float DirX = 1, DirY = 0;
    bool LockY = true;
    std::string SortingLayer = "Background";
    int Order = 0;
};
ENGINE_JSON_FIELDS(MapLayerDef, Kind, Shape, Color, Alpha, X, Y, Width, Height, Count, Spacing, Parallax, Speed, DirX,
                   DirY, LockY, SortingLayer, Order);

struct MapDefinition {
    std::string Id;
    float Left = -100, Right = 100, Top = 58, Bottom = -58;
    float PaddingLeft = 2, PaddingRight = 2, PaddingTop = 2, PaddingBottom = 2;
    float CameraSize = 12;
    std::string WaterTop = "#2a86c8";
    std::string WaterBottom = "#0b2646";
    std::string FloorColor = "#c9b27c";
    std::vector<MapBarrierDef> Barriers;
    std::vector<MapLayerDef> Layers;
    float CoinDropSpeed = 3;
    float CoinBotPos = -50;
    float NavCellSize = 0.5f;
    float AgentRadius = 0.8f;
    // Ruins maps: the giant boss's six entry points x0, y0, ... x5, y5, two per height
    // band from the top (left, then right); empty on other maps.
    std::vector<float> RuinsEntryPoints;

    // Limits a map must keep before it reaches physics and navigation (the authored maps
    // stay far inside them).
    static constexpr float kMaxCoordinate = 1000;      // bounds, positions, points, sizes
    static constexpr float kMaxPlayableArea = 250000;  // square units inside the paddings
    static constexpr float kMaxScale = 10;
    static constexpr std::size_t kMaxBarriers = 256;
    static constexpr std::size_t kMaxBarrierVertices = 256;
    static constexpr std::size_t kMaxTotalVertices = 1024;
    static constexpr std::size_t kMaxLayers = 32;
    static constexpr int kMaxLayerElements = 64;

    // The file of a map; a missing or malformed file, impossible bounds or a map beyond the
    // limits is logged and answered with an open map of the default bounds under that id.
    static MapDefinition Load(const std::string& assetId);
    // The same from a file's text; `source` names the file in the log.
    static MapDefinition Read(std::string_view text, const std::string& assetId, const std::string& source);
    // maps/<assetId>.json; for a scene name "Map_<id>" without such a file, maps/<id>.json.
    static std::string PathOf(const std::string& assetId);
    // An open map of the default bounds.
    static MapDefinition Open(const std::string& assetId);
    // Repairs what cannot be built (reversed bounds, odd or short point lists); logs each.
    // A number that is not finite or beyond the limits above is logged with its field, and
    // the whole map becomes the open map: false then.
    bool Validate(std::string_view source = {});
};
ENGINE_JSON_FIELDS(MapDefinition, Id, Left, Right, Top, Bottom, PaddingLeft, PaddingRight, PaddingTop, PaddingBottom,
                   CameraSize, WaterTop, WaterBottom, FloorColor, Barriers, Layers, CoinDropSpeed, CoinBotPos,
                   NavCellSize, AgentRadius, RuinsEntryPoints);
