/*
 * Handles the null renderer's file requests: screenshots are refused with a warning, and textures
 * are reduced to their size.
 */
#include "NullRenderer.h"

#include "../sdl/ImageIo.h"
#include "engine/Log.h"

namespace engine::platform {

bool NullRenderer::SaveScreenshot(const std::filesystem::path& path) {
    log::Warn("Screenshot {} not saved: the null back end draws nothing", path.string());
    return false;
}

draw::TextureId NullRenderer::LoadTexture(const std::filesystem::path& png) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    // The image is fully decoded just for its dimensions; the pixels are then dropped.
    if (!LoadImageRgba(png, px, w, h)) return 0;
    return Add(w, h, false);
}

}  // namespace engine::platform
