#pragma once
// JSON of plain records by field name.
//
//   struct Item { int id = 0; std::string name = "x"; std::vector<float> w; };
//   ENGINE_JSON_FIELDS(Item, id, name, w);   // at namespace scope, in Item's namespace
//
// Writing puts every listed field in the listed order. Reading fills an
// existing object: missing keys keep its current values (a fresh object keeps
// its constructor defaults), unknown keys are ignored, and a key whose value
// has the wrong type is logged as a warning naming the field and keeps the
// current value. Numbers that are not finite, or beyond a float's range for a
// float field, are refused the same way. Reading never throws. Enums are
// written as ints. Floats are written with their shortest round-trip text
// (0.1f as 0.1).
//
// All JSON text of the program is parsed by ParseJson (directly or through
// Parse, LoadFile and FromJson*), which refuses text nested deeper than
// kMaxDepth, so no reader recurses without bound on outside input.
//
// A ReadScope names the file being read: while one lives, field warnings name
// it, and with unknown keys checked (authored data) every object key that no
// field takes is warned about once per record type and key.
//
// Include this header wherever floats or optionals go through nlohmann::json,
// so every translation unit sees the same serializers.
#include "engine/Log.h"
#include "engine/detail/JsonForEach.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects that ParseJson accepts.
inline constexpr int kMaxDepth = 128;

// Parses text; nothing, and a logged error naming `what` (a file or a reader),
// when it is not JSON or nests deeper than kMaxDepth.
std::optional<Json> ParseJson(std::string_view text, std::string_view what);

class ReadScope {
public:
    ReadScope(std::string source, bool checkUnknownKeys);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    // The innermost scope of this thread, or null.
    static ReadScope* Current();
    const std::string& source() const { return source_; }
    bool checksUnknownKeys() const { return checkUnknownKeys_; }
    // Fields whose value was refused (wrong type or out of range) while this scope lived.
    int refusedFields() const { return refused_; }

    void NoteRefused() { ++refused_; }
    // Warns once per (type, key).
    void NoteUnknownKey(const char* typeName, const std::string& key);

private:
    std::string source_;
    bool checkUnknownKeys_;
    int refused_ = 0;
    std::vector<std::string> warned_;
    ReadScope* outer_;
};

namespace detail {

// The double whose shortest text is the float's shortest text, so the
// serializer prints 0.1 for 0.1f and reading it back gives the same float.
inline double ShortestDouble(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[48];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    if (res.ec == std::errc()) std::from_chars(buf, res.ptr, d);
    return d;
}

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

void engine_json_record_name() = delete;  // makes the name known; records add theirs by ADL
template <class T>
concept Record = requires(const T* p) { engine_json_record_name(p); };

template <class J>
bool Expected(const char* what, const J& j, std::string& err) {
    err = std::string("expected ") + what + ", got " + j.type_name();
    return false;
}

template <class T, class J>
bool ReadIntegral(const J& j, T& out, std::string& err) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto u = j.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(L::max())) return (err = "integer out of range", false);
        out = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(L::max()))
                return (err = "integer out of range", false);
        } else {
            if (i < static_cast<std::int64_t>(L::min()) || i > static_cast<std::int64_t>(L::max()))
                return (err = "integer out of range", false);
        }
        out = static_cast<T>(i);
        return true;
    }
    if (j.is_number_float()) {  // 3.0 is fine for an int, 3.5 is not
        double d = j.template get<double>();
        if (!(d == std::floor(d)) || d < static_cast<double>(L::min()) || d >= static_cast<double>(L::max()) + 1.0)
            return Expected("integer", j, err);
        out = static_cast<T>(d);
        return true;
    }
    return Expected("integer", j, err);
}

