#pragma once
// The match's tutorials as the match sees them: the first-match overlay and the endless
// hints' counters. The tutorial service provides it while it lives; with none the first-match
// steps finish at once and no endless hint is due.
#include <functional>
#include <string>

#include "engine/Port.h"

namespace engine {
class GameObject;
}
class Joystick;

struct TutorialPort {
    static constexpr const char* PortName = "TutorialPort";
    virtual ~TutorialPort() = default;

    using StepCallback = std::function<void(const std::string& step, bool pauseGame)>;
    using RushCallback = std::function<void(bool down)>;

    // Builds and starts the first-match overlay under `parent`; every step change reaches
    // onStep, the overlay's rush button onRush. False: no overlay.
    virtual bool StartFirstMatchTutorial(engine::GameObject& parent, StepCallback onStep, RushCallback onRush) {
        return false;
    }
    // The joystick the match reads while the first-match tutorial runs; null when none.
    virtual Joystick* TutorialJoystick() { return nullptr; }

    // Endless runs: whether a game-play hint is due at this start.
    virtual bool CanShowGamePlayTutorial() { return false; }
    // The player died in an endless run.
    virtual void SetPlayerDead() {}
};
