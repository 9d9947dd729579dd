#pragma once
// The screen's safe area (the part no notch or rounded corner covers). Desktop windows
// have none, so the safe area is the whole window unless set (tests, device profiles).
#include <optional>

#include "engine/Math.h"

class NotchScreenUtils {
public:
    static engine::Vector2 GetAreaSafe();
    static void SetAreaSafe(std::optional<engine::Vector2> size);
};
