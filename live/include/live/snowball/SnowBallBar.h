#pragma once
// The ball size bar of the match display: its full-bar glow stays hidden while the bar is
// below its maximum (the ball shows it when it reaches full size).
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Slider;
}

class SnowBallBar : public engine::Component {
public:
    engine::Ref<engine::GameObject> effectFullBar;
    engine::Ref<engine::ui::Slider> slider;

    void ShowFullBar();
    // The bar of the live match display, or null.
    static SnowBallBar* OfMatch();

protected:
    void Update() override;
};
