/*
 * Turns "#rrggbb" or "#rrggbbaa" text into a Color, with a warning and white for anything else,
 * null included.
 */
#include "engine/Math.h"

#include "engine/Log.h"

#include <cstring>
#include <string_view>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::FromHex(const char* hex) {
    const std::string_view text = hex ? std::string_view(hex) : std::string_view();
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
        // Alpha starts at 255 and stays so for the short form: "#ff8000" gives 255, 128, 0, 255.
        uint8_t bytes[4] = {255, 255, 255, 255};
        bool ok = true;
        // The accepted lengths leave an even number of digits after '#', so text[i + 1] is in
        // range.
        for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
            int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) {
                ok = false;
                break;
            }
            bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
        }
        if (ok) return FromRGBA(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    log::Warn("Color: cannot read '{}' as #rrggbb or #rrggbbaa; using white", text.substr(0, 32));
    return White();
}

}  // namespace engine
