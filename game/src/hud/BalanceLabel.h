#pragma once
// The count-up both balance labels share.
#include <functional>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace balance {
// Counts the text from balance - lastAdd to balance over seconds; at the end the text
// shows the balance as it then stands (read again through `now`).
void CountTo(engine::Component& owner, engine::Ref<engine::ui::Text> text, int balance, int lastAdd, float seconds,
             std::function<int()> now);
}  // namespace balance
