/*
 * Turns room messages into bytes and back, and checks everything that arrives before it is used. A
 * frame is one code byte followed by a body that depends on the code; DecodeFrame reads it through
 * a bounds-checked cursor and hands a room message's payload to DecodeMsgpack. That function first
 * walks the bytes for length and nesting and only then lets the JSON library build a value. Two
 * byte orders meet here: the frame's own strings and numbers are little-endian, while the payload
 * is standard msgpack and big-endian. Failures come back as false or an empty optional with a text
 * in error.
 */
#include "engine/net/RoomWire.h"

#include <vector>

namespace engine::net::wire {

namespace {

// A cursor over bytes it does not own. The read methods do no checking themselves, so each call
// must be preceded by a Has for the same count.
struct Reader {
    std::string_view b;
    size_t at = 0;
    // The second half catches a sum that wraps around for a huge n, which would otherwise pass the
    // first test.
    bool Has(size_t n) const { return at + n <= b.size() && at + n >= at; }
    uint8_t U8() { return static_cast<uint8_t>(b[at++]); }
    uint64_t LittleEndian(size_t n) {
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
        at += n;
        return v;
    }
    uint64_t BigEndian(size_t n) {
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
        at += n;
        return v;
    }
};

// The library's length-prefixed string: fixstr, or str8/16/32 with little-endian lengths.
bool ReadString(Reader& r, std::string& out) {
    if (!r.Has(1)) return false;
    uint8_t p = r.U8();
    uint64_t n;
    // The low five bits hold the length of a short string: 0xa3 announces 3 bytes. A longer form
    // whose length bytes are cut off falls through to false.
    if ((p & 0xe0) == 0xa0) n = p & 0x1f;
    else if (p == 0xd9 && r.Has(1)) n = r.LittleEndian(1);
    else if (p == 0xda && r.Has(2)) n = r.LittleEndian(2);
    else if (p == 0xdb && r.Has(4)) n = r.LittleEndian(4);
    else return false;
    // The length comes from the sender, so it is checked before substr and before the cursor
    // moves.
    if (!r.Has(n)) return false;
    out.assign(r.b.substr(r.at, n));
    r.at += n;
    return true;
}

// The library's number: msgpack's prefixes with little-endian bodies. Integers only here.
bool ReadNumber(Reader& r, int64_t& out) {
    if (!r.Has(1)) return false;
    uint8_t p = r.U8();
    if (p < 0x80) return (out = p), true;
    // The top 32 byte values are small negatives: 0xff is -1 and 0xe0 is -32.
    if (p >= 0xe0) return (out = static_cast<int8_t>(p)), true;
    size_t n = 0;
    bool sign = false;
    switch (p) {
        case 0xcc: n = 1; break;
        case 0xcd: n = 2; break;
        case 0xce: n = 4; break;
        case 0xcf: n = 8; break;
        case 0xd0: n = 1; sign = true; break;
        case 0xd1: n = 2; sign = true; break;
        case 0xd2: n = 4; sign = true; break;
        case 0xd3: n = 8; sign = true; break;
        default: return false;
    }
    if (!r.Has(n)) return false;
    uint64_t v = r.LittleEndian(n);
    // Extends the sign of a short body to 64 bits. For 0xd1 fe ff the value is 0xfffe, bit 15 is
    // set, the upper 48 bits are filled and the result is -2. Eight-byte values need no filling,
    // and a shift by 64 would be undefined.
    if (sign && n < 8 && (v >> (8 * n - 1)) & 1) v |= ~uint64_t{0} << (8 * n);
    out = static_cast<int64_t>(v);
    return true;
}

// Walks one msgpack value without recursion: checks lengths against the bytes left and
// the nesting against the limit, so the decoder that follows cannot be driven off a cliff.
bool CheckMsgpack(std::string_view bytes, std::string& error) {
    Reader r{bytes};
    // Starts with 1 for the single top-level value. For 92 01 02 that count drops to 0, a level of
    // 2 is pushed, the two integers use it up, and both levels are popped.
    std::vector<uint64_t> open{1};  // values still to read at each level
    while (!open.empty()) {
        if (open.back() == 0) {
            open.pop_back();
            continue;
        }
        // Counted before the value is read, so a container is already paid for at its parent's
        // level when its own level is pushed.
        --open.back();
        if (!r.Has(1)) return (error = "truncated msgpack"), false;
        uint8_t p = r.U8();
        uint64_t skip = 0, items = 0;
        bool container = false;
        auto len = [&](size_t n) -> bool {
            if (!r.Has(n)) return false;
            skip = r.BigEndian(n);
            return true;
        };
        // These values are complete in their first byte: small integers, nil, false and true.
        if (p <= 0x7f || p >= 0xe0 || p == 0xc0 || p == 0xc2 || p == 0xc3) {
        } else if ((p & 0xf0) == 0x80) { items = 2ull * (p & 0x0f); container = true; }
        else if ((p & 0xf0) == 0x90) { items = p & 0x0f; container = true; }
        else if ((p & 0xe0) == 0xa0) { skip = p & 0x1f; }
        else {
            switch (p) {
                case 0xc4: case 0xd9: if (!len(1)) return (error = "truncated msgpack"), false; break;
                case 0xc5: case 0xda: if (!len(2)) return (error = "truncated msgpack"), false; break;
                case 0xc6: case 0xdb: if (!len(4)) return (error = "truncated msgpack"), false; break;
                // The extension forms carry a type byte that their length does not include, hence
                // one more to skip.
                case 0xc7: if (!len(1)) return (error = "truncated msgpack"), false; skip += 1; break;
                case 0xc8: if (!len(2)) return (error = "truncated msgpack"), false; skip += 1; break;
                case 0xc9: if (!len(4)) return (error = "truncated msgpack"), false; skip += 1; break;
                case 0xca: skip = 4; break;
                case 0xcb: skip = 8; break;
                case 0xcc: case 0xd0: skip = 1; break;
                case 0xcd: case 0xd1: skip = 2; break;
                case 0xce: case 0xd2: skip = 4; break;
                case 0xcf: case 0xd3: skip = 8; break;
                // Fixed extensions of 1, 2, 4, 8 and 16 bytes, each plus its type byte.
                case 0xd4: skip = 2; break;
                case 0xd5: skip = 3; break;
                case 0xd6: skip = 5; break;
                case 0xd7: skip = 9; break;
                case 0xd8: skip = 17; break;
                // len leaves the element count in skip; it is moved to items and skip is cleared,
                // since the elements are walked one by one and not jumped over.
                case 0xdc: if (!len(2)) return (error = "truncated msgpack"), false; items = skip; skip = 0; container = true; break;
                case 0xdd: if (!len(4)) return (error = "truncated msgpack"), false; items = skip; skip = 0; container = true; break;
                case 0xde: if (!len(2)) return (error = "truncated msgpack"), false; items = 2 * skip; skip = 0; container = true; break;
                case 0xdf: if (!len(4)) return (error = "truncated msgpack"), false; items = 2 * skip; skip = 0; container = true; break;
                default: return (error = "unknown msgpack byte"), false;
            }
        }
        if (!r.Has(skip)) return (error = "truncated msgpack"), false;
        r.at += skip;
        if (container) {
            // Every value takes at least one byte: a count beyond the bytes left is a lie.
            if (items > bytes.size() - r.at) return (error = "msgpack count beyond the data"), false;
            // The outermost container sees a size of 1, so exactly kMaxPayloadDepth nested
            // containers pass and the next one is refused.
            if (static_cast<int>(open.size()) > kMaxPayloadDepth) return (error = "msgpack nested too deep"), false;
            open.push_back(items);
        }
    }
    if (r.at != bytes.size()) return (error = "trailing bytes after msgpack"), false;
    return true;
}

}  // namespace

std::string EncodeCode(Code code) { return std::string(1, static_cast<char>(code)); }

// A type of one character such as t becomes 0xa1 and that byte. From 32 bytes on a separate length
// byte is used, and a type beyond 255 bytes is cut to fit it.
std::string EncodeRoomData(std::string_view type, const engine::Json& payload) {
    std::string out;
    out.push_back(static_cast<char>(RoomData));
    if (type.size() < 32) {
        out.push_back(static_cast<char>(0xa0 | type.size()));
    } else {
        out.push_back(static_cast<char>(0xd9));
        out.push_back(static_cast<char>(std::min<size_t>(type.size(), 255)));
        type = type.substr(0, 255);
    }
    out.append(type);
    // A null payload adds no bytes, and DecodeFrame in turn leaves payload unset when nothing
    // follows the type.
    if (!payload.is_null()) {
        std::vector<uint8_t> packed = engine::Json::to_msgpack(payload);
        out.append(reinterpret_cast<const char*>(packed.data()), packed.size());
    }
    return out;
}

std::optional<engine::Json> DecodeMsgpack(std::string_view bytes, std::string& error) {
    if (!CheckMsgpack(bytes, error)) return std::nullopt;
    // The last two arguments demand that all input is used and turn exceptions off, so a failure
    // shows as a discarded value. Valid msgpack can still end there, for example a map whose keys
    // are not strings.
    engine::Json j = engine::Json::from_msgpack(bytes.begin(), bytes.end(), true, false);
    if (j.is_discarded()) {
        error = "msgpack that does not map to JSON";
        return std::nullopt;
    }
    return j;
}

// out is reset first, so no field of an earlier frame survives, even on failure.
bool DecodeFrame(std::string_view bytes, Frame& out, std::string& error) {
    out = Frame{};
    if (bytes.empty()) return (error = "empty frame"), false;
    Reader r{bytes};
    // Only the low five bits select the kind of message.
    out.code = r.U8() & 0x1f;
    switch (out.code) {
        case JoinRoom: {
            // Both strings have a plain length byte in front, not the prefixes ReadString expects.
            for (std::string* s : {&out.reconnectionToken, &out.serializer}) {
                if (!r.Has(1)) return (error = "truncated join"), false;
                uint8_t n = r.U8();
                if (!r.Has(n)) return (error = "truncated join"), false;
                s->assign(bytes.substr(r.at, n));
                r.at += n;
            }
            return true;  // a handshake and sections may follow; a room without state sends none we need
        }
        case Error: {
            int64_t code = 0;
            if (!ReadNumber(r, code) || !ReadString(r, out.errorMessage)) return (error = "malformed error frame"), false;
            out.errorCode = static_cast<int>(code);
            return true;
        }
        case RoomData: {
            // The type is a string, or a number (named "i" + number, as the library's own clients do).
            if (!ReadString(r, out.type)) {
                // ReadString has already moved the cursor, so it goes back to just behind the code
                // byte before the type is tried as a number. A type sent as 7 becomes i7.
                r.at = 1;
                int64_t n = 0;
                if (!ReadNumber(r, n)) return (error = "room message without a type"), false;
                out.type = "i" + std::to_string(n);
            }
            if (r.at < bytes.size()) {
                out.payload = DecodeMsgpack(bytes.substr(r.at), error);
                if (!out.payload) return false;
            }
            return true;
        }
        default:
            return true;  // the kind alone is the message
    }
}

}  // namespace engine::net::wire
