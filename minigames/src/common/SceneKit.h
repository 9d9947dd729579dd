#pragma once
// Small pieces every mini-game scene builder uses: level-data readers that never throw
// (a missing or mistyped field gives the fallback), shape sprites and outlined world texts.
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "framework/services/AudioController.h"

namespace minigames::kit {

// A JSON number that a float holds (finite, within a float's range); none otherwise.
inline std::optional<float> Float(const engine::json::Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(d);
}

// [x, y] as a point on the board.
inline engine::Vector3 Vec(const engine::json::Json& j, engine::Vector3 fallback = {}) {
    if (!j.is_array() || j.size() < 2) return fallback;
    auto x = Float(j[0]), y = Float(j[1]);
    if (!x || !y) return fallback;
    return {*x, *y, 0};
}
inline engine::Vector3 Vec(const engine::json::Json& j, const char* key, engine::Vector3 fallback = {}) {
    return j.is_object() && j.contains(key) ? Vec(j[key], fallback) : fallback;
}
inline float Num(const engine::json::Json& j, const char* key, float fallback) {
    if (!j.is_object() || !j.contains(key)) return fallback;
    return Float(j[key]).value_or(fallback);
}
// The camera's view size of a level file ("camera": {"size": n}): a size not above 0 is
// logged naming the file and gives the fallback.
inline float CameraSize(const engine::json::Json& d, const char* file, float fallback) {
    const engine::json::Json none = engine::json::Json::object();
    const engine::json::Json& cam = d.is_object() && d.contains("camera") ? d["camera"] : none;
    const float size = Num(cam, "size", fallback);
    if (size > 0) return size;
    engine::log::Warn("{}: camera.size is {}, not above 0; set to {}", file, size, fallback);
    return fallback;
}
// A whole number of the level data: a number beyond an int (or not whole) is logged and gives
// the fallback.
inline int Int(const engine::json::Json& j, const char* key, int fallback) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number()) return fallback;
    const double d = j[key].get<double>();
    if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max()))) {
        engine::log::Warn("mini-game level data: '{}' is {}, beyond a whole number's range; using {}", key, d,
                          fallback);
        return fallback;
    }
    return int(d);
}

// A board number in its shortest decimal form without an exponent ("16", "2.5").
inline std::string Number(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
}

inline engine::draw::SpriteRenderer* Sprite(engine::GameObject* go, const engine::draw::Shape& shape, const char* layer,
                                            int order = 0) {
    auto* s = go->AddComponent<engine::draw::SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(layer);
    s->sortingOrder = order;
    return s;
}

// Bold text with the games' dark outline, drawn on the "UI" sorting layer.
inline engine::draw::TextMesh* Label(engine::GameObject* go, float size, engine::Color c) {
    auto* t = go->AddComponent<engine::draw::TextMesh>();
    t->fontSize = size;
    t->bold = true;
    t->color = c;
    t->outline = engine::Color::FromHex("#0a2450");
    t->SetSortingLayer("UI");
    return t;
}
inline engine::draw::TextMesh* Label(const char* name, engine::Transform* parent, engine::Vector3 pos, float size,
                                     engine::Color c) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(pos);
    return Label(go, size, c);
}

// Catalogue rows by Id: a copy of the first with the id, a copy of a random one, the row
// itself, its index (-1 when absent).
template <class T>
std::optional<T> FirstWith(const std::vector<T>& list, const std::string& id) {
    for (const T& e : list)
        if (e.Id == id) return e.Clone();
    return std::nullopt;
}
template <class T>
std::optional<T> AnyOf(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[size_t(engine::Random::Global().Range(0, int(list.size())))].Clone();
}
template <class T>
T* FindById(std::vector<T>& list, const std::string& id) {
    for (T& e : list)
        if (e.Id == id) return &e;
    return nullptr;
}
template <class T>
const T* FindById(const std::vector<T>& list, const std::string& id) {
    for (const T& e : list)
        if (e.Id == id) return &e;
    return nullptr;
}
template <class T>
int IndexOfId(const std::vector<T>& list, const std::string& id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Id == id) return int(i);
    return -1;
}

// Shows only the object of `level` (1-based) and answers its controller; logged when there
// is none.
template <class Controller>
Controller* ActivateLevel(const std::vector<engine::Ref<engine::GameObject>>& levels, int level, const char* game) {
    Controller* found = nullptr;
    for (size_t i = 0; i < levels.size(); ++i) {
        engine::GameObject* lv = levels[i].Get();
        if (!lv) continue;
        const bool mine = int(i) == level - 1;
        lv->SetActive(mine);
        if (mine) found = lv->GetComponent<Controller>();
    }
    if (!found) engine::log::Error("{}", std::string(game) + ": no level object for level " + std::to_string(level));
    return found;
}

// The end sounds: the music stops and the win or game-over sound plays.
inline void PlayWinSounds() {
    if (auto* a = AudioController::TryInstance()) {
        a->StopBgMusic();
        a->StopSFX();
        a->PlaySFX("win");
    }
}
inline void PlayLoseSounds() {
    if (auto* a = AudioController::TryInstance()) {
        a->StopBgMusic();
        a->PlaySFX("GameOver");
    }
}

// A sound effect by clip name, when the sound controller lives.
inline void Sfx(const char* name) {
    if (auto* a = AudioController::TryInstance()) a->PlaySFX(name);
}
// Shows or hides an object held by handle; a destroyed one is left alone.
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace minigames::kit
