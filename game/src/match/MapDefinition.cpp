/*
 * Turns a map's JSON file into a MapDefinition that keeps within fixed limits. Load finds and
 * reads the file, Read parses and converts the text, and Validate checks and repairs the result in
 * place. A failure that makes the record unusable is logged and replaced by an open map, which is
 * the default definition carrying the requested id. Smaller faults cost only the affected values
 * or barriers. Callers of Load therefore get a definition in every one of these cases, and the log
 * tells them apart.
 */
#include "game/match/MapDefinition.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/Log.h"
#include "engine/nav/NavMesh2D.h"

// The exact name wins when both files exist. For "Map_12" the result is "12.json" only if
// "Map_12.json" is absent and "12.json" is present.
std::string MapDefinition::PathOf(const std::string& assetId) {
    const std::string dir = std::string(SKEWERSEA_ASSETS_DIR) + "/maps/";
    std::string exact = dir + assetId + ".json";
    // Map scenes are named "Map_<id>"; their files are named by the map id.
    constexpr std::string_view kScenePrefix = "Map_";
    // The size test keeps a bare "Map_" from being cut down to an empty id.
    if (assetId.size() > kScenePrefix.size() && assetId.starts_with(kScenePrefix)) {
        // With an error code, exists reports file system trouble as false instead of throwing.
        std::error_code ec;
        std::string byId = dir + assetId.substr(kScenePrefix.size()) + ".json";
        if (!std::filesystem::exists(exact, ec) && std::filesystem::exists(byId, ec)) return byId;
    }
    // Also returned when no file exists, so that Load fails on it and logs the expected path.
    return exact;
}

MapDefinition MapDefinition::Open(const std::string& assetId) {
    MapDefinition def;
    def.Id = assetId;
    return def;
}

MapDefinition MapDefinition::Load(const std::string& assetId) {
    std::string path = PathOf(assetId);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file gets past this test: copying nothing sets the fail bit on text, not on in. The
    // parser then receives an empty string.
    if (!in || in.bad()) {
        engine::log::Error("MapDefinition::Load:: cannot read map \"{}\" ({}); an open map stands in", assetId, path);
        return Open(assetId);
    }
    return Read(text.str(), assetId, path);
}

// Works on text alone, so source serves only to name the origin in messages. Parsing, conversion
// and refused fields are checked in that order, and the first failure ends in an open map.
MapDefinition MapDefinition::Read(std::string_view text, const std::string& assetId, const std::string& source) {
    auto j = engine::ParseJson(text, source);
    if (!j) {
        engine::log::Error("MapDefinition::Load:: cannot read map \"{}\" ({}); an open map stands in", assetId,
                           source);
        return Open(assetId);
    }
    MapDefinition def = Open(assetId);
    // Must be alive before the conversion starts, since its count of refused fields is read
    // afterwards.
    engine::json::ReadScope scope(source, true);
    if (!engine::json::FromJsonValue(*j, def)) {
        engine::log::Error("MapDefinition::Load:: map \"{}\" is not a map record; an open map stands in", assetId);
        return Open(assetId);
    }
    // A single refused field discards the whole record, so a partly converted map is never
    // returned.
    if (scope.refusedFields() > 0) {
        engine::log::Error("MapDefinition::Load:: map \"{}\" ({}): {} field(s) refused above; an open map stands in",
                           assetId, source, scope.refusedFields());
        return Open(assetId);
    }
    // The record may carry a blank id of its own; the requested one then takes its place before
    // Validate uses it in messages.
    if (def.Id.empty()) def.Id = assetId;
    // The result can be ignored because Validate leaves def usable either way, repaired or
    // replaced.
    def.Validate(source);
    return def;
}

namespace {
// Collects the fields beyond the limits; logs the first few of them.
class LimitCheck {
public:
    LimitCheck(const std::string& id, std::string_view source) : id_(id), source_(source) {}

