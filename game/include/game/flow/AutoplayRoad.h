#pragma once
// Autoplay's hands on the screens: answers the revive popup, steps through the first-match
// tutorial, presses Play on the home and result screens until the run's matches are played,
// then quits. Every press is a pointer down and up injected at the centre of the button's
// screen rectangle, as a person's click would raise them.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

class AutoplayRoad : public engine::Component {
public:
    // Frames between two presses, so each screen settles before the next press.
    static constexpr int kSettleFrames = 20;

    bool homeVisited = false;
    int presses = 0;
    // The names pressed, in order (for tests and the log).
    std::vector<std::string> pressed;

    // A kept object "[@AutoplayRoad]" carrying it.
    static AutoplayRoad* Create();

    // The first active, interactable element of these names under root, searched in order.
    static engine::GameObject* FindPressable(engine::GameObject* root, const std::vector<std::string>& names);
    // Pointer down next frame at the element's centre, up `holdFrames` frames later.
    static void PressAt(engine::GameObject* element, int holdFrames = 1);

protected:
    void Update() override;

private:
    bool TryScreen(int id, const std::vector<std::string>& names);
    bool TryTutorial();
    bool TryResult(int id);
    void Press(engine::GameObject* element, int holdFrames = 1);
    int wait_ = 0;
    double endedAt_ = -1;
};
