#pragma once
// The SDK's small utility library: digests, request signing, Base64, AES, random text,
// map <-> text and framing of streamed requests.
//
// Forms used:
//   Md5            lowercase hex of the MD5 of the bytes.
//   Base64Encode   RFC 4648 standard alphabet with '=' padding.
//   DicToString    "k1=v1&k2=v2" in key order, keys and values percent-encoded (all but
//                  A-Z a-z 0-9 - _ . ~), so any text survives StringToDic.
//   GenSign        Md5 of DicToString(map without "sign") + "&key=" + appKey.
//   AesEncrypt     AES-CBC with PKCS#7 padding, answered as Base64; the key (16, 24 or 32
//                  bytes) picks AES-128/192/256, the iv is 16 bytes. AesDecrypt is the reverse.
//   Stream frames  4-byte big-endian body length, 4-byte big-endian tag, then the body.
//
// Bad input (wrong key or iv size, corrupt Base64 or cipher text, malformed map text, a
// short or foreign frame) is logged and answers "" or an empty map. Keys, ivs and data
// never reach the log.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace YtDll {

using Dic = std::map<std::string, std::string>;
using Bytes = std::vector<uint8_t>;

std::string Md5(const std::string& text);
std::string GenSign(const std::string& appKey, const Dic& map);

std::string Base64Encode(const std::string& text);
// None (logged) when the text is not valid padded Base64.
std::optional<std::string> Base64Decode(const std::string& text);

std::string DicToString(const Dic& map);
// Empty map (logged) when the text is malformed; "" gives an empty map silently.
Dic StringToDic(const std::string& text);

// `length` letters and digits drawn from the global engine::Random; 0 or less gives "".
std::string GetRandomString(int length);
std::string GetRandomString(int length, engine::Random& random);

std::string AesEncrypt(const std::string& data, const std::string& key, const std::string& iv);
std::string AesDecrypt(const std::string& data, const std::string& key, const std::string& iv);

Bytes StreamRequestByte(const std::string& value, int32_t tag);
// The body of a frame carrying `tag`; "" (logged) for a short, oversized or foreign frame.
std::string StreamResponseString(int32_t tag, const Bytes& data);

}  // namespace YtDll
