/*
 * Turns text runs into tinted textures on an SDL renderer and reports their pixel size for layout.
 * Measuring and drawing take the same path: pick a face from language or script, round the size,
 * set the shared font to it, then look the result up by a string key and render on a miss. Sizes
 * and textures sit in separate caches, so measuring creates no texture. EndFrame has to run once
 * per frame, since it advances the counter that ages textures and trims their cache.
 */
#include "SdlText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "../Utf8.h"
#include "engine/Log.h"

namespace engine::platform {

namespace {
constexpr const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Face indices inside the Noto CJK collections.
constexpr long kJp = 0, kKr = 1, kSc = 2, kTc = 3;
// A frame shows a few dozen texts; the rest are kept for screens that come back. With
// OpenGL every texture is a driver copy on the heap as well.
constexpr size_t kMaxEntries = 256;
// Compared with width times height times 4 for each texture. A 1024 by 512 texture counts as 2
// MiB, so four fit and a fifth starts a trim.
constexpr size_t kMaxBytes = 8u << 20;

// Rounds to whole pixels and keeps the result within 4 to 400: 13.5 gives 14, 2 gives 4 and 1000
// gives 400. Measure and Draw both go through here, so equal sizes reach the same font size.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 4, 400); }
}  // namespace

// When SDL_ttf does not start, ok_ stays false: Measure then answers with the estimate and Draw
// does nothing.
SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        log::Error("SDL_ttf could not start: {}", TTF_GetError());
        return;
    }
    ok_ = true;
}

// Fonts must be closed before TTF_Quit, and the textures need their renderer, so this object has
// to be destroyed before the renderer is.
SdlText::~SdlText() {
    for (auto& [k, e] : cache_) SDL_DestroyTexture(e.texture);
    for (auto& [k, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ok_) TTF_Quit();
}

// An explicit language wins over the script, because the same Han characters are drawn differently
// in Chinese, Japanese and Korean.
SdlText::Face SdlText::Pick(const draw::TextRun& run) const {
    const std::string& l = run.language;
    bool b = run.bold;
    if (l == "CN" || l == "ZH" || l == "SC") return b ? CjkBoldSc : Sc;
    if (l == "TC" || l == "TW" || l == "HK") return b ? CjkBoldTc : Tc;
    if (l == "JA" || l == "JP") return b ? CjkBoldJp : Jp;
    if (l == "KO" || l == "KR") return b ? CjkBoldKr : Kr;
    // Any other language: CJK text still gets a CJK face, guessed from its script.
    bool cjk = false, hangul = false, kana = false;
    for (uint32_t cp : DecodeUtf8(run.utf8)) {
        if (IsHangul(cp)) hangul = true;
        else if (IsKana(cp)) kana = true;
        if (IsCjk(cp)) cjk = true;
    }
    // The order matters for mixed text: Hangul decides first, then kana. Han characters alone name
    // no language and get the Simplified Chinese face.
    if (!cjk) return b ? LatinBold : Latin;
    if (hangul) return b ? CjkBoldKr : Kr;
    if (kana) return b ? CjkBoldJp : Jp;
    return b ? CjkBoldSc : Sc;
}

// Returns the face's one shared font, set to px. The size holds only until the next call for that
// face with another px, so callers use the font before asking again. Null means that neither the
// face nor its Latin fallback is usable.
TTF_Font* SdlText::Font(Face face, int px) const {
    auto it = fonts_.find(face);
    if (it != fonts_.end()) {
        OpenFont& open = it->second;
        if (open.fallback) return face == Latin ? nullptr : Font(Latin, px);
        // A font set to another size draws exactly as one opened at it.
        if (open.px != px) {
            if (TTF_SetFontSize(open.font, px) != 0) {
                log::Error("Font face {} could not be set to {} px: {}", static_cast<int>(face), px, TTF_GetError());
                return nullptr;
            }
            open.px = px;
        }
        return open.font;
    }
    const char* path = kLatin;
    long index = 0;
    switch (face) {
        case Latin: break;
        case LatinBold: path = kLatinBold; break;
        case Jp: path = kCjk; index = kJp; break;
        case Kr: path = kCjk; index = kKr; break;
        case Sc: path = kCjk; index = kSc; break;
        case Tc: path = kCjk; index = kTc; break;
        case CjkBoldJp: path = kCjkBold; index = kJp; break;
        case CjkBoldKr: path = kCjkBold; index = kKr; break;
        case CjkBoldSc: path = kCjkBold; index = kSc; break;
        case CjkBoldTc: path = kCjkBold; index = kTc; break;
        case FaceCount: break;
    }
    TTF_Font* f = TTF_OpenFontIndex(path, px, index);
    if (!f) {
        log::Error("Font {} (face {}) could not be opened: {}", path, index, TTF_GetError());
        // Remembering the failure keeps later calls from trying the file and logging again. For
        // Latin itself the entry means null, which also ends the recursion.
        fonts_[face] = {nullptr, true, 0};
        return face == Latin ? nullptr : Font(Latin, px);  // fall back on the Latin face
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[face] = {f, false, px};
    return f;
}

// The caller owns the surface and must free it; it is null when rendering fails. A wrapPx of 0
// breaks lines only at newlines. The text is white because the colour modulation in Draw
// multiplies it, so one texture serves every colour.
SDL_Surface* SdlText::RenderSurface(TTF_Font* font, const std::string& text, int wrapPx, draw::HAlign align) const {
    int wa = align == draw::HAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
             : align == draw::HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, wa);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                          static_cast<Uint32>(std::max(0, wrapPx)));
}