// Reads j into out; false with a reason (out untouched) when the types differ.
template <class J, class T>
bool ReadValue(const J& j, T& out, std::string& err) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Expected("boolean", j, err);
        out = j.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> u{};
        if (!ReadIntegral(j, u, err)) return false;
        out = static_cast<T>(u);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadIntegral(j, out, err);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return Expected("number", j, err);
        double d = j.template get<double>();
        if (!std::isfinite(d)) return (err = "number is not finite", false);
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return (err = "number out of range", false);
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return Expected("string", j, err);
        out = j.template get_ref<const std::string&>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v = out ? *out : typename T::value_type{};
        if (!ReadValue(j, v, err)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Expected("array", j, err);
        T tmp;
        tmp.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            if (!ReadValue(j[i], e, err)) {
                err = "[" + std::to_string(i) + "]: " + err;
                return false;
            }
            tmp.push_back(std::move(e));
        }
        out = std::move(tmp);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return Expected("object", j, err);
        T tmp;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type e{};
            if (!ReadValue(it.value(), e, err)) {
                err = "[\"" + it.key() + "\"]: " + err;
                return false;
            }
            tmp.emplace(it.key(), std::move(e));
        }
        out = std::move(tmp);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return Expected("object", j, err);
        engine_json_read(j, out);
        return true;
    } else {
        try {
            T tmp = j.template get<T>();
            out = std::move(tmp);
            return true;
        } catch (const std::exception& e) {
            err = e.what();
            return false;
        }
    }
}

// Fields usually arrive in declaration order, so each lookup first tries the
// key after the previous hit; otherwise it searches the object.
template <class J, class T>
void ReadField(const J& j, typename J::const_iterator& hint, const char* typeName, const char* fieldName, T& field) {
    auto it = j.end();
    if (hint != j.end() && hint.key() == fieldName) it = hint;
    else it = j.find(fieldName);
    if (it == j.end()) return;
    hint = std::next(it);
    std::string err;
    if (ReadValue(*it, field, err)) return;
    if (ReadScope* scope = ReadScope::Current()) {
        scope->NoteRefused();
        log::Warn("JSON: '{}': field '{}' of {}: {}; keeping its current value", scope->source(), fieldName, typeName,
                  err);
    } else {
        log::Warn("JSON: field '{}' of {}: {}; keeping its current value", fieldName, typeName, err);
    }
}

// Under a scope that checks them, warns about the keys of j that name none of the fields.
template <class J>
void CheckKeys(const J& j, const char* typeName, const char* const* names, std::size_t count) {
    ReadScope* scope = ReadScope::Current();
    if (!scope || !scope->checksUnknownKeys()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (std::size_t i = 0; i < count && !known; ++i) known = key == names[i];
        if (!known) scope->NoteUnknownKey(typeName, key);
    }
}

template <class J>
void BeginObject(J& j, std::size_t fields) {
    j = J::object();
    if constexpr (std::is_same_v<J, Json>) j.template get_ref<typename J::object_t&>().reserve(fields);
}

// Appends a field that is known not to be there yet.
template <class J, class T>
void PutField(J& j, const char* name, const T& value) {
    if constexpr (std::is_same_v<J, Json>) {
        using Base = typename J::object_t::Container;
        static_cast<Base&>(j.template get_ref<typename J::object_t&>()).emplace_back(name, J(value));
    } else {
        j[name] = value;
    }
}

void WarnNotObject(const char* typeName, const char* gotType);

}  // namespace detail

// ParseJson into out; false with a logged error when refused (out untouched).
bool Parse(std::string_view text, Json& out);
// Reads and parses a file; nothing (and a logged error) when unreadable or malformed.
std::optional<Json> LoadFile(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so a failed write leaves the
// old file whole. Creates folders as needed.
bool SaveFile(const std::filesystem::path& path, const Json& value, bool pretty = true);

template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    Json j = value;
    return j.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// Fills obj from the object j. False (logged, obj untouched) when j is not an object.
template <class T>
bool FromJsonValue(const Json& j, T& obj) {
    if (!j.is_object()) {
        log::Error("JSON: expected an object, got {}", j.type_name());
        return false;
    }
    std::string err;
    if (!detail::ReadValue(j, obj, err)) {
        log::Error("JSON: {}", err);
        return false;
    }
    return true;
}

// Fills obj from the text's object. False (logged, obj untouched) when the
// text does not parse or is not an object; `what` names the text in the log.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& obj, std::string_view what = {}) {
    auto j = ParseJson(text, what);
    return j && FromJsonValue(*j, obj);
}

