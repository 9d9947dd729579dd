#pragma once
// The offer's item pictures, drawn from art descriptors ("icon_fish_round:#3AA0FF").
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace offer_art {

// Removes the pictures drawn under holder.
void Clear(engine::GameObject* holder);
// Draws the descriptor under holder at the size (canvas units), replacing what was there.
void Show(engine::GameObject* holder, const std::string& descriptor, engine::Vector2 size);
// A large picture of the descriptor in a new child of holder; answers the child.
engine::GameObject* Preview(engine::GameObject* holder, const std::string& name, const std::string& descriptor,
                            engine::Vector2 pos, engine::Vector2 size);

}  // namespace offer_art
