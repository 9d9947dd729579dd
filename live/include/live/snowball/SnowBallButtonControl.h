#pragma once
// One level group of the snowball blade chooser: pay (btnOffer), take a level paid for
// (btnEquip), or the chosen look (btnChoose).
#include "engine/Component.h"
#include "engine/Object.h"

class ChoseBladeSnowBall;

class SnowBallButtonControl : public engine::Component {
public:
    engine::Ref<ChoseBladeSnowBall> board;
    int index = 1;  // 1 coin level, 2 video level, 3 ticket level
    bool isChoose = false;
    engine::Ref<engine::GameObject> btnOffer, btnEquip, btnChoose;

    // The chooser set isChoose from its chosen level: show the matching buttons.
    void CheckChoose();
};
