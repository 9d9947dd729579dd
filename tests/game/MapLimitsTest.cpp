// Map files that physics or navigation cannot take fall back to the open map, with an error
// naming the file and the field; the authored maps stay well inside the limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "game/match/MapDefinition.h"

using engine::Json;

namespace {

// Feeds map texts to MapDefinition::Read and checks which load and which are replaced by the
// default open map. Barrier and Many build the large inputs; Barrier spaces its vertices on a
// circle and stores them as a flat x, y list, so n vertices are 2n numbers. The tests cover three
// sides of the limits: inputs beyond them, one map exactly at them, and the authored maps with
// room to spare. Messages are read through a log capture opened before the load.
Json Barrier(int vertices, float radius = 5) {
    Json points = Json::array();
    for (int i = 0; i < vertices; ++i) {
        float a = 6.2831853f * float(i) / float(vertices);
        points.push_back(radius * std::cos(a));
        points.push_back(radius * std::sin(a));
    }
    return Json{{"Name", "rock"}, {"Points", points}};
}

Json Many(const Json& item, int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) list.push_back(item);
    return list;
}

struct MapCase {
    const char* name;
    std::string text;
    const char* logged;  // part of the error naming the field
};

// Compares with a default-constructed definition, so a value left over from the rejected text
// shows up as a difference. Only the Id comes from the caller.
bool IsOpenMap(const MapDefinition& def) {
    MapDefinition open;
    return def.Id == "m" && def.Barriers.empty() && def.Layers.empty() && def.Left == open.Left &&
           def.Right == open.Right && def.Top == open.Top && def.Bottom == open.Bottom &&
           def.NavCellSize == open.NavCellSize;
}

TEST(MapLimitsTest, MapsBeyondTheLimitsFallBackNamingFileAndField) {
    const Json small = Barrier(6);
    // The cases reach different checks. 1e39 does not fit a float and is refused while the field
    // is read, so the error names the type; 5000 fits and is refused by range, so it names the
    // index. Five barriers of 250 vertices each stay below 256 but hold 1250 together, over the
    // total of 1024.
    std::vector<MapCase> cases = {
        {"nested 20,000 deep", "{\"Layers\":" + std::string(20000, '[') + std::string(20000, ']') + ",\"Top\":5}",
         "nested deeper than 128"},
        {"vertex of 1e39", R"({"Barriers":[{"Points":[0,0,1,0,1e39,1]}]})", "field 'Points' of MapBarrierDef"},
        {"vertex of 5000", R"({"Barriers":[{"Points":[0,0,1,0,5000,1]}]})", "Barriers[0].Points[4] is 5000"},
        {"top of 100,000", R"({"Top":100000})", "Top is 100000"},
        {"top of 4,294,967,296", R"({"Top":4294967296})", "Top is 4294967"},
        {"bounds beyond the playable area", R"({"Left":-900,"Right":900,"Top":900,"Bottom":-900})",
         "Left, Right, Top, Bottom make a playable area of 1796 x 1796"},
        {"navigation cells too fine", R"({"NavCellSize":0.06})", "NavCellSize 0.06 makes"},
        {"barrier scaled a million times", R"({"Barriers":[{"Points":[0,0,1,0,1,1],"ScaleX":1e6}]})",
         "Barriers[0].ScaleX is 1000000"},
        {"300 barriers", Json{{"Barriers", Many(small, 300)}}.dump(), "Barriers holds 300 barriers, more than 256"},
        {"a barrier of 300 vertices", Json{{"Barriers", Json::array({Barrier(300)})}}.dump(),
         "Barriers[0].Points holds 300 vertices, more than 256"},
        {"1,250 vertices in all", Json{{"Barriers", Many(Barrier(250), 5)}}.dump(),
         "Barriers hold 1250 vertices in all, more than 1024"},
        {"40 layers", Json{{"Layers", Many(Json::object(), 40)}}.dump(), "Layers holds 40 layers, more than 32"},
        {"a layer of a million elements", R"({"Layers":[{"Count":1000000}]})",
         "Layers[0].Count is 1000000, more than 64"},
        {"a layer far out", R"({"Layers":[{},{"X":-3e5}]})", "Layers[1].X is -300000"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that an earlier case's message cannot satisfy this one.
        engine::log::Capture cap;
        MapDefinition def = MapDefinition::Read(c.text, "m", "maps/m.json");
        EXPECT_TRUE(IsOpenMap(def)) << c.name;
        EXPECT_TRUE(cap.Contains(c.logged)) << c.name;
        EXPECT_TRUE(cap.Contains("maps/m.json")) << c.name;
        EXPECT_TRUE(cap.Contains("an open map stands in")) << c.name;
    }
}

// The limits are inclusive: 4 barriers of 256 vertices make exactly 1024, with 32 layers of Count
// 64.
TEST(MapLimitsTest, MapAtTheLimitsLoadsAndUnknownKeysAreWarnedOnce) {
    Json layer = {{"Count", 64}, {"Wdth", 3}};
    Json map = {{"Barriers", Many(Barrier(256, 3), 4)}, {"Layers", Many(layer, 32)}, {"Colour", "#fff"}};
    engine::log::Capture cap;
    MapDefinition def = MapDefinition::Read(map.dump(), "m", "maps/m.json");
    EXPECT_EQ(def.Barriers.size(), 4u);
    EXPECT_EQ(def.Layers.size(), 32u);
    // The misspelt key is in all 32 layers but is reported once per file, not once per layer.
    EXPECT_EQ(cap.Count("JSON: 'maps/m.json': unknown key 'Wdth' in MapLayerDef; ignored"), 1u);
    EXPECT_EQ(cap.Count("unknown key 'Colour' in MapDefinition"), 1u);
    EXPECT_FALSE(cap.Contains("open map"));
}

TEST(MapLimitsTest, AuthoredMapsLoadCleanWithinTheLimits) {
    auto dir = std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "maps";
    int maps = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        ++maps;
        std::string id = e.path().stem().string();
        engine::log::Capture cap;
        MapDefinition def = MapDefinition::Load(id);
        EXPECT_FALSE(def.Barriers.empty()) << id;
        // Unknown-key warnings are captured too, so a misspelt field in an authored map fails here
        // even though the map would load.
        EXPECT_TRUE(cap.Lines().empty()) << id << ": " << (cap.Lines().empty() ? "" : cap.Lines().front());
        // A wide margin: four times the size and the barriers still pass.
        def.Left *= 2, def.Right *= 2, def.Top *= 2, def.Bottom *= 2;
        for (auto& b : def.Barriers) b.Points.insert(b.Points.end(), b.Points.begin(), b.Points.end());
        def.Barriers.insert(def.Barriers.end(), def.Barriers.begin(), def.Barriers.end());
        EXPECT_TRUE(def.Validate(e.path().string())) << id;
    }
    // Without this count an empty or wrong directory would pass, as the loop would check nothing.
    EXPECT_GE(maps, 10);
}

}  // namespace