Vector2 SdlText::Measure(const draw::TextRun& run) const {
    if (run.utf8.empty()) return {0, 0};
    if (!ok_) return estimate_.Measure(run);
    Face face = Pick(run);
    int px = PixelSize(run.size);
    TTF_Font* font = Font(face, px);
    if (!font) return estimate_.Measure(run);
    // Measured as Draw renders it: the rounded pixel size, wrapped at the box's whole pixels.
    int wrap = run.wrap && run.box.width > 0 ? static_cast<int>(run.box.width) : 0;
    // Alignment is left out of the key, unlike in Draw: it moves lines within the block and is not
    // part of what a size is looked up by.
    std::string key = std::to_string(face) + '|' + std::to_string(px) + '|' + std::to_string(wrap) + '|' + run.utf8;
    auto it = measures_.find(key);
    if (it != measures_.end()) return it->second;
    Vector2 size;
    // TTF_SizeUTF8 handles a single line only, so wrapped text or text with newlines is rendered
    // once and its surface measured.
    if (wrap == 0 && run.utf8.find('\n') == std::string::npos) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h);
        size = {static_cast<float>(w), static_cast<float>(std::max(h, TTF_FontLineSkip(font)))};
    } else {
        SDL_Surface* s = RenderSurface(font, run.utf8, wrap, run.halign);
        if (s) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    // The whole map is dropped at once, since sizes are cheap to work out again and need no
    // release.
    if (measures_.size() > 8192) measures_.clear();
    measures_[key] = size;
    return size;
}

