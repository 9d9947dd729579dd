/*
 * Picks a uniformly indexed flag sprite's name, or an empty string without sprites.
 */
#include "data/config/FishAssetsConfig.h"
#include "engine/Random.h"

std::string FlagAssetConfig::GetRandomCountryCode() const {
    if (FlagSprites.empty()) return {};
    return FlagSprites[engine::Random::Global().Below(static_cast<uint32_t>(FlagSprites.size()))].name;
}
