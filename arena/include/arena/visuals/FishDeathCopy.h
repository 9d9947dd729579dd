#pragma once
// The player's death copy: a still copy of a fish's body as it looked when it died, with its
// blade at its level and the heads on it and its crown, built from the same art as the pooled
// parts but owned by the copy alone. Its colliders are off, so it never touches the match.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class FishRenderer;

class FishDeathCopy {
public:
    // The copy of the renderer's body, named `name`, under `parent` (inactive). None when the
    // renderer shows no body or its art is unknown (logged).
    static engine::GameObject* Build(const FishRenderer& renderer, const std::string& fishAssetId,
                                     const std::string& bladeAssetId, int bladeLevel, const std::string& name,
                                     engine::Transform* parent);
    // Hides the copy's crown, if it has one.
    static void HideCrown(engine::GameObject* copy);
};
