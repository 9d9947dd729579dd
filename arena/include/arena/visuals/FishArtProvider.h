#pragma once
// The arena's answer to the match's pool build: pool templates made from the art records.
#include "arena/visuals/FishArt.h"
#include "game/ports/FishArtPort.h"

class FishArtProvider final : public FishArtPort {
public:
    engine::GameObject* BuildPoolObject(const std::string& kind, const std::string& poolName, const std::string& art,
                                        int level) override {
        return FishArt::BuildPart(kind, poolName, art, level);
    }
};
