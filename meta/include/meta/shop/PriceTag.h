#pragma once
// What an offer paid with videos is worth at the store: "Worth $4.99" in the player's
// language, on the shop's pack cards and the pack offers.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace price_tag {

// "Worth " and the store's price of the product, in the player's language; empty when the
// store lists no price for it.
std::string WorthText(const std::string& productId);
// A gold pill under parent, centred at pos, showing WorthText; none when that is empty.
engine::GameObject* Make(engine::Transform* parent, const std::string& productId, engine::Vector2 pos,
                         engine::Vector2 size);

}  // namespace price_tag
