/*
 * Fills a name label: the name is cut to length, the CJK face is picked from its characters, and
 * the flag is placed from an estimated text width. Cutting and measuring count code points instead
 * of bytes, so a well-formed multi-byte character is not split.
 */
#include "arena/visuals/FishName.h"

#include <cctype>

#include "arena/visuals/FishArt.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"

namespace {
// Byte length of the UTF-8 sequence starting at s[i]; a stray or cut byte counts as one.
size_t SequenceLength(const std::string& s, size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 0xC3 starts with 110, so two bytes; 0xE4 starts with 1110,
    // so three. A continuation byte in this place falls through to 1.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

uint32_t CodePointAt(const std::string& s, size_t i, size_t n) {
    auto b = static_cast<unsigned char>(s[i]);
    if (n == 1) return b;
    // Drops the length bits of the lead byte; each later byte adds six bits. For C3 A9, 0xC3 &
    // 0x1F is 3, then (3 << 6) | 0x29 gives 0xE9.
    uint32_t cp = b & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// The CJK face for names written in those scripts.
std::string LanguageOf(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceLength(s, i);
        uint32_t cp = CodePointAt(s, i, n);
        if (cp >= 0xAC00 && cp <= 0xD7AF) return "KO";
        // Must be tested before the range below, which contains it. The first character that falls
        // in one of the ranges decides for the whole name.
        if (cp >= 0x3040 && cp <= 0x30FF) return "JA";
        if (cp >= 0x2E80 && cp <= 0x9FFF) return "CN";
        i += n;
    }
    return {};
}

size_t CountCodePoints(const std::string& s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++count;
    return count;
}
}  // namespace

std::string FishName::GetMaxNameStr(const std::string& name, int length) {
    if (name.empty()) return {};
    // With length 15, a name of 14 code points stays whole, while one of 15 or more keeps its
    // first 13 and gets three dots.
    if (length < 3 || CountCodePoints(name) < static_cast<size_t>(length)) return name;
    size_t keep = static_cast<size_t>(length - 2), i = 0;
    for (size_t c = 0; c < keep && i < name.size(); ++c) i += SequenceLength(name, i);
    return name.substr(0, i) + "...";
}

void FishName::Init(const std::string& name, const std::string& country) {
    auto* text = NameText.Get();
    if (!text) return;
    text->text = GetMaxNameStr(name, 15);
    text->language = LanguageOf(text->text);
    // The flag sits left of the name.
    float width = static_cast<float>(CountCodePoints(text->text)) * text->fontSize * (text->language.empty() ? 0.55f : 1.0f);
    if (auto* flag = Flag.Get()) {
        bool show = !country.empty();
        flag->gameObject()->SetActive(show);
        if (show) {
            flag->color = FishArt::FlagColor(country);
            // The width is an estimate: 0.55 of the font size per character, or the full size when
            // a CJK face is set. Ten Latin letters at size 1 give 5.5, so the flag goes to x =
            // -2.95.
            flag->transform().SetLocalPosition({-width * 0.5f - 0.2f, 0, 0});
            text->transform().SetLocalPosition({0.25f, 0, 0});
        } else {
            text->transform().SetLocalPosition({0, 0, 0});
        }
    }
    if (auto* code = CountryText.Get()) {
        std::string upper = country;
        // The cast to unsigned char is needed because toupper is undefined for most negative
        // values.
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        code->text = upper;
    }
}

void FishName::SetActive(bool isActive) {
    if (auto* text = NameText.Get()) text->SetEnabled(isActive);
}

void FishName::SetColor(engine::Color color) {
    if (auto* text = NameText.Get()) text->color = color;
}

void FishName::ReturnToPool() { engine::PoolManager::Instance().Return(gameObject()); }
