/*
 * Animates the matching title with a growing row of dots.
 */
#include "online/screens/MatchingTitle.h"

#include "OnlineUi.h"

namespace online::ui {

std::string MatchingTitle(float currentTime) {
    int dots = static_cast<int>(currentTime) + 1;
    return Text("ID_GUI_COMMON_MATCHING") + std::string(static_cast<size_t>(dots), '.');
}

void StepMatchingTitle(float& currentTime, float deltaTime, engine::ui::Text* title) {
    currentTime += 2 * deltaTime;
    SetPlain(title, MatchingTitle(currentTime));
    // At double speed this restarts after about 1.5 seconds; a time of 3.2 has just shown four
    // dots.
    if (currentTime > 3) currentTime = 0;
}

}  // namespace online::ui