    void Number(const std::string& field, float v, float lo, float hi) {
        // Both limits are inclusive; NaN and infinities fail whatever the limits are.
        if (std::isfinite(v) && v >= lo && v <= hi) return;
        Fail(field, fmt::format("is {}, outside {} .. {}", v, lo, hi));
    }
    void Fail(const std::string& field, const std::string& what) {
        // Every failure is counted but only the first eight are logged. With 11 failures, Passed
        // adds one line for the other 3.
        if (++failures_ <= kLogged)
            engine::log::Error("MapDefinition:: map \"{}\" ({}): {} {}", id_, source_, field, what);
    }
    // False (logged) when a limit was passed.
    bool Passed() const {
        if (failures_ == 0) return true;
        if (failures_ > kLogged)
            engine::log::Error("MapDefinition:: map \"{}\" ({}): {} more field(s) beyond the limits", id_, source_,
                               failures_ - kLogged);
        engine::log::Error("MapDefinition:: map \"{}\" ({}) is beyond the limits; an open map stands in", id_,
                           source_);
        return false;
    }

private:
    static constexpr int kLogged = 8;
    // Refers to the map's own Id, so the checker must not outlive the definition it checks.
    const std::string& id_;
    std::string_view source_;
    int failures_ = 0;
};
}  // namespace

