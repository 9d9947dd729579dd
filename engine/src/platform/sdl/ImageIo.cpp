/*
 * Moves images between files and tightly packed RGBA vectors by way of temporary SDL surfaces,
 * which each function frees itself. Failures are logged and returned as false.
 */
#include "ImageIo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"

namespace engine::platform {

bool LoadImageRgba(const std::filesystem::path& path, std::vector<uint8_t>& rgba, int& width, int& height) {
    SDL_Surface* s = IMG_Load(path.string().c_str());
    if (!s) {
        log::Error("Image {} could not be read: {}", path.string(), IMG_GetError());
        return false;
    }
    // RGBA32 means the byte order R, G, B, A in memory on either endianness, whatever format the
    // file had.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) {
        log::Error("Image {} could not be converted: {}", path.string(), SDL_GetError());
        return false;
    }
    // The outputs are written only from here on, so a failed load leaves the caller's values
    // untouched.
    width = c->w;
    height = c->h;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(c);
    // Copied row by row because a surface's pitch may include padding, while the vector holds
    // exactly width * 4 bytes per row.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                    static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * static_cast<size_t>(c->pitch),
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

bool SavePngRgba(const std::filesystem::path& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log::Error("Screenshot {} not saved: no frame", path.string());
        return false;
    }
    std::error_code ec;
    // The error code keeps this from throwing; if the folder is missing after all, the PNG write
    // below fails and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The surface borrows the vector's pixels without copying, so rgba must outlive it;
    // SDL_FreeSurface leaves them alone. The const_cast only satisfies SDL's signature, as saving
    // just reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log::Error("Screenshot {} not saved: {}", path.string(), SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        log::Error("Screenshot {} not saved: {}", path.string(), IMG_GetError());
        return false;
    }
    log::Info("Screenshot saved to {}", path.string());
    return true;
}

}  // namespace engine::platform
