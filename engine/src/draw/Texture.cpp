/*
 * Creates textures from image files or raw RGBA pixels and ties the renderer's handle to the
 * lifetime of a shared object. Both factories return null on failure, so callers must check the
 * result.
 */
#include "engine/draw/Texture.h"

#include "engine/Log.h"
#include "engine/platform/Platform.h"

namespace engine::draw {

namespace {
struct Made final : Texture {
    Made(int w, int h, TextureId id) : Texture(w, h) {
        id_ = id;
        generation_ = Platform::generation();
    }
};
}  // namespace

Texture::~Texture() {
    // The handle is released only under the generation that created it; after a change the id is
    // left alone.
    if (id_ && generation_ == Platform::generation()) Platform::renderer().DestroyTexture(id_);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& png) {
    auto& r = Platform::renderer();
    TextureId id = r.LoadTexture(png);
    if (!id) return nullptr;
    auto info = r.GetTextureInfo(id);
    return std::make_shared<Made>(info ? info->width : 0, info ? info->height : 0, id);
}

std::shared_ptr<Texture> Texture::FromPixels(int w, int h, const std::vector<uint8_t>& rgba) {
    // Four bytes per pixel: 2x2 needs 16. The product is taken in size_t because int could
    // overflow, and a larger buffer is accepted.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        log::Error("Texture::FromPixels: {}x{} needs {} bytes, got {}", w, h, size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4,
                   rgba.size());
        return nullptr;
    }
    TextureId id = Platform::renderer().CreateTexture(w, h, rgba.data());
    if (!id) return nullptr;
    return std::make_shared<Made>(w, h, id);
}

}  // namespace engine::draw
