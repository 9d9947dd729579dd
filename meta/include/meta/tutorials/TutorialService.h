#pragma once
// The match's door to the tutorials: builds the first-match overlay into the match and answers
// the endless hints' counters. The composition root provides it for the whole run.
#include "engine/Object.h"
#include "game/ports/TutorialPort.h"
#include "meta/tutorials/UITutorial.h"

class TutorialService : public TutorialPort {
public:
    bool StartFirstMatchTutorial(engine::GameObject& parent, StepCallback onStep, RushCallback onRush) override;
    Joystick* TutorialJoystick() override;
    bool CanShowGamePlayTutorial() override;
    void SetPlayerDead() override;

    UITutorial* Overlay() const { return overlay_.Get(); }

private:
    engine::Ref<UITutorial> overlay_;
};
