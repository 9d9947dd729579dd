#pragma once
// Parameters of the pause menu (GUI_PauseGameHandler): its Home and Resume actions.
#include <functional>

struct PauseGameData {
    std::function<void()> OnHomeClicked;
    std::function<void()> OnResumClicked;
};
