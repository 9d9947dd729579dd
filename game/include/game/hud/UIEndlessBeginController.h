#pragma once
// The endless level badge: two digit images from the saved endless level + 1.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

class UIEndlessBeginController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ListNumber;  // digit looks, index = digit
    engine::Ref<engine::ui::Image> Imgx10, Imgx0;

    // Shows n (1..99; above is logged and shown as 99).
    void ShowLevel(int n);
    int shownValue() const { return shown_; }

protected:
    void OnEnable() override;

private:
    void SetDigit(engine::ui::Image* img, int digit, bool visible);
    int shown_ = 0;
};
