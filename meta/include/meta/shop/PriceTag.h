#pragma once
// Store prices on screens: the price on a store offer's buy button, and what an offer paid
// with videos is worth at the store ("Worth $4.99") on the shop's pack cards and the pack
// offers. Both follow the player's language while shown.
#include <string>

#include "engine/Component.h"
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

// Keeps the text on its object showing the product's store price (or what it is worth) in
// the player's language; a product without a price leaves the text as it is.
class StorePriceText : public engine::Component {
public:
    std::string productId;
    bool worth = false;  // "Worth $4.99" rather than "$4.99"

    // Puts the component on the text's object (once) and shows the price now.
    static StorePriceText* Attach(engine::GameObject* text, const std::string& productId, bool worth);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool on);
};
