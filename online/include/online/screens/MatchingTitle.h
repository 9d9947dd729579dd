#pragma once
// The title of both matching popups: the localised "ID_GUI_COMMON_MATCHING" and one to four
// dots, cycling about every 1.5 s.
#include <string>

namespace engine::ui {
class Text;
}

namespace online::ui {
// Advances the clock by the frame time and writes the title.
void StepMatchingTitle(float& currentTime, float deltaTime, engine::ui::Text* title);
std::string MatchingTitle(float currentTime);
}  // namespace online::ui
