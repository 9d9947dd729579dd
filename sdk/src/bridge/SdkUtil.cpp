#include "sdk/bridge/SdkUtil.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"

namespace YtDll {

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kRandomAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kAesBlock = 16;
constexpr size_t kFrameHeader = 8;

std::string Hex(const unsigned char* data, size_t size) {
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += kHex[data[i] >> 4];
        out += kHex[data[i] & 0x0f];
    }
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::string PercentEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHexUpper[c >> 4];
            out += kHexUpper[c & 0x0f];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=' || c == '&') return std::nullopt;
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

const EVP_CIPHER* CbcFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-CBC/PKCS#7 over `in`; none when OpenSSL refuses (a bad final block on decrypt).
std::optional<std::string> AesCbc(bool encrypt, const std::string& in, const std::string& key, const std::string& iv) {
    const EVP_CIPHER* cipher = CbcFor(key.size());
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!cipher || !ctx) return std::nullopt;
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    auto v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    std::string out(in.size() + kAesBlock, '\0');
    auto o = reinterpret_cast<unsigned char*>(out.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

bool AesArgsOk(const char* what, const std::string& key, const std::string& iv) {
    if (!CbcFor(key.size())) {
        engine::log::Error("{}: key must be 16, 24 or 32 bytes (got {})", what, key.size());
        return false;
    }
    if (iv.size() != kAesBlock) {
        engine::log::Error("{}: iv must be 16 bytes (got {})", what, iv.size());
        return false;
    }
    return true;
}

void PutBigEndian(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t GetBigEndian(const Bytes& in, size_t at) {
    return (uint32_t{in[at]} << 24) | (uint32_t{in[at + 1]} << 16) | (uint32_t{in[at + 2]} << 8) | uint32_t{in[at + 3]};
}

}  // namespace

std::string Md5(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        engine::log::Error("Md5: digest failed");
        return "";
    }
    return Hex(digest.data(), size);
}

std::string GenSign(const std::string& appKey, const Dic& map) {
    Dic signed_ = map;
    signed_.erase("sign");
    return Md5(DicToString(signed_) + "&key=" + appKey);
}

std::string Base64Encode(const std::string& text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    size_t i = 0;
    auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(text[at])); };
    for (; i + 3 <= text.size(); i += 3) {
        uint32_t n = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        for (int shift = 18; shift >= 0; shift -= 6) out += kBase64[(n >> shift) & 63];
    }
    size_t rest = text.size() - i;
    if (rest > 0) {
        uint32_t n = byte(i) << 16;
        if (rest == 2) n |= byte(i + 1) << 8;
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += rest == 2 ? kBase64[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) {
        engine::log::Error("Base64Decode: length {} is not a multiple of 4", text.size());
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool lastQuad = i + 4 == text.size();
        int pad = lastQuad ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            int v = j >= 4 - static_cast<size_t>(pad) ? 0 : Base64Value(text[i + j]);
            if (v < 0) {
                engine::log::Error("Base64Decode: invalid character at {}", i + j);
                return std::nullopt;
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out += static_cast<char>((n >> 16) & 0xff);
        if (pad < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(n & 0xff);
    }
    return out;
}

std::string DicToString(const Dic& map) {
    std::string out;
    for (auto& [k, v] : map) {
        if (!out.empty()) out += '&';
        out += PercentEncode(k) + '=' + PercentEncode(v);
    }
    return out;
}

Dic StringToDic(const std::string& text) {
    Dic out;
    if (text.empty()) return out;
    size_t start = 0;
    for (size_t pairIndex = 0;; ++pairIndex) {
        size_t end = text.find('&', start);
        std::string pair = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t eq = pair.find('=');
        std::optional<std::string> key, value;
        if (eq != std::string::npos && eq > 0) {
            key = PercentDecode(pair.substr(0, eq));
            value = PercentDecode(pair.substr(eq + 1));
        }
        if (!key || !value || !out.emplace(*key, *value).second) {
            engine::log::Error("StringToDic: malformed pair {} of {} bytes; nothing read", pairIndex, text.size());
            return {};
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

std::string GetRandomString(int length) { return GetRandomString(length, engine::Random::Global()); }

std::string GetRandomString(int length, engine::Random& random) {
    if (length <= 0) return "";
    constexpr uint32_t count = sizeof(kRandomAlphabet) - 1;
    std::string out(static_cast<size_t>(length), '\0');
    for (char& c : out) c = kRandomAlphabet[random.Below(count)];
    return out;
}

std::string AesEncrypt(const std::string& data, const std::string& key, const std::string& iv) {
    if (!AesArgsOk("AesEncrypt", key, iv)) return "";
    auto cipher = AesCbc(true, data, key, iv);
    if (!cipher) {
        engine::log::Error("AesEncrypt: encryption failed");
        return "";
    }
    return Base64Encode(*cipher);
}

std::string AesDecrypt(const std::string& data, const std::string& key, const std::string& iv) {
    if (!AesArgsOk("AesDecrypt", key, iv)) return "";
    auto cipher = Base64Decode(data);
    if (!cipher) return "";
    if (cipher->empty() || cipher->size() % kAesBlock != 0) {
        engine::log::Error("AesDecrypt: cipher text of {} bytes is not whole blocks", cipher->size());
        return "";
    }
    auto plain = AesCbc(false, *cipher, key, iv);
    if (!plain) {
        engine::log::Error("AesDecrypt: bad padding (wrong key, iv or corrupt data)");
        return "";
    }
    return *plain;
}

Bytes StreamRequestByte(const std::string& value, int32_t tag) {
    Bytes out;
    out.reserve(kFrameHeader + value.size());
    PutBigEndian(out, static_cast<uint32_t>(value.size()));
    PutBigEndian(out, static_cast<uint32_t>(tag));
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

std::string StreamResponseString(int32_t tag, const Bytes& data) {
    if (data.size() < kFrameHeader) {
        engine::log::Error("StreamResponseString: frame of {} bytes has no header", data.size());
        return "";
    }
    uint32_t length = GetBigEndian(data, 0);
    auto got = static_cast<int32_t>(GetBigEndian(data, 4));
    if (got != tag) {
        engine::log::Error("StreamResponseString: frame tag {} where {} was expected", got, tag);
        return "";
    }
    if (length != data.size() - kFrameHeader) {
        engine::log::Error("StreamResponseString: frame says {} body bytes but carries {}", length,
                           data.size() - kFrameHeader);
        return "";
    }
    return std::string(data.begin() + kFrameHeader, data.end());
}

}  // namespace YtDll
