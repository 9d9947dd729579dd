#pragma once
// SDL_ttf text: DejaVu Sans for Latin and Vietnamese, Noto Sans CJK (by language) for
// Chinese, Japanese and Korean. Glyph textures are rendered white and tinted per draw,
// cached by (text, face, pixel size, wrap, alignment, outline) and evicted when unused.
// Each face is opened once and set to the size of the text at hand.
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
    // One open font per face, at the size it was last set to: every open font holds its
    // face's tables (the CJK ones are large), and tweened texts pass through many sizes.
    // A face that would not open falls back on the Latin face, looked up again each time,
    // so no font is held under two keys.
    struct OpenFont {
        TTF_Font* font = nullptr;
        bool fallback = false;
        int px = 0;
    };
    mutable std::map<int, OpenFont> fonts_;
    mutable std::unordered_map<std::string, Vector2> measures_;
    EstimatedTextMeasurer estimate_;
};

}  // namespace engine::platform
