/*
 * Holds a compile-time table of room event rules and judges events against it. SenderRefusal looks
 * the rule up by code and decides whether the sending actor may send the event, while
 * PayloadMismatch takes a rule the caller already has and compares the content with its type list.
 * Both return nullopt for acceptance and a readable reason otherwise. Nothing here changes at run
 * time.
 */
#include "online/net/RoomEventRules.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

#define SKEWERSEA_EVENT_RULE(code, name, who, payload) RoomEventRule{code, #name, RoomEventSender::who, payload},
constexpr RoomEventRule kRules[] = {SKEWERSEA_ROOM_EVENTS(SKEWERSEA_EVENT_RULE)};
#undef SKEWERSEA_EVENT_RULE

// Codes without a rule keep a null pointer. If two rules shared a code, the later one would win.
constexpr std::array<const RoomEventRule*, 256> ByCode() {
    std::array<const RoomEventRule*, 256> out{};
    for (const RoomEventRule& r : kRules) out[r.code] = &r;
    return out;
}
constexpr std::array<const RoomEventRule*, 256> kByCode = ByCode();

// The type test must come first, because reading a non-number as double throws.
bool Finite(const engine::Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

bool Vector(const engine::Json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const auto& x : v)
        if (!Finite(x)) return false;
    return true;
}

// An unknown type name matches nothing, so a misspelt name in a rule makes PayloadMismatch reject
// each event checked against it.
bool Matches(std::string_view type, const engine::Json& v) {
    if (type == "string" || type == "json") return v.is_string();
    if (type == "int") return v.is_number_integer();
    if (type == "number") return Finite(v);
    if (type == "bool") return v.is_boolean();
    if (type == "vec2") return Vector(v, 2);
    if (type == "vec3") return Vector(v, 3);
    return false;
}

}  // namespace

namespace room_events {

std::span<const RoomEventRule> Rules() { return kRules; }

const RoomEventRule* Find(int code) { return code >= 0 && code < 256 ? kByCode[code] : nullptr; }

std::optional<std::string> SenderRefusal(int code, const engine::Json& content, int senderActor, int masterActor,
                                         const std::function<std::optional<std::string>(int actor)>& userIdOf) {
    const RoomEventRule* rule = Find(code);
    // A code with no rule is accepted from anyone.
    if (!rule) return std::nullopt;
    switch (rule->sender) {
        case RoomEventSender::Anyone: return std::nullopt;
        case RoomEventSender::Master:
            if (senderActor == masterActor) return std::nullopt;
            return "only the master client sends it";
        case RoomEventSender::Owner: {
            // Element 0 must be the owner's user ID as a string; the earlier tests make reading it
            // valid.
            if (!content.is_array() || content.empty() || !content[0].is_string())
                return "it names no fish of the sender";
            // Without a lookup function, or for an actor it does not know, there is no ID and the
            // event is refused.
            std::optional<std::string> id = userIdOf ? userIdOf(senderActor) : std::nullopt;
            if (id && *id == content[0].get<std::string>()) return std::nullopt;
            return "it names a fish the sender does not own";
        }
    }
    return std::nullopt;
}

// For "int,vec2", the content [4,[1,2]] passes and [4] gives "content element 1 is missing". Extra
// elements are ignored, and an empty type list accepts any content.
std::optional<std::string> PayloadMismatch(const RoomEventRule& rule, const engine::Json& content) {
    std::string_view types = rule.payload;
    if (types.empty()) return std::nullopt;
    size_t index = 0;
    while (!types.empty()) {
        size_t comma = types.find(',');
        std::string_view type = types.substr(0, comma);
        if (!content.is_array() || index >= content.size())
            return "content element " + std::to_string(index) + " is missing";
        if (!Matches(type, content[index]))
            return "content element " + std::to_string(index) + " is not a " + std::string(type);
        ++index;
        // On the last type comma is npos, and npos + 1 wraps to 0, which would test the same type
        // again on the next element.
        types = comma == std::string_view::npos ? std::string_view{} : types.substr(comma + 1);
    }
    return std::nullopt;
}

}  // namespace room_events
