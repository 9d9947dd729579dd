/*
 * Shows the endless level as two digit texts when the badge is enabled. The stored level counts
 * from 0, so 0 is shown as 1, also when there is no user data.
 */
#include "game/hud/UIEndlessBeginController.h"

#include <string>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/hud/Existing.h"

void UIEndlessBeginController::OnEnable() {
    auto* uds = Existing<UserDataService>();
    int level = uds && uds->userData ? uds->userData->levelEndless : 0;
    ShowLevel(level + 1);
}

void UIEndlessBeginController::SetDigit(engine::ui::Text* digit, int value, bool visible) {
    if (!digit) return;
    digit->SetText(std::to_string(value));
    digit->color.a = visible ? 1.0f : 0.0f;
}

// 42 shows 4 and 2. A single digit such as 7 goes in the Imgx10 text, with Imgx0 made transparent.
// 100 and above are held at 99.
void UIEndlessBeginController::ShowLevel(int n) {
    if (n >= 100) {
        engine::log::Error("not support level > 99");
        SetDigit(Imgx10.Get(), 9, true);
        SetDigit(Imgx0.Get(), 9, true);
        shown_ = 99;
    } else if (n >= 10) {
        SetDigit(Imgx10.Get(), n / 10, true);
        SetDigit(Imgx0.Get(), n % 10, true);
        shown_ = n;
    } else {
        SetDigit(Imgx10.Get(), ((n % 10) + 10) % 10, true);
        SetDigit(Imgx0.Get(), 0, false);
        shown_ = n;
    }
}