// The size comes from pixelSize, not run.size, so the caller can scale a run without changing it.
void SdlText::Draw(const draw::TextRun& run, SDL_FRect box, float pixelSize) {
    if (!ok_ || run.utf8.empty() || run.color.a <= 0) return;
    Face face = Pick(run);
    int px = PixelSize(pixelSize);
    TTF_Font* font = Font(face, px);
    if (!font) return;
    int wrap = run.wrap && box.w > 0 ? static_cast<int>(box.w) : 0;
    bool outline = run.outline.a > 0;
    // One fourteenth of the text size, at least one pixel: 28 px text gets 2, and 12 px text gets
    // 1 instead of 0.
    int outlinePx = std::max(1, px / 14);
    // Finds or renders one variant and marks it as used in this frame. The returned pointer stays
    // good when the second call inserts, because an unordered_map does not move its elements on a
    // rehash.
    auto get = [&](bool outlined) -> Entry* {
        std::string key = std::to_string(face) + '|' + std::to_string(px) + '|' + std::to_string(wrap) + '|' +
                          std::to_string(static_cast<int>(run.halign)) + (outlined ? "|o|" : "|-|") + run.utf8;
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            if (outlined) TTF_SetFontOutline(font, outlinePx);
            SDL_Surface* s = RenderSurface(font, run.utf8, wrap, run.halign);
            // The font is shared, so the outline goes back to 0 at once; otherwise the next plain
            // text or measurement would come out outlined.
            if (outlined) TTF_SetFontOutline(font, 0);
            if (!s) return nullptr;
            Entry e;
            e.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.w = s->w;
            e.h = s->h;
            e.bytes = static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
            SDL_FreeSurface(s);
            if (!e.texture) return nullptr;
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            bytes_ += e.bytes;
            it = cache_.emplace(std::move(key), e).first;
        }
        it->second.lastUsed = frame_;
        return &it->second;
    };
    Entry* main = get(false);
    if (!main) return;
    auto place = [&](const Entry& e, float shift) {
        float x = run.halign == draw::HAlign::Left ? box.x
                  : run.halign == draw::HAlign::Right ? box.x + box.w - static_cast<float>(e.w)
                                                     : box.x + (box.w - static_cast<float>(e.w)) / 2;
        float y = run.valign == draw::VAlign::Top ? box.y
                  : run.valign == draw::VAlign::Bottom ? box.y + box.h - static_cast<float>(e.h)
                                                      : box.y + (box.h - static_cast<float>(e.h)) / 2;
        // Whole-pixel positions keep the glyphs sharp: centring a 51 px texture in a 100 px box
        // gives 24.5, which is rounded to 25.
        return SDL_FRect{std::round(x - shift), std::round(y - shift), static_cast<float>(e.w), static_cast<float>(e.h)};
    };
    auto tint = [](SDL_Texture* t, Color c) {
        auto u = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        SDL_SetTextureColorMod(t, u(c.r), u(c.g), u(c.b));
        SDL_SetTextureAlphaMod(t, u(c.a));
    };
    SDL_FRect dst = place(*main, 0);
    // The outline is drawn first so that the plain glyphs cover its inside. If it cannot be
    // rendered, the text still appears without it.
    if (outline) {
        if (Entry* o = get(true)) {
            SDL_FRect od = place(*o, 0);
            // The outlined glyphs are larger by the outline on every side: centre them on the plain ones.
            od.x = dst.x - static_cast<float>(outlinePx);
            od.y = dst.y - static_cast<float>(outlinePx);
            tint(o->texture, run.outline);
            SDL_RenderCopyF(renderer_, o->texture, nullptr, &od);
        }
    }
    // The tint is set before each copy because a cached texture keeps the modulation of its last
    // draw, which may have been another colour.
    tint(main->texture, run.color);
    SDL_RenderCopyF(renderer_, main->texture, nullptr, &dst);
}

// The counter moves on first, so textures drawn in the frame just ended carry frame_ - 1. Stopping
// at three quarters, 192 entries and 6 MiB, leaves room so that the next few new texts do not
// trigger another trim.
void SdlText::EndFrame() {
    ++frame_;
    if (cache_.size() <= kMaxEntries && bytes_ <= kMaxBytes) return;
    // Drop the least recently used textures (never this frame's) down to three quarters.
    std::vector<std::pair<long, std::string>> order;
    order.reserve(cache_.size());
    for (auto& [k, e] : cache_) order.emplace_back(e.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, key] : order) {
        if (cache_.size() <= kMaxEntries * 3 / 4 && bytes_ <= kMaxBytes * 3 / 4) break;
        // The list is sorted by last use, so everything from here on was drawn this frame too. The
        // cache may therefore stay above its limits for a busy frame.
        if (used >= frame_ - 1) break;
        auto it = cache_.find(key);
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        cache_.erase(it);
    }
}

}  // namespace engine::platform
