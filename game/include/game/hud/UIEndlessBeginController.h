#pragma once
// The endless level badge: two digits from the saved endless level + 1.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class UIEndlessBeginController : public engine::Component {
public:
    engine::Ref<engine::ui::Text> Imgx10, Imgx0;  // first and second digit

    // Shows n (1..99; above is logged and shown as 99).
    void ShowLevel(int n);
    int shownValue() const { return shown_; }

protected:
    void OnEnable() override;

private:
    static void SetDigit(engine::ui::Text* digit, int value, bool visible);
    int shown_ = 0;
};
