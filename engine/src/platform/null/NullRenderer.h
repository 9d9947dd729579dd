/*
 * Stands in for a real renderer by doing only the bookkeeping: textures become size records under
 * fresh ids, and drawing just raises counters. Creation goes through Add, and the resize, destroy
 * and info calls then look the id up in the same map, so callers see consistent answers without a
 * GPU.
 */
#pragma once
// Draws nothing; keeps texture sizes and estimates text.
#include <unordered_map>

#include "EstimatedTextMeasurer.h"
#include "engine/platform/Renderer.h"

namespace engine::platform {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vector2 size = {1280, 720}) : size_(size) {}
    const char* Name() const override { return "null"; }
    Vector2 ScreenSize() const override { return size_; }
    void SetScreenSize(Vector2 s) { size_ = s; }
    void BeginFrame(Color) override {}
    void Draw(const std::vector<const draw::Command*>& sorted, const View&, draw::TextureId,
              std::optional<Color>) override {
        // Counts commands handed in, summed over all Draw calls and not reset per frame.
        drawnCommands_ += sorted.size();
    }
    void EndFrame() override { ++frames_; }
    const draw::TextMeasurer& Measurer() const override { return measurer_; }
    bool SaveScreenshot(const std::filesystem::path& path) override;
    draw::TextureId CreateTexture(int w, int h, const uint8_t*) override { return Add(w, h, false); }
    draw::TextureId LoadTexture(const std::filesystem::path& png) override;
    draw::TextureId CreateRenderTarget(int w, int h) override { return Add(w, h, true); }
    bool ResizeRenderTarget(draw::TextureId id, int w, int h) override {
        auto it = textures_.find(id);
        // Only render targets can be resized; unknown ids, plain textures and empty sizes are
        // refused with the old size kept.
        if (it == textures_.end() || !it->second.renderTarget || w <= 0 || h <= 0) return false;
        it->second.width = w;
        it->second.height = h;
        return true;
    }
    // Erasing an unknown id or 0 has no effect.
    void DestroyTexture(draw::TextureId id) override { textures_.erase(id); }
    std::optional<TextureInfo> GetTextureInfo(draw::TextureId id) const override {
        auto it = textures_.find(id);
        if (it == textures_.end()) return std::nullopt;
        return it->second;
    }
    size_t drawnCommands() const { return drawnCommands_; }

private:
    draw::TextureId Add(int w, int h, bool target) {
        // 0 is the "no texture" result, which is why next_ starts at 1.
        if (w <= 0 || h <= 0) return 0;
        // Ids are not reused after DestroyTexture, so a stale id finds nothing rather than a newer
        // texture.
        draw::TextureId id = next_++;
        textures_[id] = {w, h, target};
        return id;
    }
    Vector2 size_;
    EstimatedTextMeasurer measurer_;
    std::unordered_map<draw::TextureId, TextureInfo> textures_;
    draw::TextureId next_ = 1;
    size_t drawnCommands_ = 0;
    long frames_ = 0;
};

}  // namespace engine::platform
