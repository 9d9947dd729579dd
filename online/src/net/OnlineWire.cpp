/*
 * Converts the online match's messages and fish records between structs and JSON, checking what
 * arrives from peers before it is used. Outgoing data goes through the ToData methods and
 * FishRecordJson; incoming data goes through ParseData, ParseFishRecord and ParseBotLevel, which
 * rest on small readers that return an empty optional when a value has the wrong type or cannot be
 * held. Range limits are applied on top of the readers, and a refusal is logged through Refuse
 * with the name of the record. Writers and readers share fixed array positions, so an element
 * added or moved on one side must change on the other too.
 */
#include "online/net/OnlineWire.h"

#include <cmath>

#include "data/config/GameConfigManager.h"
#include "engine/Log.h"

namespace online::wire {

namespace {
// Reads through double so that the size can be tested before narrowing. The limit of 3.0e38 lies
// just below the largest float, about 3.4e38, so a number such as 1e39 gives nullopt instead of
// overflowing in the cast.
std::optional<float> ReadFloat(const engine::Json& j) {
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return std::nullopt;
    return static_cast<float>(d);
}
std::optional<double> ReadDouble(const engine::Json& j) {
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}
// Returns false in every case, so a ParseData method can log and fail in one return statement.
// Functions that return an optional ignore the result and return nullopt themselves.
bool Refuse(const char* record, const char* why) {
    engine::log::Error("{}:: refused peer data: {}", record, why);
    return false;
}
bool InRange(float v, float limit) { return std::fabs(v) <= limit; }
bool InRange(engine::Vector2 v, float limit) { return InRange(v.x, limit) && InRange(v.y, limit); }
bool InRange(engine::Vector3 v, float limit) { return InRange(v.x, limit) && InRange(v.y, limit) && InRange(v.z, limit); }
// An integer of any JSON integer kind, within [min, max].
std::optional<int> ReadInt(const engine::Json& j, int min, int max) {
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (min >= 0 && v >= static_cast<uint64_t>(min) && v <= static_cast<uint64_t>(max)) return static_cast<int>(v);
        return std::nullopt;
    }
    // A number written with a fraction, even 3.0, is not of an integer kind and is refused rather
    // than rounded.
    if (!j.is_number_integer()) return std::nullopt;
    // The comparison runs in 64 bits before the cast, so a value too large or too small for int
    // gives nullopt instead of wrapping into the range.
    auto v = j.get<int64_t>();
    if (v < min || v > max) return std::nullopt;
    return static_cast<int>(v);
}
}  // namespace

engine::Json Vec2(engine::Vector2 v) { return engine::Json::array({v.x, v.y}); }
engine::Json Vec3(engine::Vector3 v) { return engine::Json::array({v.x, v.y, v.z}); }

// Extra elements are ignored, but both coordinates must be readable: one bad axis refuses the
// whole vector, so no caller sees a half-filled one.
std::optional<engine::Vector2> ReadVec2(const engine::Json& j) {
    if (!j.is_array() || j.size() < 2) return std::nullopt;
    auto x = ReadFloat(j[0]), y = ReadFloat(j[1]);
    if (!x || !y) return std::nullopt;
    return engine::Vector2{*x, *y};
}

std::optional<engine::Vector3> ReadVec3(const engine::Json& j) {
    if (!j.is_array() || j.size() < 3) return std::nullopt;
    auto x = ReadFloat(j[0]), y = ReadFloat(j[1]), z = ReadFloat(j[2]);
    if (!x || !y || !z) return std::nullopt;
    return engine::Vector3{*x, *y, *z};
}

// The size is tested before content[i] is touched, because indexing a const array past its end is
// undefined in the JSON library.
std::optional<std::string> StringAt(const engine::Json& content, std::size_t i) {
    if (!content.is_array() || content.size() <= i || !content[i].is_string()) return std::nullopt;
    return content[i].get<std::string>();
}

std::optional<int> IntAt(const engine::Json& content, std::size_t i, int min, int max) {
    if (!content.is_array() || content.size() <= i) return std::nullopt;
    return ReadInt(content[i], min, max);
}

