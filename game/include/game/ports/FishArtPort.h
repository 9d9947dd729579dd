#pragma once
// How the match's pool build asks the arena for the template object of a fish part. The
// null default makes a bare object of that name, so pools still fill without the arena.
#include <string>

#include "engine/GameObject.h"
#include "engine/Port.h"

struct FishArtPort {
    static constexpr const char* PortName = "FishArtPort";
    virtual ~FishArtPort() = default;

    // kind: "Body", "BossBody", "Head", "Blade", "Trail", "MiniFish", "GoldenFish"; art: the
    // art record's descriptor; level: the blade level (1..3), 0 for other kinds.
    virtual engine::GameObject* BuildPoolObject(const std::string& kind, const std::string& poolName,
                                                const std::string& art, int level) {
        return engine::GameObject::Create(poolName);
    }
};
