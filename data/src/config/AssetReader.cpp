/*
 * Locates the assets directory, where a non-empty override wins over the path fixed at compile
 * time, and reads files whole.
 */
#include "data/config/AssetReader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

std::filesystem::path AssetReader::AssetsDir() {
    if (!Override().empty()) return Override();
    return std::filesystem::path(SKEWERSEA_ASSETS_DIR);
}

// Passing an empty path brings the compiled-in directory back.
void AssetReader::SetAssetsDirOverride(const std::filesystem::path& dir) { Override() = dir; }

// A file that cannot be opened gives the same empty string as an empty file.
std::string AssetReader::ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