// The record travels as text inside an event's array, so it is JSON within JSON, and
// ParseFishRecord has to parse it a second time after the event itself.
std::string FishRecordJson(const FishBaseMultiplayer& r) {
    engine::Json j = engine::Json::object();
    j["PlayerID"] = r.PlayerID;
    j["PlayerName"] = r.PlayerName;
    j["FishID"] = r.FishID;
    j["BladeID"] = r.BladeID;
    j["CountryCode"] = r.CountryCode;
    j["IsBoss"] = r.IsBoss;
    j["Point"] = r.Point;
    j["pingValue"] = r.pingValue;
    j["CacheLocalPosition"] = {{"x", r.CacheLocalPosition.x}, {"y", r.CacheLocalPosition.y}, {"z", r.CacheLocalPosition.z}};
    // The replace handler turns invalid UTF-8, for instance in a player name, into a replacement
    // character. With the default strict handler dump would throw on such a string.
    return j.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

// A field that is absent or has the wrong type keeps the default of FishBaseMultiplayer, while a
// Point, pingValue or position outside its range refuses the whole record. PlayerID is the one
// field that must be present and not empty, since receivers find the fish by it.
std::optional<FishBaseMultiplayer> ParseFishRecord(const std::string& text, const char* what) {
    auto j = engine::ParseJson(text, what);
    if (!j || !j->is_object()) {
        Refuse(what, "the fish record is not a JSON object");
        return std::nullopt;
    }
    FishBaseMultiplayer r;
    auto str = [&](const char* key, std::string& out) {
        auto it = j->find(key);
        if (it != j->end() && it->is_string()) out = it->get<std::string>();
    };
    str("PlayerID", r.PlayerID);
    str("PlayerName", r.PlayerName);
    str("FishID", r.FishID);
    str("BladeID", r.BladeID);
    str("CountryCode", r.CountryCode);
    if (auto it = j->find("IsBoss"); it != j->end() && it->is_boolean()) r.IsBoss = it->get<bool>();
    // A Point of -1 refuses the record, whereas a Point sent as a string is skipped and leaves the
    // default.
    if (auto it = j->find("Point"); it != j->end() && it->is_number()) {
        auto f = ReadFloat(*it);
        if (!f || *f < 0 || *f > kMaxPointTotal) {
            Refuse(what, "the fish record's Point is out of range");
            return std::nullopt;
        }
        r.Point = *f;
    }
    if (auto it = j->find("pingValue"); it != j->end() && it->is_number_integer()) {
        auto ping = ReadInt(*it, 0, kMaxPingMs);
        if (!ping) {
            Refuse(what, "the fish record's pingValue is out of range");
            return std::nullopt;
        }
        r.pingValue = *ping;
    }
    // Axes are read one by one, so an object with only x changes x alone. The range check comes
    // after this block and therefore covers whatever mix of read and default values results.
    if (auto it = j->find("CacheLocalPosition"); it != j->end() && it->is_object()) {
        auto axis = [&](const char* k, float& out) {
            if (auto a = it->find(k); a != it->end())
                if (auto f = ReadFloat(*a)) out = *f;
        };
        axis("x", r.CacheLocalPosition.x);
        axis("y", r.CacheLocalPosition.y);
        axis("z", r.CacheLocalPosition.z);
    }
    if (!InRange(r.CacheLocalPosition, kMaxCoordinate)) {
        Refuse(what, "the fish record's position is out of range");
        return std::nullopt;
    }
    if (r.PlayerID.empty()) {
        Refuse(what, "the fish record has no PlayerID");
        return std::nullopt;
    }
    return r;
}

// Turns the ids of a record into full fish and blade data from the local catalogue, so only ids
// cross the network. Without a GameConfigManager the result holds the identity fields and default
// data, and callers still get a usable FishBase.
FishBase GetFishBase(const FishBaseMultiplayer& r) {
    FishBase b;
    b.Id = r.PlayerID;
    b.Name = r.PlayerName;
    b.CountryCode = r.CountryCode;
    b.IsBoss = r.IsBoss;
    b.Point = r.Point;
    auto* cfg = GameConfigManager::TryInstance();
    if (!cfg) return b;
    const FishDataConfig& cat = cfg->FishDataConfig;
    // An unknown id falls back to the catalogue's default, with a log entry, so that a peer with a
    // different catalogue still gets a fish. If there is no default either, FishData stays as
    // constructed.
    if (auto fish = cat.GetFishById(r.FishID)) {
        b.FishData = *fish;
    } else if (auto def = cat.GetDefaultFish()) {
        engine::log::Error("GetFishBase:: unknown fish id \"{}\" for {}; the default fish stands in", r.FishID, r.PlayerID);
        b.FishData = *def;
    }
    if (auto blade = cat.GetBladeById(r.BladeID)) {
        b.BladeData = *blade;
    } else if (auto def = cat.GetDefaultBlade()) {
        engine::log::Error("GetFishBase:: unknown blade id \"{}\" for {}; the default blade stands in", r.BladeID, r.PlayerID);
        b.BladeData = *def;
    }
    return b;
}

// Accepts the level only if each number tested here is in range; one bad value drops the whole
// level instead of being clamped.
std::optional<BotLevelBase> ParseBotLevel(const std::string& text) {
    auto level = engine::json::FromJson<BotLevelBase>(text, "event 26 bot level");
    if (!level) return std::nullopt;
    // Seconds between decisions, a scan radius on the map's scale, chances from 0 to 1.
    auto seconds = [](float v) { return std::isfinite(v) && v >= 0 && v <= kMaxBotInterval; };
    auto chance = [](float v) { return std::isfinite(v) && v >= 0 && v <= 1; };
    // The enum is compared as an int so that a number outside its named values is caught: 0 up to
    // and including TargetEnum::None passes.
    int target = static_cast<int>(level->TargetFirst);
    if (!seconds(level->IntervalMin) || !seconds(level->IntervalMax) || !seconds(level->IntervalScan) ||
        !std::isfinite(level->Range) || level->Range < 0 || level->Range > kMaxCoordinate ||
        !chance(level->PercentSwitchTarget) || !chance(level->RushRate) || target < 0 ||
        target > static_cast<int>(TargetEnum::None)) {
        Refuse("event 26 bot level", "a number is out of range");
        return std::nullopt;
    }
    return level;
}

}  // namespace online::wire

