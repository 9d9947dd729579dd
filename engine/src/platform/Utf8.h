#pragma once
// UTF-8 decoding and script tests shared by the text back ends.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::platform {

std::vector<uint32_t> DecodeUtf8(std::string_view s);
bool IsCjk(uint32_t cp);      // ideographs, kana, hangul, full-width forms
bool IsHangul(uint32_t cp);
bool IsKana(uint32_t cp);

}  // namespace engine::platform
