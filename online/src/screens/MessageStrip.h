#pragma once
// The message strip of the lobby and the room: a text shown for a few seconds of real time.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Text;
}

class MessageStrip : public engine::Component {
public:
    engine::Ref<engine::GameObject> strip;
    engine::Ref<engine::ui::Text> text;

    // Shows the text (literal) and hides the strip `seconds` of real time later.
    void ShowFor(const std::string& value, float seconds);
    void HideNow();
    bool Shown() const;
    std::string Current() const;

private:
    engine::Routine IHide(float seconds);
    engine::RoutineHandle hiding;
};