using online::wire::InRange;
using online::wire::ReadDouble;
using online::wire::ReadFloat;
using online::wire::Refuse;

engine::Json FishMoveMessage::ToData() const {
    using namespace online::wire;
    return engine::Json::array({userId, Vec2(direction), angle, Vec2(curPosition), curAngle, curSpeed, serverTime});
}

// Types are checked first, then ranges, and *this is assigned last, so a refused message leaves
// the object as it was. The direction is tested by its squared length with a small allowance for
// rounding: (0.6, 0.8) gives about 1 and passes, (1, 1) gives 2 and is refused.
bool FishMoveMessage::ParseData(const engine::Json& d) {
    using namespace online::wire;
    if (!d.is_array() || d.size() < 7) return Refuse("FishMoveMessage", "expected 7 elements");
    auto id = StringAt(d, 0);
    auto dir = ReadVec2(d[1]);
    auto a = ReadFloat(d[2]);
    auto pos = ReadVec2(d[3]);
    auto ca = ReadFloat(d[4]);
    auto sp = ReadFloat(d[5]);
    auto t = ReadDouble(d[6]);
    if (!id || id->empty() || !dir || !a || !pos || !ca || !sp || !t) return Refuse("FishMoveMessage", "an element has the wrong type");
    // A unit direction (or none), a position on the map's scale, a speed and a service time.
    if (dir->x * dir->x + dir->y * dir->y > 1.001f || !InRange(*pos, kMaxCoordinate) || !InRange(*sp, kMaxSpeed) || *t < 0)
        return Refuse("FishMoveMessage", "an element is out of range");
    *this = {*id, *dir, *a, *pos, *ca, *sp, *t};
    return true;
}

engine::Json FishRushMessage::ToData() const { return engine::Json::array({userId, isActive, serverTime}); }

// The flag must be a JSON boolean, so 0 or 1 in its place is refused. As with the move message,
// the fields are assigned only once all checks have passed.
bool FishRushMessage::ParseData(const engine::Json& d) {
    using namespace online::wire;
    if (!d.is_array() || d.size() < 3) return Refuse("FishRushMessage", "expected 3 elements");
    auto id = StringAt(d, 0);
    auto t = ReadDouble(d[2]);
    if (!id || id->empty() || !d[1].is_boolean() || !t) return Refuse("FishRushMessage", "an element has the wrong type");
    if (*t < 0) return Refuse("FishRushMessage", "the service time is out of range");
    *this = {*id, d[1].get<bool>(), *t};
    return true;
}

// This message has no user id, so the position sits at index 0 where the move and rush messages
// have the id.
engine::Json FishKillMessage::ToData() const {
    return engine::Json::array({online::wire::Vec2(curPostion), curAngle, serverTime});
}

bool FishKillMessage::ParseData(const engine::Json& d) {
    using namespace online::wire;
    if (!d.is_array() || d.size() < 3) return Refuse("FishKillMessage", "expected 3 elements");
    auto pos = ReadVec2(d[0]);
    auto a = ReadFloat(d[1]);
    auto t = ReadDouble(d[2]);
    if (!pos || !a || !t) return Refuse("FishKillMessage", "an element has the wrong type");
    *this = {*pos, *a, *t};
    return true;
}
