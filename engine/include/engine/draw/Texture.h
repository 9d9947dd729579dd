#pragma once
// An image in the drawing back end, shared by the sprites that show it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine::draw {

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A PNG file (nothing, logged, when it cannot be read).
    static std::shared_ptr<Texture> Load(const std::filesystem::path& png);
    // RGBA rows, top row first; width * height * 4 bytes.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::vector<uint8_t>& rgba);

    // The back end's id (0 when it could not be made).
    virtual TextureId id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    Texture(int w, int h) : width_(w), height_(h) {}
    TextureId id_ = 0;
    uint32_t generation_ = 0;  // back-end generation the id belongs to
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::draw
