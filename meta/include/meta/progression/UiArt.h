#pragma once
// Pictures on screens drawn from art descriptors ("icon_fish_round:#3AA0FF", see
// assets/configs/README.md): fish, heads, blades, trails, maps, coins and mini-games made of
// UI shapes, so cards and result panels show an item without a texture.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ui_art {

// Replaces the children of holder with the picture of the descriptor, filling holder's rect.
void Fill(engine::GameObject* holder, const std::string& descriptor);
// A new element under parent, centred at pos with the size, showing the descriptor.
engine::GameObject* Make(engine::Transform* parent, const std::string& name, const std::string& descriptor,
                         engine::Vector2 pos, engine::Vector2 size);
// Sets the alpha of every image under root (root included).
void SetAlpha(engine::GameObject* root, float alpha);

}  // namespace ui_art
