#pragma once
// Boxed values passed to and answered by native classes: nothing, bool, int, long, double,
// text, or a text-to-text map that keeps its insertion order (a filled hash map on the
// native side).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using NativeMap = std::vector<std::pair<std::string, std::string>>;
using NativeValue = std::variant<std::monostate, bool, int, int64_t, double, std::string, NativeMap>;
using NativeArgs = std::vector<NativeValue>;

// A failure of the native side or of the bridge: an unknown class, a missing method or
// object, an exception inside a native method, or a result of the wrong type.
class NativeError : public std::runtime_error {
public:
    enum class Kind { ClassNotFound, NoSuchMethod, MissingObject, Exception, WrongType };
    NativeError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Name of the boxed type ("none", "bool", "int", "long", "double", "string", "map").
const char* NativeTypeName(const NativeValue& v);

namespace detail {
template <class T>
constexpr bool kNativeResultType = std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                                   std::is_same_v<T, int64_t> || std::is_same_v<T, double> ||
                                   std::is_same_v<T, std::string> || std::is_same_v<T, NativeMap>;
}

// The typed result of a call. Nothing answers the type's default (a null object); an int
// widens to long and double; any other mismatch throws NativeError(WrongType).
template <class T>
T NativeCast(const NativeValue& v) {
    static_assert(detail::kNativeResultType<T>, "unsupported native result type");
    if (std::holds_alternative<std::monostate>(v)) return T{};
    if (auto* p = std::get_if<T>(&v)) return *p;
    if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<T>(*i);
    }
    throw NativeError(NativeError::Kind::WrongType,
                      std::string("native result is ") + NativeTypeName(v) + ", not the type asked for");
}

}  // namespace engine
