/*
 * Tracks the pointer and the space bar in separate flags and counts as pressed while either is
 * set, so letting go of one input does not end a press the other still holds.
 */
#pragma once
// The on-screen rush button: press and release events; the space bar presses it too.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/ui/PointerEventData.h"

class RushButton : public engine::Component,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
public:
    engine::Event<void()> onDown;
    engine::Event<void()> onUp;
    bool answerSpaceBar = true;

    bool IsPressed() const { return pointerDown_ || keyDown_; }
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Both sources are given together, so a caller that changes one must also supply the other's
    // state.
    void SetPressed(bool pointer, bool key);
    bool pointerDown_ = false;
    bool keyDown_ = false;
};
