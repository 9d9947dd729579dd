#pragma once
// Fish looks on a mini-game board: a body from an art descriptor hung under a board root,
// and a blade on its anchor. The root's own collider takes the contacts, so the look's
// colliders are switched off (they stay readable for their sizes).
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace minigames::kit {

// Builds the body of `bodyArt` as `name` under root: the root's tag, the given local scale,
// local position 0, its colliders off, its FishBody idle. Answers the body.
engine::GameObject* BuildLook(engine::GameObject* root, const std::string& bodyArt, engine::Vector3 scale,
                              const std::string& name = "Body");
// Hangs the catalogue blade `bladeId` (the first blade when unknown) on the look's anchor.
void AddBlade(engine::GameObject* look, const std::string& bladeId, const std::string& name = "Blade");
// The look of a main-catalogue fish with a blade, or nothing when the catalogue lacks the fish.
engine::GameObject* DressLook(engine::GameObject* root, const std::string& assetId, const std::string& bladeId,
                              engine::Vector3 scale);

}  // namespace minigames::kit
