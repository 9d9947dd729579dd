/*
 * Supplies the default screenshot path: the back end's ReadPixels fills an RGBA buffer, which
 * SavePngRgba writes out, and a failure in either gives false.
 */
#include "engine/platform/Renderer.h"

#include "engine/Log.h"
#include "sdl/ImageIo.h"

namespace engine::platform {

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!ReadPixels(px, w, h)) {
        log::Error("Screenshot {} not saved: the {} back end kept no frame", path.string(), Name());
        return false;
    }
    return SavePngRgba(path, px, w, h);
}

}  // namespace engine::platform
