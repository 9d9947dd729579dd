#pragma once
// The drawing back end: takes sorted draw commands and puts them into pixels.
// World commands go through a View (an orthographic camera's mapping of world units onto
// a target); screen commands are already pixels, origin top-left, y down.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/DrawList.h"

namespace engine::platform {

// World units onto a target's pixels: `center` is at the middle of the target, the
// target's height spans 2 * halfHeight units, its width 2 * halfWidth.
struct View {
    Vector2 center{0, 0};
    float halfHeight = 5;
    float halfWidth = 5;
    int pixelWidth = 1;
    int pixelHeight = 1;

    float PixelsPerUnit() const { return halfHeight > 0 ? pixelHeight / (2 * halfHeight) : 1; }
    // Pixels with the origin at the top-left corner, y down.
    Vector2 WorldToPixel(Vector2 w) const {
        return {(w.x - center.x) / (2 * halfWidth) * pixelWidth + pixelWidth * 0.5f,
                pixelHeight * 0.5f - (w.y - center.y) / (2 * halfHeight) * pixelHeight};
    }
    Vector2 PixelToWorld(Vector2 p) const {
        return {center.x + (p.x - pixelWidth * 0.5f) / pixelWidth * 2 * halfWidth,
                center.y + (pixelHeight * 0.5f - p.y) / pixelHeight * 2 * halfHeight};
    }
};

// What a back end's drawing caches hold: meshes kept as textures, text textures, fonts.
struct CacheStats {
    size_t meshes = 0;
    size_t meshBytes = 0;
    size_t texts = 0;
    size_t textBytes = 0;
    size_t fonts = 0;
};

struct TextureInfo {
    int width = 0;
    int height = 0;
    bool renderTarget = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual const char* Name() const = 0;

    // Size of the screen (window or offscreen surface) in pixels.
    virtual Vector2 ScreenSize() const = 0;

    // A frame: BeginFrame clears the screen, Draw calls put sorted commands into the
    // screen (target 0) or a render texture, EndFrame shows the result.
    virtual void BeginFrame(Color clear) = 0;
    // `clear` fills the target first when given. World commands use `view`; screen
    // commands ignore it.
    virtual void Draw(const std::vector<const draw::Command*>& sorted, const View& view, draw::TextureId target,
                      std::optional<Color> clear) = 0;
    virtual void EndFrame() = 0;

    virtual const draw::TextMeasurer& Measurer() const = 0;
    virtual CacheStats Caches() const { return {}; }

    // The last finished frame as RGBA rows, top row first; false when the back end keeps none.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) { return false; }
    // Writes the last finished frame as PNG; false (and logged) when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& path);
    // A window keeps a copy of each frame only when asked (it costs a read-back per frame).
    virtual void SetKeepLastFrame(bool keep) {}

    // Textures: from RGBA rows (top row first), from a PNG file, or a render target. 0 on failure.
    virtual draw::TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual draw::TextureId LoadTexture(const std::filesystem::path& png) = 0;
    virtual draw::TextureId CreateRenderTarget(int width, int height) = 0;
    // Makes a render target again at width x height, blank, under the same id; false (and
    // the target unchanged) when id is no render target or the new one cannot be made.
    virtual bool ResizeRenderTarget(draw::TextureId id, int width, int height) = 0;
    virtual void DestroyTexture(draw::TextureId id) = 0;
    virtual std::optional<TextureInfo> GetTextureInfo(draw::TextureId id) const = 0;

    // Window only.
    virtual void SetFullscreen(bool fullscreen) {}
    virtual bool IsFullscreen() const { return false; }

    // The clipboard. A window hands the text to the desktop's; the other back ends keep it
    // here, where ClipboardText reads it back. False when the desktop refused it.
    virtual bool SetClipboardText(const std::string& text) {
        clipboard_ = text;
        return true;
    }
    virtual std::string ClipboardText() const { return clipboard_; }

private:
    std::string clipboard_;
};

}  // namespace engine::platform