// Returns false only when the whole map was replaced by an open one. Reset fields and dropped
// barriers still give true. The steps build on each other: limits first, then repairs, then the
// area computed from the repaired values, then the barrier shapes.
bool MapDefinition::Validate(std::string_view source) {
    const MapDefinition fallback;
    const float C = kMaxCoordinate;
    LimitCheck check(Id, source.empty() ? std::string_view("in memory") : source);

    check.Number("Left", Left, -C, C);
    check.Number("Right", Right, -C, C);
    check.Number("Top", Top, -C, C);
    check.Number("Bottom", Bottom, -C, C);
    check.Number("PaddingLeft", PaddingLeft, -C, C);
    check.Number("PaddingRight", PaddingRight, -C, C);
    check.Number("PaddingTop", PaddingTop, -C, C);
    check.Number("PaddingBottom", PaddingBottom, -C, C);
    check.Number("CameraSize", CameraSize, -C, C);
    check.Number("CoinDropSpeed", CoinDropSpeed, -C, C);
    check.Number("CoinBotPos", CoinBotPos, -C, C);
    check.Number("NavCellSize", NavCellSize, -C, C);
    check.Number("AgentRadius", AgentRadius, -C, C);
    if (RuinsEntryPoints.size() > 12)
        check.Fail("RuinsEntryPoints", fmt::format("holds {} numbers, more than 12", RuinsEntryPoints.size()));
    // A longer list has already failed above, so checking its first 12 numbers is enough.
    for (std::size_t k = 0; k < RuinsEntryPoints.size() && k < 12; ++k)
        check.Number("RuinsEntryPoints[" + std::to_string(k) + "]", RuinsEntryPoints[k], -C, C);
    if (Barriers.size() > kMaxBarriers)
        check.Fail("Barriers", fmt::format("holds {} barriers, more than {}", Barriers.size(), kMaxBarriers));
    if (Layers.size() > kMaxLayers)
        check.Fail("Layers", fmt::format("holds {} layers, more than {}", Layers.size(), kMaxLayers));
    std::size_t totalVertices = 0;
    // The index bound caps the work on an oversized list, which has already been recorded as a
    // failure.
    for (std::size_t i = 0; i < Barriers.size() && i <= kMaxBarriers; ++i) {
        const MapBarrierDef& b = Barriers[i];
        const std::string at = "Barriers[" + std::to_string(i) + "].";
        check.Number(at + "X", b.X, -C, C);
        check.Number(at + "Y", b.Y, -C, C);
        check.Number(at + "Rotation", b.Rotation, -3600, 3600);
        check.Number(at + "ScaleX", b.ScaleX, -kMaxScale, kMaxScale);
        check.Number(at + "ScaleY", b.ScaleY, -kMaxScale, kMaxScale);
        // Points is a flat list of x, y pairs, so 8 numbers are 4 vertices. Added before the size
        // test so that oversized barriers count towards the total too.
        totalVertices += b.Points.size() / 2;
        if (b.Points.size() > 2 * kMaxBarrierVertices) {
            check.Fail(at + "Points", fmt::format("holds {} vertices, more than {}", b.Points.size() / 2,
                                                  kMaxBarrierVertices));
            continue;
        }
        for (std::size_t k = 0; k < b.Points.size(); ++k)
            check.Number(at + "Points[" + std::to_string(k) + "]", b.Points[k], -C, C);
    }
    // Barriers that each respect their own limit can still add up to too many vertices.
    if (totalVertices > kMaxTotalVertices)
        check.Fail("Barriers", fmt::format("hold {} vertices in all, more than {}", totalVertices, kMaxTotalVertices));
    for (std::size_t i = 0; i < Layers.size() && i <= kMaxLayers; ++i) {
        const MapLayerDef& l = Layers[i];
        const std::string at = "Layers[" + std::to_string(i) + "].";
        check.Number(at + "X", l.X, -C, C);
        check.Number(at + "Y", l.Y, -C, C);
        check.Number(at + "Width", l.Width, -C, C);
        check.Number(at + "Height", l.Height, -C, C);
        check.Number(at + "Spacing", l.Spacing, -C, C);
        check.Number(at + "Speed", l.Speed, -C, C);
        check.Number(at + "Parallax", l.Parallax, -C, C);
        check.Number(at + "DirX", l.DirX, -C, C);
        check.Number(at + "DirY", l.DirY, -C, C);
        check.Number(at + "Alpha", l.Alpha, -C, C);
        if (l.Count > kMaxLayerElements)
            check.Fail(at + "Count", fmt::format("is {}, more than {}", l.Count, kMaxLayerElements));
    }
    // Any failure so far rejects the whole map; the repairs below run only on values within the
    // limits.
    if (!check.Passed()) {
        *this = Open(Id);
        return false;
    }

    // The edges are compared after padding. Left -10 and Right 10 with paddings of 2 give -8 < 8
    // and pass; paddings of 10 give 0 < 0 and fail. One bad axis resets the bounds and paddings of
    // both.
    if (!(Left + PaddingLeft < Right - PaddingRight) || !(Bottom + PaddingBottom < Top - PaddingTop)) {
        engine::log::Error("MapDefinition:: map \"{}\" has empty or reversed bounds; default bounds used", Id);
        Left = fallback.Left;
        Right = fallback.Right;
        Top = fallback.Top;
        Bottom = fallback.Bottom;
        PaddingLeft = PaddingRight = PaddingTop = PaddingBottom = fallback.PaddingLeft;
    }
    if (!(CameraSize > 0)) {
        engine::log::Error("MapDefinition:: map \"{}\" ({}): CameraSize is {}, not above 0; set to {}", Id,
                           source.empty() ? std::string_view("in memory") : source, CameraSize, fallback.CameraSize);
        CameraSize = fallback.CameraSize;
    }
    // Has to be settled before the cell count below, which divides by it.
    if (!(NavCellSize > 0.05f)) NavCellSize = fallback.NavCellSize;
    if (!(AgentRadius >= 0)) AgentRadius = fallback.AgentRadius;

    // The playable rectangle sets the spawn grid and the navigation grid.
    LimitCheck area(Id, source.empty() ? std::string_view("in memory") : source);
    // Computed from the bounds as repaired above, so both sides are positive here.
    double w = double(Right - PaddingRight) - double(Left + PaddingLeft);
    double h = double(Top - PaddingTop) - double(Bottom + PaddingBottom);
    if (w * h > kMaxPlayableArea)
        area.Fail("Left, Right, Top, Bottom",
                  fmt::format("make a playable area of {} x {}, more than {} square units", w, h, kMaxPlayableArea));
    // Partial cells round up per axis. A 60 x 40 area with cells of 0.5 makes 120 x 80 = 9600
    // cells; halving the cell size makes four times as many.
    double cells = std::ceil(w / NavCellSize) * std::ceil(h / NavCellSize);
    if (cells > engine::NavMesh2D::kMaxCells)
        area.Fail("NavCellSize", fmt::format("{} makes {} navigation cells over the playable area, more than {}",
                                             NavCellSize, cells, engine::NavMesh2D::kMaxCells));
    if (!area.Passed()) {
        *this = Open(Id);
        return false;
    }

    // Drops a bad barrier and keeps the rest of the map. 6 numbers make a triangle and stay; 4 are
    // too few and 7 leave an x without its y. This comes last, so the barrier indexes in the
    // messages above still match the list as read.
    for (auto it = Barriers.begin(); it != Barriers.end();) {
        if (it->Points.size() < 6 || it->Points.size() % 2 != 0) {
            engine::log::Error("MapDefinition:: barrier \"{}\" of map \"{}\" needs three or more x, y pairs; skipped",
                               it->Name, Id);
            // erase returns the element after the removed one, so the iterator advances by itself
            // only when a barrier is kept.
            it = Barriers.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}
