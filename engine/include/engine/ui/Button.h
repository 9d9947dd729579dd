#pragma once
// Raises onClick when a press and its release both land on it.
#include "engine/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<void()> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks from code (keyboard, tests); ignored when not interactable.
    void Press();
};

}  // namespace engine::ui
