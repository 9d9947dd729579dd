#pragma once
// SDL_ttf text: DejaVu Sans for Latin and Vietnamese, Noto Sans CJK (by language) for
// Chinese, Japanese and Korean. Glyph textures are rendered white and tinted per draw,
// cached by (text, face, pixel size, wrap, alignment, outline) and evicted when unused;
// fonts of sizes no longer drawn are closed.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

#include "../null/EstimatedTextMeasurer.h"
#include "engine/draw/DrawList.h"

namespace engine::platform {

class SdlText final : public draw::TextMeasurer {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool ok() const { return ok_; }
    // Pixels, for a run whose size is in pixels.
    Vector2 Measure(const draw::TextRun& run) const override;
    // Draws the run inside `box` (pixels, top-left origin) at `pixelSize`.
    void Draw(const draw::TextRun& run, SDL_FRect box, float pixelSize);
    void EndFrame();
    size_t cachedTextures() const { return cache_.size(); }
    size_t cachedBytes() const { return bytes_; }
    size_t openFonts() const { return fonts_.size(); }

    enum Face { Latin, LatinBold, Jp, Kr, Sc, Tc, CjkBoldJp, CjkBoldKr, CjkBoldSc, CjkBoldTc, FaceCount };

private:
    Face Pick(const draw::TextRun& run) const;
    TTF_Font* Font(Face face, int px) const;
    SDL_Surface* RenderSurface(TTF_Font* font, const std::string& text, int wrapPx, draw::HAlign align) const;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
        size_t bytes = 0;
    };
    SDL_Renderer* renderer_;
    bool ok_ = false;
    long frame_ = 0;
    size_t bytes_ = 0;
    std::unordered_map<std::string, Entry> cache_;
    // Open fonts by (face, pixel size). A face that would not open falls back on the Latin
    // face of that size, looked up again each time, so no font is held under two keys.
    // Sizes that tweens pass through are closed again when unused (EndFrame).
    struct OpenFont {
        TTF_Font* font = nullptr;
        bool fallback = false;
        long lastUsed = 0;
    };
    mutable std::map<std::pair<int, int>, OpenFont> fonts_;
    mutable std::unordered_map<std::string, Vector2> measures_;
    mutable bool warned_[FaceCount] = {};
    EstimatedTextMeasurer estimate_;
};

}  // namespace engine::platform
