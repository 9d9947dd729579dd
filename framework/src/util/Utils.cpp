/*
 * Stateless helpers for angles, time and vector text, transforms, layers, plane geometry and sheet
 * export addresses. Text parsing reports failure through an empty optional or falls back to the
 * current time, depending on the method. The hierarchy helpers build on one recursive walk over
 * child transforms.
 */
#include "framework/util/Utils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"

using engine::Vector2;
using engine::Vector3;

// Measures counter-clockwise from the positive y axis, in degrees: (-1,0) gives 90 and (1,0) gives
// 270. Straight up gives 360, not 0.
float Utils::ToAngle(Vector2 v) {
    float a = std::atan2(v.x, v.y) * engine::kRad2Deg;
    if (a < 0) return -a;
    if (a < 360) return 360 - a;
    return a;
}

// Positive degrees turn counter-clockwise with y up, so (1,0) rotated by 90 becomes (0,1).
Vector2 Utils::Rotate(Vector2 v, float degrees) {
    float r = degrees * engine::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

std::string Utils::CalTime(double seconds) {
    // The negated test also catches NaN, which a plain seconds <= 0 would let through to the
    // integer cast.
    if (!(seconds > 0)) seconds = 0;
    auto total = static_cast<long long>(seconds);
    long long h = total / 3600, m = (total % 3600) / 60, s = total % 60;
    char buf[48];
    // Hours appear only when there are some: 65 seconds give "01:05" and 3725 give "01:02:05".
    // Fractions of a second were already cut off by the cast.
    if (h > 0) {
        if (h < 10) std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
        else std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, m, s);
    } else {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    }
    return buf;
}

DateTime Utils::StringToDateTime(std::string_view text) {
    if (text.empty()) return DateTime::UtcNow();
    auto d = DateTime::Parse(text);
    // Text that does not parse gives the current UTC time, just like empty text, so a caller
    // cannot tell either from a real date.
    return d ? *d : DateTime::UtcNow();
}

std::string Utils::GetDateTimeUtcNow(std::string_view format) { return DateTime::UtcNow().ToString(format); }

std::string Utils::DateTimeToString(const DateTime& date, std::string_view format) { return date.ToString(format); }

namespace {
std::string Short(float f) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}
bool ParseFloat(std::string_view s, float& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be consumed, so "1.5x" is rejected.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::string Utils::Vector2ToString(Vector2 v) { return Short(v.x) + ":" + Short(v.y); }

std::optional<Vector2> Utils::StringToVector2(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Vector2 v;
    if (!ParseFloat(text.substr(0, colon), v.x)) return std::nullopt;
    std::string_view rest = text.substr(colon + 1);
    // Anything from a second colon on is ignored: "1:2:3" reads as (1, 2).
    if (auto more = rest.find(':'); more != std::string_view::npos) rest = rest.substr(0, more);
    if (!ParseFloat(rest, v.y)) return std::nullopt;
    return v;
}

void Utils::ResetTransform(engine::Transform& t) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation(0);
}

void Utils::CloneTransform(engine::Transform& t, const engine::Transform& source) {
    t.SetLocalPosition(source.localPosition());
    t.SetLocalScale(source.localScale());
    t.SetLocalRotation(source.localRotation());
}

// Collects all descendants depth first, each parent before its own children; t itself is not in
// the list.
std::vector<engine::Transform*> Utils::GetAllChilds(const engine::Transform& t) {
    std::vector<engine::Transform*> out;
    std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& n) {
        for (engine::Transform* c : n.children()) {
            out.push_back(c);
            walk(*c);
        }
    };
    walk(t);
    return out;
}

void Utils::SetLayerAllChild(engine::GameObject* obj, std::string_view layerName, bool alls) {
    if (!obj) return;
    int layer = engine::Layers::NameToLayer(layerName);
    // An unknown layer name is logged and leaves the object and its children unchanged.
    if (layer < 0) {
        engine::log::Error("SetLayerAllChild:: unknown layer {}", layerName);
        return;
    }
    // The object needs its own call because GetAllChilds leaves out the root.
    obj->SetLayer(layer);
    for (engine::Transform* c : GetAllChilds(obj->transform())) c->gameObject()->SetLayer(layer);
    if (alls) engine::Layers::SetSortingLayerInChildren(obj, layerName);
}

void Utils::SetVisibleAllchild(engine::GameObject* obj, bool alls) {
    if (obj && alls) engine::Layers::SetMaskInteractionInChildren(obj, true);
}

void Utils::SetGlobalScale(engine::Transform& t, Vector3 scale) {
    // With the local scale at one, lossyScale shows what the parents contribute. Under a parent
    // scaled by 2, a wanted 3 becomes a local 1.5; an axis the parents flatten to zero gets 0
    // instead of a division by zero.
    t.SetLocalScale({1, 1, 1});
    Vector3 lossy = t.lossyScale();
    t.SetLocalScale({lossy.x != 0 ? scale.x / lossy.x : 0, lossy.y != 0 ? scale.y / lossy.y : 0,
                     lossy.z != 0 ? scale.z / lossy.z : 0});
}

std::vector<int> Utils::RandomOrder(const std::vector<int>& list) {
    // Shuffles a copy, so the caller's list keeps its order.
    std::vector<int> out = list;
    engine::Random::Global().Shuffle(out);
    return out;
}

void Utils::GetPointPerpendicular(Vector2 start, Vector2 end, Vector2 pos, Vector2& perpendicular, Vector2& foot) {
    // The direction from start to end turned a quarter counter-clockwise, with its length kept.
    perpendicular = {start.y - end.y, end.x - start.x};
    Vector2 d = end - start;
    float q = d.SqrMagnitude();
    // When start and end coincide, the small q avoids dividing by zero; d is zero then, so foot
    // ends up at start.
    if (q == 0) {
        engine::log::Error(" q can not be equal 0 ");
        q = 0.000001f;
    }
    // Projects pos onto the line: start (0,0), end (4,0) and pos (1,3) give t = 4/16 and foot
    // (1,0). Since t is not clamped, foot can lie beyond either end.
    float t = Vector2::Dot(pos - start, d) / q;
    foot = start + d * t;
}

bool Utils::Is2VectorSameDiraction(Vector2 a, Vector2 b) {
    float bx = b.Normalized().x;
    if (bx == 0) return false;
    return a.Normalized().x / bx > 0;
}

Vector2 Utils::CenterPointOfPoints(const std::vector<engine::GameObject*>* objects) {
    if (!objects || objects->empty()) return {0, 0};
    Vector2 sum;
    for (auto* o : *objects)
        if (o) sum += Vector2(o->transform().localPosition());
    // An exact zero sum is nudged, so objects centred on the origin do not give the (0,0) returned
    // for a null or empty list.
    if (sum.x == 0) sum.x = 0.0001f;
    if (sum.y == 0) sum.y = 0.0001f;
    return sum / static_cast<float>(objects->size());
}

std::string Utils::GetGoogleSheetLink(std::string_view sheetId, std::string_view tabId) {
    // The SheetExportHost setting replaces the default host; the value goes in front of a path
    // that starts with a slash.
    std::string host = engine::Settings::Instance().GetString("SheetExportHost", "https://docs.google.com");
    return host + "/spreadsheets/d/" + std::string(sheetId) + "/export?format=csv&gid=" + std::string(tabId);
}
