#pragma once
// Pictures and texts the mini-game popups share: the reward's art drawn into a holder, the
// lower-case ids of the description keys, small safe setters.
#include <functional>
#include <string>

#include "data/config/CatalogueEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/util/RefSetters.h"
#include "framework/util/TextCase.h"

namespace engine::ui {
class Text;
}

namespace reward_art {

using fw::Lower;
using fw::SetActive;
// Points the text at an entry of "Localizatiion".
void PointAt(engine::ui::Text* text, const std::string& key);
// Replaces holder's pictures with the item's art (a fish shows its body, a blade its level-1
// model, a trail its image) at the size and rotation; answers false without an art record.
bool Draw(engine::GameObject* holder, ItemType kind, const std::string& id, engine::Vector2 size, float rotation);
// Runs a callback; an exception is logged, not passed on.
void RunSafely(const std::function<void()>& f, const char* what);

}  // namespace reward_art
