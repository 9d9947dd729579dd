/*
 * Counts a label up to a new balance with a tween linked to its owner, checking on each step that
 * the text still exists.
 */
#include "BalanceLabel.h"

#include <string>

#include "engine/Tween.h"

namespace balance {

void CountTo(engine::Component& owner, engine::Ref<engine::ui::Text> text, int balance, int lastAdd, float seconds,
             std::function<int()> now) {
    // A balance of 120 after adding 20 counts from 100 to 120.
    int from = balance - lastAdd;
    engine::Tween& t = engine::tweens().Int(from, balance, seconds, [text](int v) {
        if (auto* label = text.Get()) label->SetText(std::to_string(v));
    });
    t.SetLink(&owner);
    t.OnComplete([text, now] {
        if (auto* label = text.Get()) label->SetText(std::to_string(now()));
    });
}

}  // namespace balance
