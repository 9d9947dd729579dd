#pragma once
// SDL2 drawing: a window (hardware renderer when there is one, else software) or an
// offscreen RGBA surface with the software renderer. Triangles go through
// SDL_RenderGeometry, batched while texture and clip stay the same; with the software
// renderer, large meshes that stay put are copied from textures (SdlMeshCache).
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "SdlMeshCache.h"
#include "SdlText.h"
#include "engine/platform/Renderer.h"

namespace engine::platform {

class SdlRenderer final : public Renderer {
public:
    struct Options {
        bool window = false;
        int width = 1280;
        int height = 720;
        std::string title = "skewersea";
        bool fullscreen = false;
    };
    explicit SdlRenderer(const Options& options);
    ~SdlRenderer() override;

    bool ok() const { return renderer_ != nullptr; }
    const char* Name() const override { return window_ ? "sdl-window" : "sdl-offscreen"; }
    Vector2 ScreenSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void BeginFrame(Color clear) override;
    void Draw(const std::vector<const draw::Command*>& sorted, const View& view, draw::TextureId target,
              std::optional<Color> clear) override;
    void EndFrame() override;
    const draw::TextMeasurer& Measurer() const override { return *text_; }
    CacheStats Caches() const override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    void SetKeepLastFrame(bool keep) override { keepLastFrame_ = keep; }

    draw::TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    draw::TextureId LoadTexture(const std::filesystem::path& png) override;
    draw::TextureId CreateRenderTarget(int width, int height) override;
    bool ResizeRenderTarget(draw::TextureId id, int width, int height) override;
    void DestroyTexture(draw::TextureId id) override;
    std::optional<TextureInfo> GetTextureInfo(draw::TextureId id) const override;

    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override { return fullscreen_; }
    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() const override;

    // Window: window and input events of this frame, fed to Input.
    void PumpEvents();
    const std::string& rendererName() const { return rendererName_; }

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        TextureInfo info;
    };
    void Flush();
    // Software renderer: `tex` shown at `dst`, smaller than it is, through a scratch texture.
    // False when it does not apply and the caller draws the quad itself.
    bool CopyShrunk(SDL_Texture* tex, const TextureInfo& info, const SDL_FRect& dst, SDL_Texture* target);
    void UpdateSize();
    draw::TextureId Store(SDL_Texture* t, int w, int h, bool target);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlMeshCache> meshCache_;
    bool videoInit_ = false;
    int width_ = 0, height_ = 0;
    bool fullscreen_ = false;
    bool minimized_ = false;
    bool keepLastFrame_ = false;
    std::vector<uint8_t> lastFrame_;
    int lastW_ = 0, lastH_ = 0;
    std::string rendererName_;
    std::unordered_map<draw::TextureId, Tex> textures_;
    draw::TextureId nextId_ = 1;
    // batch
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    std::vector<SDL_FRect> rects_;
    // World bounds of this frame's world commands.
    struct Box {
        float x0, y0, x1, y1;
    };
    std::unordered_map<const draw::Command*, Box> worldBounds_;
    // Scratch textures of CopyShrunk by size; a handful of sizes are shown at once.
    static constexpr size_t kMaxScratch = 16;
    std::map<std::pair<int, int>, SDL_Texture*> scratch_;
    // Software renderer: per render texture, its clear colour and the pixels drawn since.
    struct Touched {
        bool known = false;
        SDL_Color clear{};
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    std::unordered_map<draw::TextureId, Touched> touched_;
    SDL_Color rectColor_{};
};

}  // namespace engine::platform