template <class T>
std::optional<T> FromJson(std::string_view text, std::string_view what = {}) {
    T obj{};
    if (!FromJsonOverwrite(text, obj, what)) return std::nullopt;
    return obj;
}

}  // namespace engine::json

namespace engine {
using json::Json;
using json::ParseJson;
}

namespace nlohmann {

template <>
struct adl_serializer<float> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, float f) {
        j = ::engine::json::detail::ShortestDouble(f);
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, float& f) {
        f = static_cast<float>(j.template get<double>());
    }
};

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, const std::optional<T>& o) {
        if (o) j = *o;
        else j = nullptr;
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, std::optional<T>& o) {
        if (j.is_null()) o.reset();
        else o = j.template get<T>();
    }
};

}  // namespace nlohmann

#define ENGINE_JSON_PUT_FIELD(f) ::engine::json::detail::PutField(engine_json_j, #f, engine_json_v.f);
#define ENGINE_JSON_FIELD_NAME(f) #f,
#define ENGINE_JSON_GET_FIELD(f) \
    ::engine::json::detail::ReadField(engine_json_j, engine_json_hint, engine_json_type, #f, engine_json_v.f);

// Defines to_json/from_json for Type (nlohmann::json and ordered_json). Use at
// namespace scope in Type's namespace, after its definition, with a semicolon.
#define ENGINE_JSON_FIELDS(Type, ...)                                                                        \
    [[maybe_unused]] inline const char* engine_json_record_name(const Type*) { return #Type; }            \
    template <class EngineJson,                                                                             \
              ::std::enable_if_t<::nlohmann::detail::is_basic_json<EngineJson>::value, int> = 0>          \
    inline void engine_json_read(const EngineJson& engine_json_j, Type& engine_json_v) {                  \
        [[maybe_unused]] const char* engine_json_type = #Type;                                              \
        auto engine_json_hint = engine_json_j.begin();                                                      \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_GET_FIELD, __VA_ARGS__)                                            \
        static constexpr const char* engine_json_names[] = {                                                \
            ENGINE_JSON_FOR_EACH(ENGINE_JSON_FIELD_NAME, __VA_ARGS__)};                                     \
        ::engine::json::detail::CheckKeys(engine_json_j, engine_json_type, engine_json_names,               \
                                          ::std::size(engine_json_names));                                 \
    }                                                                                                       \
    template <class EngineJson,                                                                             \
              ::std::enable_if_t<::nlohmann::detail::is_basic_json<EngineJson>::value, int> = 0>          \
    inline void to_json(EngineJson& engine_json_j, const Type& engine_json_v) {                           \
        ::engine::json::detail::BeginObject(engine_json_j, ENGINE_JSON_NARG(__VA_ARGS__));                  \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_PUT_FIELD, __VA_ARGS__)                                            \
    }                                                                                                       \
    template <class EngineJson,                                                                             \
              ::std::enable_if_t<::nlohmann::detail::is_basic_json<EngineJson>::value, int> = 0>          \
    inline void from_json(const EngineJson& engine_json_j, Type& engine_json_v) {                         \
        if (!engine_json_j.is_object()) {                                                                   \
            ::engine::json::detail::WarnNotObject(#Type, engine_json_j.type_name());                        \
            return;                                                                                         \
        }                                                                                                   \
        engine_json_read(engine_json_j, engine_json_v);                                                     \
    }                                                                                                       \
    static_assert(true, "")
