#pragma once
// PNG files to and from RGBA rows (top row first).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::platform {

bool LoadImageRgba(const std::filesystem::path& path, std::vector<uint8_t>& rgba, int& width, int& height);
bool SavePngRgba(const std::filesystem::path& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine::platform
